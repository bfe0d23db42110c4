// A hook on the file opens that the profile service makes: the test program links it with
// -Wl,--wrap=open,--wrap=openat, so that a test can act at the very moment the service opens a
// file of a given name, as a watcher on the folder would, before the open itself happens.
#pragma once

#include <functional>
#include <string>

namespace kelvo::testing {

// Runs `action` once, just before the next open of a path whose last part is `name`.
void BeforeOpenOf(const std::string& name, std::function<void()> action);

}  // namespace kelvo::testing
