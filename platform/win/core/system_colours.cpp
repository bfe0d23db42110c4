#include "platform/win/core/system_colours.h"

#include <array>

#include "platform/gdi/wingdi.h"
#include "platform/win/windlg.h"

using namespace kelvo;

namespace {

// The default colour scheme, by COLOR_ index; black where the scheme has nothing here.
constexpr std::array<COLORREF, COLOR_BTNHIGHLIGHT + 1> kSchemeColours = [] {
  std::array<COLORREF, COLOR_BTNHIGHLIGHT + 1> c{};
  c[COLOR_SCROLLBAR] = RGB(192, 192, 192);
  c[COLOR_WINDOW] = RGB(255, 255, 255);
  c[COLOR_HIGHLIGHT] = RGB(0, 0, 128);
  c[COLOR_HIGHLIGHTTEXT] = RGB(255, 255, 255);
  c[COLOR_BTNFACE] = RGB(192, 192, 192);
  c[COLOR_BTNSHADOW] = RGB(128, 128, 128);
  c[COLOR_GRAYTEXT] = RGB(128, 128, 128);
  c[COLOR_BTNHIGHLIGHT] = RGB(255, 255, 255);
  return c;
}();

}  // namespace

COLORREF GetSysColor(int index) {
  return index >= 0 && index < static_cast<int>(kSchemeColours.size()) ? kSchemeColours[index] : 0;
}

namespace kelvo::win {

LRESULT DefaultControlColours(HDC dc, int type) {
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const bool shaft = type == CTLCOLOR_SCROLLBAR;
  SetBkColor(dc, GetSysColor(shaft ? COLOR_SCROLLBAR : COLOR_WINDOW));
  // The stock brushes of exactly these two colours, never deleted.
  return HandleValue(GetStockObject(shaft ? LTGRAY_BRUSH : WHITE_BRUSH));
}

}  // namespace kelvo::win
