#include "platform/display/backends.h"

#include "platform/display/headless/live_headless_display.h"
#include "platform/display/sdl/sdl_display.h"

namespace kelvo::display {
namespace {

struct Backend {
  std::string_view name;
  std::unique_ptr<Display> (*open)(const OpenRequest& request, std::string& error);
  bool takesOptions = false;
};

constexpr Backend kBackends[] = {
    {"sdl", OpenSdlDisplay},
    {"headless", OpenHeadlessDisplay},
};

}  // namespace

std::unique_ptr<Display> OpenDisplay(std::string_view choice, OpenRequest request,
                                     std::string& error) {
  const std::size_t colon = choice.find(':');
  const std::string_view name = choice.empty() ? kBackends[0].name : choice.substr(0, colon);
  for (const Backend& backend : kBackends) {
    if (backend.name != name) continue;
    if (colon == std::string_view::npos) return backend.open(request, error);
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
