/*
 * Turns the calling thread's last Windows error into UTF-8 text without closing line breaks or
 * full stops.
 */
#include "platform/profile/system_error_win32.h"

#include <windows.h>

#include "platform/profile/wide_text_win32.h"

namespace kelvo::profile {

std::string LastErrorText() {
  // Read first, since the calls below may set it anew.
  const DWORD error = GetLastError();
  wchar_t text[256] = {};
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, text, sizeof text / sizeof text[0], nullptr);
  while (length > 0 &&
         (text[length - 1] == L'\r' || text[length - 1] == L'\n' || text[length - 1] == L'.'))
    --length;
  // Error 5 without a text gives "system error 5".
  if (length == 0) return "system error " + std::to_string(error);
  text[length] = L'\0';
  return Utf8(text);
}

}  // namespace kelvo::profile
