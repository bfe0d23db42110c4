// The seat's clipboard through wl_data_device: the text another client holds there, read through
// a pipe, and the program's own text, offered to the others until someone else takes the
// clipboard. Wayland hands the clipboard only to a client with the keyboard, at a serial of its
// input.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/display/wayland/protocols.h"

namespace kelvo::display::wayland {

class Clipboard {
 public:
  Clipboard(wl_display* display, wl_data_device_manager* manager, wl_seat* seat);
  ~Clipboard();
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  // UTF-8; empty when the clipboard holds no text, or its holder sends none in time.
  std::string Text();
  // Offers `utf8` as the clipboard's text from the input event of `serial` on.
  void SetText(std::string utf8, std::uint32_t serial);

  // Listeners' entry points.
  void Introduced(wl_data_offer* offer);
  void Typed(wl_data_offer* offer, const char* type);
  void Selected(wl_data_offer* offer);
  void Dragged(wl_data_offer* offer);
  void Asked(int fd);
  void Cancelled();

 private:
  void Forget(wl_data_offer* offer);

  wl_display* display_;
  wl_data_device* device_;
  wl_data_device_manager* manager_;
  std::map<wl_data_offer*, int> offers_;  // each one's best text type, -1: none
  wl_data_offer* selection_ = nullptr;
  wl_data_source* source_ = nullptr;  // the program's own, while it holds the clipboard
  std::string own_;
};

}  // namespace kelvo::display::wayland
