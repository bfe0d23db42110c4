#include "platform/display/backends.h"

#include "platform/display/headless/headless_display.h"
#include "platform/display/sdl/sdl_display.h"

namespace kelvo::display {
namespace {

struct Backend {
  std::string_view name;
  std::unique_ptr<Display> (*open)(const OpenRequest& request, std::string& error);
};

constexpr Backend kBackends[] = {
    {"sdl", OpenSdlDisplay},
    {"headless", OpenHeadlessDisplay},
};

}  // namespace

std::unique_ptr<Display> OpenDisplay(std::string_view name, const OpenRequest& request,
                                     std::string& error) {
  if (name.empty()) name = kBackends[0].name;
  for (const Backend& backend : kBackends)
    if (backend.name == name) return backend.open(request, error);
  std::string known;
  for (const Backend& backend : kBackends)
    known += (known.empty() ? "" : ", ") + std::string(backend.name);
  error = "there is no display backend \"" + std::string(name) + "\" (there are " + known + ")";
  return nullptr;
}

}  // namespace kelvo::display
