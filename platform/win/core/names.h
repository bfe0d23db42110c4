// Names of classes and templates match whatever their case.
#pragma once

#include <cctype>
#include <string>

#include "platform/windef/windef.h"

namespace kelvo::win {

inline std::string LowerCase(LPCSTR text) {
  std::string out = text ? text : "";
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace kelvo::win
