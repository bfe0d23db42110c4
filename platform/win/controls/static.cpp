/*
 * Draws a text label that breaks its lines between words. Each paint reads the window's text, has
 * WrapLines split it by measured width and puts the lines one below another from the top left. No
 * layout is kept between paints, so a change only has to invalidate the window.
 */
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/controls/colours.h"
#include "platform/win/controls/static.h"
#include "platform/win/controls/text_ruler.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

// The text in lines no wider than `width` where the words allow; a longer word stands alone.
std::vector<std::string_view> WrapLines(const TextRuler& ruler, std::string_view text, int width) {
  // The lines are views into `text`, so its string must outlive them; Paint holds it in a local.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    // `end` is the last break that fits and `after` the end of the word being tried, measured from
    // the start of the line. With room for seven equally wide characters, "one two three" gives
    // "one two" and "three". The first word is taken unmeasured, so the loop advances even when it
    // is too wide.
    for (std::size_t next = end; next < text.size();) {
      std::size_t after = text.find(' ', next + 1);
      if (after == std::string_view::npos) after = text.size();
      if (ruler.Width(text.substr(start, after - start)) > width) break;
      end = next = after;
    }
    lines.push_back(text.substr(start, end - start));
    // Spaces at a break are dropped, and trailing ones add no empty line.
    start = text.find_first_not_of(' ', end);
    if (start == std::string_view::npos) break;
  }
  return lines;
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  if (const HDC dc = BeginPaint(window, &paint)) {
    PaintTextBackground(window, dc, CTLCOLOR_STATIC);
    RECT client;
    GetClientRect(window, &client);
    const TextRuler ruler(dc);
    const int lineHeight = ruler.LineHeight();
    const std::string text = TextOf(window);
    int y = 0;
    for (std::string_view line : WrapLines(ruler, text, client.right)) {
      TextOut(dc, 0, y, line.data(), static_cast<int>(line.size()));
      y += lineHeight;
    }
  }
  EndPaint(window, &paint);
}

}  // namespace

namespace kelvo::win {

LRESULT StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_ERASEBKGND: return 1;  // the paint fills the background
    case WM_SETTEXT:
    case WM_ENABLE: InvalidateRect(window, nullptr, FALSE); return TRUE;
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace kelvo::win
