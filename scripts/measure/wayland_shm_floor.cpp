// The least a Wayland client that shows something new at each refresh asks of the machine: one
// surface covering the first output, a layer-shell overlay or a window set full screen, whose
// shared-memory buffers (three, black) get one pixel in the middle changed and damaged at each
// frame callback. The Wayland floor of "CPU ms per second", beside shared_image_floor's in Xvfb.
//   wayland_shm_floor overlay|fullscreen
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstring>

#include "xdg-shell-client-protocol.h"
// The layer shell names an argument `namespace`, which C++ keeps for itself.
#define namespace layer_namespace
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#undef namespace

namespace {

// With three buffers, Draw can usually find one the compositor is not holding; when it finds none,
// it skips a picture and does not wait.
constexpr int kBuffers = 3;

struct Buffer {
  wl_buffer* buffer = nullptr;
  std::uint32_t* pixels = nullptr;
  // Set when Draw commits the buffer and cleared by Released; while it is set the compositor may
  // still be reading the pixels, so they must not be written.
  bool busy = false;
};

struct Client {
  wl_compositor* compositor = nullptr;
  wl_shm* shm = nullptr;
  xdg_wm_base* wmBase = nullptr;
  zwlr_layer_shell_v1* layerShell = nullptr;
  wl_output* output = nullptr;
  wl_surface* surface = nullptr;
  int width = 0;
  int height = 0;
  // Set by the first configure of either kind of surface; main attaches no buffer before that.
  bool configured = false;
  bool placed = false;  // configured with its size
  Buffer buffers[kBuffers];
  // Counts the pictures drawn, not the frame callbacks: a callback that finds no free buffer
  // leaves it alone.
  unsigned long frame = 0;
};

Client client;

// Runs once per advertised interface during main's first round trip. The compositor is bound at
// version 4 because wl_surface_damage_buffer needs it. The output is bound at version 1, so only
// geometry and mode events can arrive and the listener's null entries are not called. With several
// outputs the first one announced is kept.
void Global(void*, wl_registry* r, std::uint32_t name, const char* interface, std::uint32_t) {
  if (!std::strcmp(interface, wl_compositor_interface.name))
    client.compositor =
        static_cast<wl_compositor*>(wl_registry_bind(r, name, &wl_compositor_interface, 4));
  else if (!std::strcmp(interface, wl_shm_interface.name))
    client.shm = static_cast<wl_shm*>(wl_registry_bind(r, name, &wl_shm_interface, 1));
  else if (!std::strcmp(interface, xdg_wm_base_interface.name))
    client.wmBase = static_cast<xdg_wm_base*>(wl_registry_bind(r, name, &xdg_wm_base_interface, 1));
  else if (!std::strcmp(interface, zwlr_layer_shell_v1_interface.name))
    client.layerShell = static_cast<zwlr_layer_shell_v1*>(
        wl_registry_bind(r, name, &zwlr_layer_shell_v1_interface, 1));
  else if (!std::strcmp(interface, wl_output_interface.name) && !client.output)
    client.output = static_cast<wl_output*>(wl_registry_bind(r, name, &wl_output_interface, 1));
}
void GlobalGone(void*, wl_registry*, std::uint32_t) {}
void Geometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
              std::int32_t, const char*, const char*, std::int32_t) {}
// A window set full screen is first configured with no size: it takes the output's.
void Mode(void*, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
          std::int32_t) {
  // An output may list modes it is not using; only the current one gives the size.
  if (flags & WL_OUTPUT_MODE_CURRENT) client.width = width, client.height = height;
}
const wl_output_listener kOutputListener = {Geometry, Mode, nullptr, nullptr, nullptr, nullptr};
const wl_registry_listener kRegistry = {Global, GlobalGone};

void Released(void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }
const wl_buffer_listener kBufferListener = {Released};

// Makes each buffer from its own zero-filled memory file, so all start out black and differ later
// only in the middle pixel. At 1920 x 1080 each takes 1920 * 1080 * 4 = 8294400 bytes. It needs
// the final size in client and returns false on the first failure, on which main exits.
bool MakeBuffers() {
  const std::size_t bytes = static_cast<std::size_t>(client.width) * client.height * 4;
  for (Buffer& b : client.buffers) {
    const int fd = memfd_create("floor", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(bytes)) != 0) return false;
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) return false;
    wl_shm_pool* pool = wl_shm_create_pool(client.shm, fd, static_cast<std::int32_t>(bytes));
    b.buffer = wl_shm_pool_create_buffer(pool, 0, client.width, client.height, client.width * 4,
                                         WL_SHM_FORMAT_XRGB8888);
    // The buffer keeps the pool's memory alive on the compositor's side, and the mapping outlives
    // the descriptor, so both can go at once.
    wl_shm_pool_destroy(pool);
    close(fd);
    b.pixels = static_cast<std::uint32_t*>(memory);
    // The buffer's own address is the listener's data, which is how Released knows whose flag to
    // clear.
    wl_buffer_add_listener(b.buffer, &kBufferListener, &b);
  }
  return true;
}

void Draw();
// A frame callback fires once, so it is destroyed here and Draw asks for the next; the two keep
// each other going.
void FrameDone(void*, wl_callback* callback, std::uint32_t) {
  wl_callback_destroy(callback);
  Draw();
}
const wl_callback_listener kFrameListener = {FrameDone};

// The middle pixel, in a free buffer, in this frame's colour; the whole picture the first time.
void Draw() {
  Buffer* free = nullptr;
  for (Buffer& b : client.buffers)
    if (!b.busy) free = &b;
  // The request takes effect with the next commit, so it must come before either commit below.
  wl_callback_add_listener(wl_surface_frame(client.surface), &kFrameListener, nullptr);
  if (!free) {
    // Nothing new is attached, but without this commit the callback would not be armed and the
    // drawing would stop for good.
    wl_surface_commit(client.surface);
    return;
  }
  const int x = client.width / 2, y = client.height / 2;
  // At 1920 x 1080 the middle is x 960, y 540, index 540 * 1920 + 960 = 1037760. Odd pictures are
  // white and even ones yellow, so each picture differs from the one before.
  free->pixels[static_cast<std::size_t>(y) * client.width + x] =
      (++client.frame & 1) ? 0xFFFFFF : 0xFFFF00;
  wl_surface_attach(client.surface, free->buffer, 0, 0);
  // The first picture has to damage everything to show the black; after that the buffers agree
  // everywhere but in this pixel, so one pixel of damage is enough.
  if (client.frame == 1)
    wl_surface_damage_buffer(client.surface, 0, 0, client.width, client.height);
  else
    wl_surface_damage_buffer(client.surface, x, y, 1, 1);
  wl_surface_commit(client.surface);
  free->busy = true;
}

// A zero size leaves the choice to the client, so the size already held, at first the output's
// mode, stays.
void Configured(int width, int height) {
  if (width > 0 && height > 0) client.width = width, client.height = height;
  client.configured = true;
}

void LayerConfigure(void*, zwlr_layer_surface_v1* layer, std::uint32_t serial, std::uint32_t w,
                    std::uint32_t h) {
  zwlr_layer_surface_v1_ack_configure(layer, serial);
  Configured(static_cast<int>(w), static_cast<int>(h));
}
void LayerClosed(void*, zwlr_layer_surface_v1*) { _exit(0); }
const zwlr_layer_surface_v1_listener kLayerListener = {LayerConfigure, LayerClosed};

// A compositor may take a client that leaves pings unanswered for a hung one.
void Ping(void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); }
const xdg_wm_base_listener kWmBaseListener = {Ping};
// Ends a configure sequence: the size came just before in ToplevelConfigure, hence the zeros,
// which keep it.
void SurfaceConfigure(void*, xdg_surface* s, std::uint32_t serial) {
  xdg_surface_ack_configure(s, serial);
  Configured(0, 0);
}
const xdg_surface_listener kXdgSurfaceListener = {SurfaceConfigure};
void ToplevelConfigure(void*, xdg_toplevel*, std::int32_t w, std::int32_t h, wl_array*) {
  if (w > 0 && h > 0) client.width = w, client.height = h, client.placed = true;
}
void ToplevelClose(void*, xdg_toplevel*) { _exit(0); }
const xdg_toplevel_listener kToplevelListener = {ToplevelConfigure, ToplevelClose, nullptr,
                                                 nullptr};

}  // namespace

int main(int argc, char** argv) {
  const bool overlay = argc > 1 && !std::strcmp(argv[1], "overlay");
  // Wrong usage exits with 2, a failed setup with 1.
  if (argc < 2 || (!overlay && std::strcmp(argv[1], "fullscreen"))) return 2;
  wl_display* display = wl_display_connect(nullptr);
  if (!display) return 1;
  wl_registry_add_listener(wl_display_get_registry(display), &kRegistry, nullptr);
  // The first round trip brings the globals. The output's events answer a bind made during it, so
  // they follow its reply and the listener added next is in time; the second round trip delivers
  // the mode.
  wl_display_roundtrip(display);
  if (client.output) wl_output_add_listener(client.output, &kOutputListener, nullptr);
  wl_display_roundtrip(display);
  if (!client.compositor || !client.shm || !client.output ||
      !(overlay ? static_cast<void*>(client.layerShell) : static_cast<void*>(client.wmBase)))
    return 1;
  client.surface = wl_compositor_create_surface(client.compositor);
  if (overlay) {
    zwlr_layer_surface_v1* layer =
        zwlr_layer_shell_v1_get_layer_surface(client.layerShell, client.surface, client.output,
                                              ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "floor");
    zwlr_layer_surface_v1_add_listener(layer, &kLayerListener, nullptr);
    // No size is asked for, which the protocol allows only when opposite edges are anchored; the
    // compositor then picks it. The zone of -1 stretches the surface under panels that reserve
    // space.
    zwlr_layer_surface_v1_set_anchor(
        layer, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                   ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    zwlr_layer_surface_v1_set_exclusive_zone(layer, -1);
  } else {
    xdg_wm_base_add_listener(client.wmBase, &kWmBaseListener, nullptr);
    xdg_surface* s = xdg_wm_base_get_xdg_surface(client.wmBase, client.surface);
    xdg_surface_add_listener(s, &kXdgSurfaceListener, nullptr);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(s);
    xdg_toplevel_add_listener(toplevel, &kToplevelListener, nullptr);
    xdg_toplevel_set_fullscreen(toplevel, client.output);
  }
  // A commit without a buffer asks for the first configure; attaching one earlier is a protocol
  // error.
  wl_surface_commit(client.surface);
  while (!client.configured)
    if (wl_display_dispatch(display) < 0) return 1;
  if (client.width <= 0 || client.height <= 0 || !MakeBuffers()) return 1;
  // sway sets a window full screen once it has a picture; that configure applies with a commit
  // of its own, and frame callbacks come only once it has.
  if (!overlay) {
    wl_surface_attach(client.surface, client.buffers[0].buffer, 0, 0);
    wl_surface_commit(client.surface);
    // Passes at once if an earlier configure already carried a size.
    while (!client.placed)
      if (wl_display_dispatch(display) < 0) return 1;
    wl_surface_commit(client.surface);
    wl_display_roundtrip(display);
  }
  // Starts the chain of callbacks; from here the loop only dispatches, and it ends when the
  // connection fails.
  Draw();
  while (wl_display_dispatch(display) >= 0) {
  }
  return 0;
}
