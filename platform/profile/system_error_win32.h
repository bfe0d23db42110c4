// The system's own words for the last error of a Windows call.
#pragma once

#include <string>

namespace kelvo::profile {

std::string LastErrorText();

}  // namespace kelvo::profile
