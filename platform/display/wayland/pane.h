// One wl_surface and its role, showing one part of a surface of the program: an overlay of the
// layer shell or a full-screen window on one output, or a window of its own. Its pictures are
// shared-memory buffers; each is brought up to date where it lags before it is attached, a frame
// is committed only when the compositor has taken the last one (its frame callback), and only
// what changed is damaged.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/wayland/changed_area.h"
#include "platform/display/wayland/connection.h"
#include "platform/display/wayland/shm_buffer.h"
#include "platform/display/wayland/window_frame.h"

namespace kelvo::display::wayland {

class Pane {
 public:
  enum class Role { Overlay, FullScreen, Window };

  // `part` is the box of the owner's pixels it shows; an overlay or a full-screen window on
  // `output` takes the size the compositor gives it. A window whose frame the compositor does not
  // draw draws its own, its `title` (Latin-1) in `font`.
  Pane(Connection& connection, SurfaceId owner, Role role, const Box& part, wl_output* output,
       const std::string& title, FontRenderer& font);
  ~Pane();
  Pane(const Pane&) = delete;
  Pane& operator=(const Pane&) = delete;

  // The Pane of one of the program's surfaces, or null.
  static Pane* Of(wl_surface* surface);

  int ownerX = 0;  // the owner's place on the screen
  int ownerY = 0;

  SurfaceId owner() const { return owner_; }
  const Box& part() const { return part_; }
  // Asked to close by the compositor (its output gone, a close button), once.
  bool TakeCloseRequest();

  // Where the owner's pixels begin in the pane's picture: past the window's own frame.
  int InsideX() const { return insets_.left; }
  int InsideY() const { return insets_.top; }
  // Whether (x, y) of the pane's picture is on its own frame, not the owner's.
  bool OnFrame(int x, int y) const;
  // A press at (x, y) of the picture on the own frame's caption moves the window.
  void BeginMove(wl_seat* seat, std::uint32_t serial, int x, int y);

  // Listeners' entry points.
  void SetOwnFrame(bool own);
  static void ToplevelConfigure(void* self, int width, int height, bool activated);
  static void CloseAsked(void* self);

  // Marks areas of the owner's pixels as changed.
  void Damage(std::span<const Box> areas);
  // Commits the changed pixels of `source` (the owner's) when the compositor is ready for them.
  void Update(const PixelBuffer& source);
  // Shows black where nothing has been shown yet.
  void Show();

 private:
  static void Configure(void* self, std::uint32_t serial, int width, int height);
  static void FrameDone(void* self, wl_callback* callback, std::uint32_t);
  static constexpr wl_callback_listener kFrameListener = {FrameDone};
  void Commit(const PixelBuffer& source);
  void DamageBox(const Box& box);  // in the pane's picture
  ShmBuffer* FreeBuffer();
  // The own frame shown is not of the window's state (with or without the keyboard).
  bool FrameLags() const;
  std::vector<Box> FrameBoxes() const;  // the own frame's parts, in the pane's picture
  int BufferWidth() const { return part_.width + insets_.left + insets_.right; }
  int BufferHeight() const { return part_.height + insets_.top + insets_.bottom; }
  // The owner's part of a picture of the pane.
  PixelBuffer Inside(const PixelBuffer& picture) const;

  Connection& connection_;
  SurfaceId owner_;
  Box part_;
  wl_surface* surface_ = nullptr;
  zwlr_layer_surface_v1* layer_ = nullptr;
  xdg_surface* xdgSurface_ = nullptr;
  xdg_toplevel* toplevel_ = nullptr;
  zxdg_toplevel_decoration_v1* decoration_ = nullptr;
  std::string title_;
  FontRenderer& font_;
  bool ownFrame_ = false;
  bool frameSet_ = false;
  FrameInsets insets_;
  bool active_ = false;       // the compositor's word: the window has the keyboard
  bool shownActive_ = false;  // the state of the frame last committed
  bool fullScreen_ = false;
  bool configured_ = false;
  bool shown_ = false;
  bool closeRequested_ = false;
  wl_callback* frame_ = nullptr;  // the frame in flight
  ChangedArea pending_;           // since the last commit, in the pane's pixels
  std::vector<std::unique_ptr<ShmBuffer>> buffers_;
};

}  // namespace kelvo::display::wayland
