/*
 * Converts between UTF-8 and UTF-16 by asking the system for the length first and then filling a
 * string of that size.
 */
#include "platform/profile/wide_text_win32.h"

#include <windows.h>

namespace kelvo::profile {

std::wstring Wide(const std::string& utf8) {
  // The size is passed, so the count has no terminator; an empty string gives 0 and an empty
  // result.
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string Utf8(const wchar_t* wide) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  // The count includes the terminator: "ab" gives 3, an empty text 1 and a failed conversion 0.
  if (length <= 1) return {};
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), length, nullptr, nullptr);
  utf8.pop_back();  // the terminator
  return utf8;
}

}  // namespace kelvo::profile
