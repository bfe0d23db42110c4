/*
 * Puts one part of an owner's picture on a Wayland surface, as a layer-shell overlay, a
 * full-screen window or a plain window with a frame. The constructor commits the surface empty,
 * and nothing is drawn until the compositor's configure has set configured_. Damage collects
 * changes in pending_, and Update copies them into a free shared-memory buffer and commits it,
 * with at most one frame callback outstanding. Each buffer keeps its own list of stale areas, so
 * buffers can take turns without full copies. A change of size or frame drops the buffers and
 * makes the next picture count as the first.
 */
#include "platform/display/wayland/pane.h"

#include <cstring>

#include "platform/display/latin1.h"
#include "platform/display/wayland/box_math.h"

namespace kelvo::display::wayland {
namespace {

constexpr int kMostBuffers = 3;
constexpr char kAppId[] = "kelvo";
// The layer shell's namespace of the saver's overlays.
constexpr char kLayerNamespace[] = "kelvo-saver";

// Copies `area` (in `to`'s pixels) from `from`, whose pixel (0, 0) lies at `fromOrigin` of `to`.
void Copy(const PixelBuffer& to, const Box& area, const PixelBuffer& from, int fromX, int fromY) {
  // Clipped to both pictures, so the copy stays inside either one. With fromX at -100, pixel 0 of
  // `to` is read from pixel 100 of `from`. Strides count pixels, not bytes, and may differ, hence
  // the copy row by row.
  const Box box = Intersection(Intersection(area, {0, 0, to.width, to.height}),
                               {fromX, fromY, from.width, from.height});
  if (Empty(box)) return;
  for (int y = box.y; y < box.y + box.height; ++y)
    std::memcpy(to.pixels + static_cast<std::ptrdiff_t>(y) * to.stride + box.x,
                from.pixels + static_cast<std::ptrdiff_t>(y - fromY) * from.stride + box.x - fromX,
                static_cast<std::size_t>(box.width) * sizeof(std::uint32_t));
}

// Events of versions newer than the one bound never come: their entries stay empty, whatever the
// library's version of the listener holds.
xdg_toplevel_listener ToplevelListener() {
  xdg_toplevel_listener l{};
  l.configure = [](void* self, xdg_toplevel*, std::int32_t w, std::int32_t h, wl_array* states) {
    bool activated = false;
    // A wl_array gives its size in bytes, so it is divided to count the states.
    for (std::size_t i = 0; i < states->size / sizeof(std::uint32_t); ++i)
      activated |=
          static_cast<const std::uint32_t*>(states->data)[i] == XDG_TOPLEVEL_STATE_ACTIVATED;
    Pane::ToplevelConfigure(self, w, h, activated);
  };
  l.close = [](void* self, xdg_toplevel*) { Pane::CloseAsked(self); };
  return l;
}
const xdg_toplevel_listener kToplevelListener = ToplevelListener();

}  // namespace

Pane::Pane(Connection& connection, SurfaceId owner, Role role, const Box& part, wl_output* output,
           const std::string& title, FontRenderer& font)
    : connection_(connection), owner_(owner), part_(part), title_(title), font_(font) {
  surface_ = wl_compositor_create_surface(connection.compositor);
  // Lets Of find the pane again from the surface an event names.
  wl_surface_set_user_data(surface_, this);
  if (role == Role::Overlay) {
    // Static, because libwayland keeps the pointer to a listener and does not copy it.
    static constexpr zwlr_layer_surface_v1_listener kLayerListener = {
        [](void* self, zwlr_layer_surface_v1* layer, std::uint32_t serial, std::uint32_t w,
           std::uint32_t h) {
          zwlr_layer_surface_v1_ack_configure(layer, serial);
          Configure(self, serial, static_cast<int>(w), static_cast<int>(h));
        },
        [](void* self, zwlr_layer_surface_v1*) { CloseAsked(self); }};
    layer_ =
        zwlr_layer_shell_v1_get_layer_surface(connection.layerShell, surface_, output,
                                              ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, kLayerNamespace);
    zwlr_layer_surface_v1_add_listener(layer_, &kLayerListener, this);
    // No size is asked for, which the layer shell allows only with opposite edges anchored. The
    // compositor then sends the size in configure.
    zwlr_layer_surface_v1_set_anchor(
        layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                    ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);         // over panels too
    zwlr_layer_surface_v1_set_keyboard_interactivity(layer_, 1);  // exclusive
  } else {
    static constexpr xdg_surface_listener kXdgSurfaceListener = {
        [](void* self, xdg_surface* s, std::uint32_t serial) {
          xdg_surface_ack_configure(s, serial);
          // This event carries no size. A toplevel's size came just before it, through
          // ToplevelConfigure, and 0, 0 leaves that alone.
          Configure(self, serial, 0, 0);
        }};
    xdgSurface_ = xdg_wm_base_get_xdg_surface(connection.wmBase, surface_);
    xdg_surface_add_listener(xdgSurface_, &kXdgSurfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
    xdg_toplevel_add_listener(toplevel_, &kToplevelListener, this);
    xdg_toplevel_set_title(toplevel_, Latin1ToUtf8(title).c_str());
    xdg_toplevel_set_app_id(toplevel_, kAppId);
    if (role == Role::FullScreen) {
      fullScreen_ = true;
      xdg_toplevel_set_fullscreen(toplevel_, output);
    } else {
      // The window's own frame until the compositor says it draws one.
      SetOwnFrame(true);
      if (connection.decorations) {
        static constexpr zxdg_toplevel_decoration_v1_listener kDecorationListener = {
            [](void* self, zxdg_toplevel_decoration_v1*, std::uint32_t mode) {
              static_cast<Pane*>(self)->SetOwnFrame(mode ==
                                                    ZXDG_TOPLEVEL_DECORATION_V1_MODE_CLIENT_SIDE);
            }};
        decoration_ =
            zxdg_decoration_manager_v1_get_toplevel_decoration(connection.decorations, toplevel_);
        zxdg_toplevel_decoration_v1_add_listener(decoration_, &kDecorationListener, this);
        // Only a wish: the compositor answers with the mode it chose, and the listener then keeps
        // or drops the pane's own frame.
        zxdg_toplevel_decoration_v1_set_mode(decoration_,
                                             ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
      }
    }
  }
  // The shells want this first commit without a buffer. It brings the configure event, before
  // which no buffer may be attached.
  wl_surface_commit(surface_);
}

// A view of the picture without its frame, sharing the same pixels. With insets of 20 at the top
// and 3 at the left and a stride of 206, it starts at pixel 20 * 206 + 3 = 4123.
PixelBuffer Pane::Inside(const PixelBuffer& picture) const {
  return {picture.pixels + static_cast<std::ptrdiff_t>(insets_.top) * picture.stride + insets_.left,
          part_.width, part_.height, picture.stride};
}

void Pane::SetOwnFrame(bool own) {
  const FrameInsets insets = own ? FrameInsetsOf(font_) : FrameInsets{};
  // frameSet_ lets the first call through whatever ownFrame_ holds by then, so that the insets and
  // size limits get set at least once.
  if (frameSet_ && own == ownFrame_) return;
  frameSet_ = true;
  ownFrame_ = own;
  insets_ = insets;
  const int width = part_.width + insets.left + insets.right;
  const int height = part_.height + insets.top + insets.bottom;
  // Equal limits keep the user from resizing the window. A part of 640x480 with insets of 3, 3, 20
  // and 3 gives 646x503.
  xdg_toplevel_set_min_size(toplevel_, width, height);
  xdg_toplevel_set_max_size(toplevel_, width, height);
  // Pictures of the other size are of no more use; the whole of the owner's comes anew.
  buffers_.clear();
  shown_ = false;
  pending_.Clear();
  pending_.Add(Box{0, 0, part_.width, part_.height});
}

// The compositor carries out the move itself and wants the serial of the press that began it. x
// and y count from the surface's corner, frame included.
void Pane::BeginMove(wl_seat* seat, std::uint32_t serial, int x, int y) {
  if (toplevel_ && ownFrame_ && OnCaption(font_, BufferWidth(), x, y))
    xdg_toplevel_move(toplevel_, seat, serial);
}

// True when the frame on screen shows the wrong activation. Before the first picture it is false,
// as that one is damaged whole anyway.
bool Pane::FrameLags() const { return ownFrame_ && shown_ && shownActive_ != active_; }

// Top and bottom take the full width and the sides only the height between them, so the four do
// not overlap.
std::vector<Box> Pane::FrameBoxes() const {
  const int w = BufferWidth(), h = BufferHeight();
  return {{0, 0, w, insets_.top},
          {0, insets_.top, insets_.left, part_.height},
          {w - insets_.right, insets_.top, insets_.right, part_.height},
          {0, h - insets_.bottom, w, insets_.bottom}};
}

bool Pane::OnFrame(int x, int y) const {
  return ownFrame_ && (x < insets_.left || y < insets_.top || x >= insets_.left + part_.width ||
                       y >= insets_.top + part_.height);
}

// The order is the protocol's: the decoration before its toplevel, that before the xdg_surface,
// and the role objects before the surface. The frame callback goes too, or FrameDone could be
// called with a pane that is gone.
Pane::~Pane() {
  if (frame_) wl_callback_destroy(frame_);
  if (decoration_) zxdg_toplevel_decoration_v1_destroy(decoration_);
  if (toplevel_) xdg_toplevel_destroy(toplevel_);
  if (xdgSurface_) xdg_surface_destroy(xdgSurface_);
  if (layer_) zwlr_layer_surface_v1_destroy(layer_);
  wl_surface_destroy(surface_);
  buffers_.clear();
}

// The cast is unchecked, so a surface passed here must be a pane's or carry no user data.
Pane* Pane::Of(wl_surface* surface) {
  return surface ? static_cast<Pane*>(wl_surface_get_user_data(surface)) : nullptr;
}

void Pane::Configure(void* self, std::uint32_t, int width, int height) {
  auto* pane = static_cast<Pane*>(self);
  // A size of 0 leaves the choice to the pane, which keeps the one it has.
  if (width > 0 && height > 0) {
    pane->part_.width = width;
    pane->part_.height = height;
  }
  // Pictures of another size are of no more use.
  if (!pane->buffers_.empty()) {
    // Buffers are made at the current size and dropped together, so the first one speaks for all.
    const PixelBuffer b = pane->buffers_.front()->Pixels();
    if (b.width != pane->BufferWidth() || b.height != pane->BufferHeight()) {
      pane->buffers_.clear();
      pane->shown_ = false;
    }
  }
  pane->configured_ = true;
}

void Pane::ToplevelConfigure(void* self, int width, int height, bool activated) {
  // A full-screen window takes the output's size; a window keeps its own.
  auto* pane = static_cast<Pane*>(self);
  if (width > 0 && height > 0 && pane->fullScreen_) {
    pane->part_.width = width;
    pane->part_.height = height;
  }
  // Nothing is drawn here: FrameLags sees the difference, and the next Update repaints the frame
  // even without damage.
  pane->active_ = activated;
}

void Pane::CloseAsked(void* self) { static_cast<Pane*>(self)->closeRequested_ = true; }

bool Pane::TakeCloseRequest() {
  const bool asked = closeRequested_;
  closeRequested_ = false;
  return asked;
}

// Areas come in the owner's coordinates and are kept in the part's. For a part of 200x100 at (100,
// 50), a 30x10 area at (90, 60) moves to (-10, 10) and is cut to 20x10 at (0, 10).
void Pane::Damage(std::span<const Box> areas) {
  std::vector<Box> inside;
  for (const Box& a : areas)
    inside.push_back(Intersection(Moved(a, -part_.x, -part_.y), {0, 0, part_.width, part_.height}));
  pending_.Add(inside);
}

// While a frame callback is outstanding, changes only gather in pending_ and later go out in one
// commit.
void Pane::Update(const PixelBuffer& source) {
  if (configured_ && !frame_ && (!pending_.Empty() || FrameLags())) Commit(source);
}

// Puts up a first picture without the owner's pixels. pending_ survives such a commit, so the next
// Update still brings them.
void Pane::Show() {
  if (!configured_ || shown_ || frame_) return;
  Commit(PixelBuffer{});
}

ShmBuffer* Pane::FreeBuffer() {
  for (auto& b : buffers_)
    if (!b->busy) return b.get();
  if (static_cast<int>(buffers_.size()) >= kMostBuffers) return nullptr;
  std::unique_ptr<ShmBuffer> b = ShmBuffer::Create(connection_.shm, BufferWidth(), BufferHeight());
  if (!b) return nullptr;
  // Black, where the picture shown may not be.
  if (shown_) b->stale.Add(Box{0, 0, part_.width, part_.height});
  buffers_.push_back(std::move(b));
  return buffers_.back().get();
}

// Brings a free buffer up to date where it lags and where the owner's pixels changed, and commits
// it with only the change damaged.
void Pane::Commit(const PixelBuffer& source) {
  ShmBuffer* b = FreeBuffer();
  if (!b) return;  // all in the compositor's hands: the next release or frame tries again
  // The owner's pixels are the picture, as an X shared image is: where the buffer lags and what
  // changed both come from them, in one copy.
  if (source.pixels) {
    // With buffers A and B, a change drawn into A is noted as stale in B. When B's turn comes, it
    // copies that change together with the new one.
    b->stale.Add(pending_);
    for (const Box& box : b->stale.Boxes())
      Copy(Inside(b->Pixels()), box, source, -part_.x, -part_.y);
    b->stale.Clear();
  }
  // The other buffers now miss this change. This must run while pending_ is still full and shown_
  // still tells whether this is the first picture.
  for (auto& other : buffers_) {
    if (other.get() == b) continue;
    if (shown_)
      other->stale.Add(pending_);
    else
      other->stale.Add(Box{0, 0, part_.width, part_.height});
  }
  // Asked before shownActive_ is updated below, after which the answer would be false.
  const bool frameLags = FrameLags();
  // Remembered per buffer, since a reused one may still hold the frame of the other activation.
  if (ownFrame_ && b->frameActive != active_) {
    DrawFrame(b->Pixels(), font_, title_, active_);
    b->frameActive = active_;
  }
  wl_surface_attach(surface_, b->buffer(), 0, 0);
  if (frameLags)
    for (const Box& part : FrameBoxes()) DamageBox(part);
  shownActive_ = active_;
  // Only the new change is damaged, not all that was copied: the older stale areas are already on
  // screen from another buffer. pending_ counts from the part's corner, hence the shift by the
  // insets.
  if (shown_) {
    for (const Box& box : pending_.Boxes()) DamageBox(Moved(box, insets_.left, insets_.top));
  } else {
    DamageBox({0, 0, BufferWidth(), BufferHeight()});
  }
  // The request takes effect with the next commit, so it must come before it.
  frame_ = wl_surface_frame(surface_);
  wl_callback_add_listener(frame_, &kFrameListener, this);
  wl_surface_commit(surface_);
  // The compositor may read the pixels from now on, so FreeBuffer passes this buffer over until
  // the mark is cleared.
  b->busy = true;
  shown_ = true;
  if (source.pixels) pending_.Clear();
}

// Surfaces from an older compositor global lack damage_buffer. The older request counts in surface
// units, which match the buffer's pixels here because no buffer scale is set.
void Pane::DamageBox(const Box& box) {
  if (connection_.compositorVersion >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION)
    wl_surface_damage_buffer(surface_, box.x, box.y, box.width, box.height);
  else
    wl_surface_damage(surface_, box.x, box.y, box.width, box.height);
}

// Clearing frame_ lets Update and Show commit again; nothing is committed from here.
void Pane::FrameDone(void* self, wl_callback* callback, std::uint32_t) {
  auto* pane = static_cast<Pane*>(self);
  wl_callback_destroy(callback);
  pane->frame_ = nullptr;
}

}  // namespace kelvo::display::wayland
