/*
 * Picks a display backend by name from a constant table and opens it through the entry's function
 * pointer. The choice is split at its first colon into name and options, and an empty choice takes
 * its name from the environment. A failure gives null, with the reason in `error`.
 */
#include "platform/display/backends.h"

#include "platform/display/headless/live_headless_display.h"
#include "platform/display/sdl/sdl_display.h"
#include "platform/display/wayland/wayland_display.h"

#include <cstdlib>

namespace kelvo::display {
namespace {

struct Backend {
  std::string_view name;
  std::unique_ptr<Display> (*open)(const OpenRequest& request, std::string& error);
  bool takesOptions = false;
};

// The first entry is also the fallback for an empty choice, so the order matters.
constexpr Backend kBackends[] = {
    {"sdl", OpenSdlDisplay},
    {"wayland", OpenWaylandDisplay, true},
    {"headless", OpenHeadlessDisplay},
};

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as not set.
  return value && *value;
}

// X where there is an X display, Wayland where there is only a Wayland one.
std::string_view DefaultName() {
  return Set("WAYLAND_DISPLAY") && !Set("DISPLAY") ? "wayland" : kBackends[0].name;
}

}  // namespace

std::unique_ptr<Display> OpenDisplay(std::string_view choice, OpenRequest request,
                                     std::string& error) {
  const std::size_t colon = choice.find(':');
  const std::string_view name = choice.empty() ? DefaultName() : choice.substr(0, colon);
  for (const Backend& backend : kBackends) {
    if (backend.name != name) continue;
    // Without a colon the caller's own `request.options` go through unchanged.
    if (colon == std::string_view::npos) return backend.open(request, error);
    // Later colons belong to the options: "wayland:a:b" passes "a:b". A bare colon still counts as
    // options, so "sdl:" is refused below.
    request.options = choice.substr(colon + 1);
    if (backend.takesOptions) return backend.open(request, error);
    error = "the display backend \"" + std::string(name) + "\" takes no options (\"" +
            request.options + "\")";
    return nullptr;
  }
  std::string known;
  for (const Backend& backend : kBackends)
    known += (known.empty() ? "" : ", ") + std::string(backend.name);
  error = "there is no display backend \"" + std::string(name) + "\" (there are " + known + ")";
  return nullptr;
}

}  // namespace kelvo::display
