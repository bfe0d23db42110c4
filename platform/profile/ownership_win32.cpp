// On Windows the profile folder lies in the user's own application data, whose access the
// system's lists already keep to the user; there is no owner and mode to check as on Linux.
#include "platform/profile/ownership.h"

namespace kelvo::profile {

std::string RefuseForeign(const std::string&) { return {}; }

std::string RefuseForeignProfile(const std::string&, const std::string&) { return {}; }

}  // namespace kelvo::profile
