// The connection to the compositor and the globals it offers: the compositor itself, shared
// memory, the shells, the clipboard, the first seat, and every output with its place on the desktop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/wayland/protocols.h"

namespace kelvo::display::wayland {

struct Output {
  std::uint32_t name = 0;  // the registry's
  wl_output* output = nullptr;
  zxdg_output_v1* logical = nullptr;
  Box box;                    // its place and size on the desktop, in logical pixels
  bool logicalKnown = false;  // box from xdg-output, not from the output's mode
  int refreshMillihertz = 0;
};

// The output has a size: one still being set up has none yet.
bool Shows(const std::unique_ptr<Output>& output);

class Connection {
 public:
  // Connects to the compositor WAYLAND_DISPLAY names and learns its globals and outputs; null with
  // `error` set when there is none, or it lacks what a picture needs.
  static std::unique_ptr<Connection> Open(std::string& error);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  wl_display* display() const { return display_; }
  const std::vector<std::unique_ptr<Output>>& outputs() const { return outputs_; }

  wl_compositor* compositor = nullptr;
  std::uint32_t compositorVersion = 0;
  wl_shm* shm = nullptr;
  xdg_wm_base* wmBase = nullptr;
  zwlr_layer_shell_v1* layerShell = nullptr;
  zxdg_decoration_manager_v1* decorations = nullptr;
  zxdg_output_manager_v1* outputManager = nullptr;
  wl_data_device_manager* dataDevices = nullptr;
  // The first seat, bound now so that its listener hears its first events; null when there is
  // none. The caller destroys it.
  wl_seat* BindSeat();

  // The registry's announcement of a global.
  static void Global(void* self, wl_registry* registry, std::uint32_t name, const char* interface,
                     std::uint32_t version);

 private:
  explicit Connection(wl_display* display) : display_(display) {}
  void AddLogical(Output& output);

  wl_display* display_;
  wl_registry* registry_ = nullptr;
  std::uint32_t seatName_ = 0;
  std::uint32_t seatVersion_ = 0;
  std::vector<std::unique_ptr<Output>> outputs_;
};

}  // namespace kelvo::display::wayland
