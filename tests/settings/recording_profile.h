// A profile service that records every call instead of touching a file, for checking who asks
// for what and in which order.
#pragma once

#include <string>
#include <vector>

namespace kelvo::testing {

struct ProfileCall {
  std::string operation;  // "read" or "write"
  std::string section, key;
  std::string argument;  // the default read, or the text written
  std::string file;
  bool operator==(const ProfileCall&) const = default;
};

std::vector<ProfileCall>& RecordedProfileCalls();

}  // namespace kelvo::testing
