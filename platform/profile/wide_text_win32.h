// The profile service's paths and texts are UTF-8; the system's file calls take UTF-16, so that
// any folder name works whatever the code page.
#pragma once

#include <string>

namespace kelvo::profile {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const wchar_t* wide);

}  // namespace kelvo::profile
