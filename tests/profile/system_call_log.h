// A log of the file system calls that the profile writer makes while recording is on: the test
// program links the writer with -Wl,--wrap for each call, so each call passes through here.
#pragma once

#include <string>
#include <vector>

namespace kelvo::testing {

// Starts a fresh log; calls are logged until StopLogging.
void StartLogging();
// What was called, in order: "write file", "fsync file", "fsync folder", "rename", each naming
// the kind of thing its descriptor refers to rather than its name.
std::vector<std::string> StopLogging();

}  // namespace kelvo::testing
