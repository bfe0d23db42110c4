// A scroll bar in the classic look: a grey shaft in a black frame, raised arrow boxes with black
// triangles at both ends, a raised thumb; a held arrow is drawn pushed in, a held page area dark.
#include "platform/win/controls/colours.h"
#include "platform/win/controls/scroll_bar.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  if (HBRUSH brush = CreateSolidBrush(colour)) {
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
}

void Frame(HDC dc, const RECT& r) {
  const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
}

// A box in a black frame with a face lit from the top left, or sunk when pushed.
void Box(HDC dc, const RECT& r, bool pushed) {
  Frame(dc, r);
  const RECT face{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  if (IsRectEmpty(&face)) return;
  Fill(dc, face, GetSysColor(COLOR_BTNFACE));
  const int w = face.right - face.left;
  const int h = face.bottom - face.top;
  if (pushed) {
    Fill(dc, {face.left, face.top, face.right, face.top + 1}, GetSysColor(COLOR_BTNSHADOW));
    Fill(dc, {face.left, face.top, face.left + 1, face.bottom}, GetSysColor(COLOR_BTNSHADOW));
    return;
  }
  Fill(dc, {face.left, face.top, face.right - 1, face.top + 1}, GetSysColor(COLOR_BTNHIGHLIGHT));
  Fill(dc, {face.left, face.top, face.left + 1, face.bottom - 1}, GetSysColor(COLOR_BTNHIGHLIGHT));
  const int shade = w > 4 && h > 4 ? 2 : 1;  // the classic double shadow where there is room
  Fill(dc, {face.left, face.bottom - shade, face.right, face.bottom}, GetSysColor(COLOR_BTNSHADOW));
  Fill(dc, {face.right - shade, face.top, face.right, face.bottom}, GetSysColor(COLOR_BTNSHADOW));
}

// A black triangle pointing left or right in the middle of the box, a column of pixels at a time
// so that both arrows come out alike.
void Arrow(HDC dc, const RECT& r, bool pointsLeft, bool pushed, bool enabled) {
  const int size = (r.bottom - r.top) / 4;
  if (size < 1) return;
  const int shift = pushed ? 1 : 0;
  const int cy = (r.top + r.bottom) / 2 + shift;
  const int tip = (r.left + r.right) / 2 + shift + (pointsLeft ? -size / 2 - 1 : size / 2);
  const HBRUSH brush = CreateSolidBrush(GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  if (!brush) return;
  for (int i = 0; i <= size; ++i) {
    const int x = pointsLeft ? tip + i : tip - i;
    const RECT column{x, cy - i, x + 1, cy + i + 1};
    FillRect(dc, &column, brush);
  }
  DeleteObject(brush);
}

}  // namespace

namespace kelvo::win {

void PaintScrollBar(HWND bar) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(bar, &paint);
  const ScrollBarState* s = ScrollBarOf(bar);
  if (dc && s) {
    const ScrollLayout l = s->Layout(bar);
    const RECT all{0, 0, l.width, l.height};
    FillRect(dc, &all, ControlBrush(bar, dc, CTLCOLOR_SCROLLBAR));
    Frame(dc, all);
    const bool held = s->pointerOnPart;
    const int thumbLeft = s->pressed == ScrollPart::Thumb ? s->trackThumbLeft : l.thumbLeft;
    if (held && (s->pressed == ScrollPart::PageUp || s->pressed == ScrollPart::PageDown)) {
      const RECT page = s->pressed == ScrollPart::PageUp
                            ? RECT{l.shaftLeft, 1, thumbLeft, l.height - 1}
                            : RECT{thumbLeft + l.arrow, 1, l.shaftRight, l.height - 1};
      Fill(dc, page, GetSysColor(COLOR_BTNSHADOW));
    }
    const bool enabled = IsWindowEnabled(bar);
    const RECT left{0, 0, l.arrow, l.height};
    const RECT right{l.shaftRight, 0, l.width, l.height};
    const bool leftHeld = held && s->pressed == ScrollPart::LineUp;
    const bool rightHeld = held && s->pressed == ScrollPart::LineDown;
    Box(dc, left, leftHeld);
    Arrow(dc, left, true, leftHeld, enabled);
    Box(dc, right, rightHeld);
    Arrow(dc, right, false, rightHeld, enabled);
    if (l.hasThumb && enabled) Box(dc, {thumbLeft, 0, thumbLeft + l.arrow, l.height}, false);
  }
  EndPaint(bar, &paint);
}

}  // namespace kelvo::win
