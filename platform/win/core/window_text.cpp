// Window text and the enabled state.
#include <algorithm>
#include <cstring>

#include "platform/win/core/focus.h"
#include "platform/win/core/window_record.h"

using namespace kelvo;
using namespace kelvo::win;

// At most maxCount - 1 characters are copied, so the terminator always fits: "Hello" with maxCount
// 4 leaves "Hel" and returns 3. An unknown window gives an empty string and 0.
int GetWindowText(HWND window, LPSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  const Window* w = FindWindow(window);
  const std::size_t count =
      w ? std::min(w->text.size(), static_cast<std::size_t>(maxCount - 1)) : std::size_t{0};
  if (count) std::memcpy(buffer, w->text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

int GetWindowTextLength(HWND window) {
  const Window* w = FindWindow(window);
  return w ? static_cast<int>(w->text.size()) : 0;
}

BOOL SetWindowText(HWND window, LPCSTR text) {
  Window* w = FindWindow(window);
  if (!w || window == GetDesktopWindow()) return FALSE;
  // The record changes before WM_SETTEXT goes out with empty parameters, so a handler finds the
  // new text in the record, not in lParam.
  w->text = text ? text : "";
  SendMessage(window, WM_SETTEXT, 0, 0);
  return TRUE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
  Window* w = FindWindow(window);
  if (!w || window == GetDesktopWindow()) return FALSE;
  const BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
  // The two values differ when the window is already as asked: enable TRUE with wasDisabled FALSE
  // returns here, and no message is sent.
  if (static_cast<bool>(enable) != static_cast<bool>(wasDisabled)) return wasDisabled;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    WindowDisabled(window);
  }
  SendMessage(window, WM_ENABLE, enable ? 1 : 0, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
  const Window* w = FindWindow(window);
  return w && !(w->style & WS_DISABLED);
}
