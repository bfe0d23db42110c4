/*
 * Connects to the compositor and binds the globals the Wayland backend works with. Open registers
 * the registry listener, and two round trips then drive the rest: Global binds the interfaces it
 * knows as they are announced, and the output listeners fill in each Output through the pointer
 * given to them. An output's box has two sources, its mode and xdg-output, and xdg-output wins for
 * good once it has spoken. Open hands out a Connection only when surfaces, shared memory, a shell
 * and a sized output are there.
 */
#include "platform/display/wayland/connection.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kelvo::display::wayland {
namespace {

template <typename T>
T* Bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface,
        std::uint32_t offered, std::uint32_t wanted) {
  // Binding more than is offered is a protocol error, and binding more than is wanted could bring
  // events the listeners have no entry for: offered 6 and wanted 4 binds 4.
  return static_cast<T*>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

void OutputGeometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t,
                    std::int32_t, std::int32_t, const char*, const char*, std::int32_t) {
  auto* o = static_cast<Output*>(data);
  if (o->logicalKnown) return;
  o->box.x = x;
  o->box.y = y;
}

void OutputMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width,
                std::int32_t height, std::int32_t refresh) {
  if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
  auto* o = static_cast<Output*>(data);
  o->refreshMillihertz = refresh;
  // A mode counts physical pixels, the box logical ones: a 3840x2160 mode at scale 2 has the
  // logical size 1920x1080, which must not be overwritten here. The refresh rate is taken before
  // this test, since xdg-output sends none.
  if (o->logicalKnown) return;
  o->box.width = width;
  o->box.height = height;
}

// Version 2 sends done and scale, and libwayland aborts on a null entry, so both need a handler
// though nothing is done with them.
void OutputDone(void*, wl_output*) {}
void OutputScale(void*, wl_output*, std::int32_t) {}

// Events of versions newer than the one bound never come: their entries stay empty, whatever the
// library's version of the listener holds.
wl_output_listener OutputListener() {
  wl_output_listener l{};
  l.geometry = OutputGeometry;
  l.mode = OutputMode;
  l.done = OutputDone;
  l.scale = OutputScale;
  return l;
}
const wl_output_listener kOutputListener = OutputListener();

void LogicalPosition(void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y) {
  auto* o = static_cast<Output*>(data);
  o->logicalKnown = true;
  o->box.x = x;
  o->box.y = y;
}

void LogicalSize(void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
  auto* o = static_cast<Output*>(data);
  o->logicalKnown = true;
  o->box.width = width;
  o->box.height = height;
}

void LogicalDone(void*, zxdg_output_v1*) {}
void LogicalName(void*, zxdg_output_v1*, const char*) {}

// LogicalName serves twice, for the name and for the description, whose handlers have the same
// signature.
constexpr zxdg_output_v1_listener kLogicalListener = {LogicalPosition, LogicalSize, LogicalDone,
                                                      LogicalName, LogicalName};

}  // namespace

bool Shows(const std::unique_ptr<Output>& output) {
  return output->box.width > 0 && output->box.height > 0;
}

namespace {

void Ping(void*, xdg_wm_base* base, std::uint32_t serial) { xdg_wm_base_pong(base, serial); }
constexpr xdg_wm_base_listener kWmBaseListener = {Ping};

constexpr wl_registry_listener kRegistryListener = {
    [](void* self, wl_registry* r, std::uint32_t name, const char* interface,
       std::uint32_t version) { Connection::Global(self, r, name, interface, version); },
    [](void*, wl_registry*, std::uint32_t) {}};

}  // namespace

void Connection::Global(void* data, wl_registry* registry, std::uint32_t name,
                        const char* interface, std::uint32_t version) {
  auto* self = static_cast<Connection*>(data);
  const auto is = [interface](const wl_interface& i) {
    return std::strcmp(interface, i.name) == 0;
  };
  if (is(wl_compositor_interface)) {
    // Pane::DamageBox chooses its request by this number, so it must be the version bound, not the
    // one offered.
    self->compositorVersion = std::min(version, 4u);
    self->compositor = Bind<wl_compositor>(registry, name, &wl_compositor_interface, version, 4);
  } else if (is(wl_shm_interface)) {
    self->shm = Bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
  } else if (is(xdg_wm_base_interface)) {
    self->wmBase = Bind<xdg_wm_base>(registry, name, &xdg_wm_base_interface, version, 2);
    xdg_wm_base_add_listener(self->wmBase, &kWmBaseListener, nullptr);
  } else if (is(zwlr_layer_shell_v1_interface)) {
    self->layerShell =
        Bind<zwlr_layer_shell_v1>(registry, name, &zwlr_layer_shell_v1_interface, version, 3);
  } else if (is(zxdg_decoration_manager_v1_interface)) {
    self->decorations = Bind<zxdg_decoration_manager_v1>(
        registry, name, &zxdg_decoration_manager_v1_interface, version, 1);
  } else if (is(zxdg_output_manager_v1_interface)) {
    self->outputManager =
        Bind<zxdg_output_manager_v1>(registry, name, &zxdg_output_manager_v1_interface, version, 2);
    // Globals come in any order: outputs announced before this manager get their logical side
    // here, later ones in their own branch below.
    for (auto& o : self->outputs_) self->AddLogical(*o);
  } else if (is(wl_data_device_manager_interface)) {
    self->dataDevices =
        Bind<wl_data_device_manager>(registry, name, &wl_data_device_manager_interface, version, 3);
  } else if (is(wl_seat_interface) && !self->seatName_) {
    // Only noted for BindSeat. Name 0 means no seat yet, so any seat after the first is passed
    // over.
    self->seatName_ = name;
    self->seatVersion_ = version;
  } else if (is(wl_output_interface)) {
    auto o = std::make_unique<Output>();
    o->name = name;
    o->output = Bind<wl_output>(registry, name, &wl_output_interface, version, 2);
    // The listener keeps this raw pointer. It stays good when outputs_ grows, because the vector
    // moves the unique_ptrs and not the Outputs.
    wl_output_add_listener(o->output, &kOutputListener, o.get());
    self->AddLogical(*o);
    self->outputs_.push_back(std::move(o));
  }
}

void Connection::AddLogical(Output& output) {
  if (!outputManager || output.logical) return;
  output.logical = zxdg_output_manager_v1_get_xdg_output(outputManager, output.output);
  zxdg_output_v1_add_listener(output.logical, &kLogicalListener, &output);
}

wl_seat* Connection::BindSeat() {
  if (!seatName_) return nullptr;
  return Bind<wl_seat>(registry_, seatName_, &wl_seat_interface, seatVersion_, 5);
}

std::unique_ptr<Connection> Connection::Open(std::string& error) {
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    // libwayland falls back to wayland-0 when the variable is unset, so the message names that
    // display too.
    const char* name = std::getenv("WAYLAND_DISPLAY");
    error = std::string("cannot connect to the Wayland display \"") +
            (name && *name ? name : "wayland-0") + "\"";
    return nullptr;
  }
  // From here on the destructor disconnects the display, so the error returns below need no
  // cleanup of their own.
  std::unique_ptr<Connection> c(new Connection(display));
  c->registry_ = wl_display_get_registry(display);
  wl_registry_add_listener(c->registry_, &kRegistryListener, c.get());
  // The first round trip brings the globals, the second what the outputs say of themselves.
  if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0) {
    error = "the Wayland compositor closed the connection at once";
    return nullptr;
  }
  if (!c->compositor || !c->shm || (!c->wmBase && !c->layerShell)) {
    error = "the Wayland compositor offers no shared-memory surfaces of a shell";
    return nullptr;
  }
  // This holds for an empty list too, so no outputs and only unsized ones fail alike.
  if (std::none_of(c->outputs_.begin(), c->outputs_.end(), Shows)) {
    error = "the Wayland compositor shows no output";
    return nullptr;
  }
  return c;
}

// Runs after a failed Open as well, hence the null tests. Each xdg-output goes before its
// wl_output, and the display goes last because the proxies belong to it.
Connection::~Connection() {
  for (auto& o : outputs_) {
    if (o->logical) zxdg_output_v1_destroy(o->logical);
    wl_output_destroy(o->output);
  }
  if (outputManager) zxdg_output_manager_v1_destroy(outputManager);
  if (dataDevices) wl_data_device_manager_destroy(dataDevices);
  if (decorations) zxdg_decoration_manager_v1_destroy(decorations);
  if (layerShell) zwlr_layer_shell_v1_destroy(layerShell);
  if (wmBase) xdg_wm_base_destroy(wmBase);
  if (shm) wl_shm_destroy(shm);
  if (compositor) wl_compositor_destroy(compositor);
  if (registry_) wl_registry_destroy(registry_);
  wl_display_disconnect(display_);
}

}  // namespace kelvo::display::wayland
