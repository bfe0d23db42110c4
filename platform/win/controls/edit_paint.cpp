// Where an edit box's text sits, and how it is drawn: the border, the text, the highlighted
// selection and, while the box has the focus, the caret.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/win/controls/colours.h"
#include "platform/win/controls/edit.h"
#include "platform/win/controls/text_ruler.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

constexpr int kBorder = 1;  // drawn inside the box when it has WS_BORDER
constexpr int kMargin = 1;  // between the border and the first character, room for the caret

// Measures the whole text before index in one piece, so that every caller places a character
// boundary at the same pixel.
int WidthTo(const TextRuler& ruler, std::string_view text, int index) {
  return ruler.Width(text.substr(0, static_cast<std::size_t>(index)));
}

// The strip that holds the text, client coordinates.
RECT TextArea(HWND edit, const TextRuler& ruler) {
  RECT r;
  GetClientRect(edit, &r);
  const int border = (GetWindowStyle(edit) & WS_BORDER) ? kBorder : 0;
  const int height = ruler.LineHeight();
  // Centres the line: in a box 20 high, a line of 14 runs from 3 to 17. A line taller than the box
  // starts at 0, so its top stays visible.
  const int top = std::max((r.bottom - height) / 2, 0);
  return {border + kMargin, top, r.right - border, top + height};
}

// When no brush can be made, the area is left as it was.
void Fill(HDC dc, const RECT& r, COLORREF colour) {
  if (HBRUSH brush = CreateSolidBrush(colour)) {
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
}

void DrawBorder(HDC dc, HWND edit) {
  RECT r;
  GetClientRect(edit, &r);
  const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  // The null brush keeps Rectangle from painting over the text inside the frame.
  const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
}

}  // namespace

namespace kelvo::win {

bool FitsWidth(HWND edit, std::string_view text) {
  const TextRuler ruler(edit);
  const RECT area = TextArea(edit, ruler);
  return ruler.Width(text) <= area.right - area.left;
}

// Finds the nearest boundary by measuring the text up to each index. With characters 8 wide and a
// target of 13, the boundaries 0, 8 and 16 are 13, 5 and 3 away, so the answer is 2. At 12 the
// strict comparison keeps the earlier index, 1.
int IndexAt(HWND edit, int x) {
  const EditState* e = EditOf(edit);
  const TextRuler ruler(edit);
  const std::string text = TextOf(edit);
  // From client coordinates to a distance from the start of the text, with the part scrolled out
  // on the left added back.
  const int target = x - TextArea(edit, ruler).left + (e ? e->scroll : 0);
  const int length = static_cast<int>(text.size());
  int best = 0;
  for (int i = 1; i <= length; ++i)
    if (std::abs(WidthTo(ruler, text, i) - target) < std::abs(WidthTo(ruler, text, best) - target))
      best = i;
  return best;
}

void KeepCaretVisible(HWND edit) {
  EditState* e = EditOf(edit);
  if (!e || !(GetWindowStyle(edit) & ES_AUTOHSCROLL)) return;
  const TextRuler ruler(edit);
  const RECT area = TextArea(edit, ruler);
  const int caretX = WidthTo(ruler, TextOf(edit), e->caret);
  const int room = std::max(area.right - area.left - 1, 0);
  // Moves the scroll no further than needed. With the caret at 130 and room for 100, the scroll
  // may lie from 30 to 130: 0 becomes 30, and 50 stays. With the caret at 20, a scroll of 50
  // becomes 20. As room is never negative, the lower bound cannot pass the upper one.
  e->scroll = std::clamp(e->scroll, std::max(caretX - room, 0), caretX);
}

void PaintEdit(HWND edit) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(edit, &paint);
  const EditState* e = EditOf(edit);
  // BeginPaint and EndPaint stay paired even when there is nothing to draw with.
  if (dc && e) {
    PaintTextBackground(edit, dc, CTLCOLOR_EDIT);
    const TextRuler ruler(dc);
    const std::string text = TextOf(edit);
    const RECT area = TextArea(edit, ruler);
    // Scrolled text starts left of its area and runs out of view there.
    const int x = area.left - e->scroll;
    TextOut(dc, x, area.top, text.c_str(), static_cast<int>(text.size()));
    // The whole text is already drawn; the selected part is covered with the highlight and drawn
    // again in its own colour.
    if (e->focused && e->Start() != e->End()) {
      const int from = x + WidthTo(ruler, text, e->Start());
      Fill(dc, {from, area.top, x + WidthTo(ruler, text, e->End()), area.bottom},
           GetSysColor(COLOR_HIGHLIGHT));
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
      TextOut(dc, from, area.top, text.c_str() + e->Start(), e->End() - e->Start());
    } else if (e->focused) {
      // With a border, no scroll and the caret at 0, this is pixel 1, the margin's column.
      const int at =
          x + WidthTo(ruler, text, e->caret) - 1;  // in the gap before the next character
      Fill(dc, {at, area.top, at + 1, area.bottom}, GetSysColor(COLOR_WINDOWTEXT));
    }
    // Drawn last, so that scrolled text and the highlight cannot cover the frame.
    if (GetWindowStyle(edit) & WS_BORDER) DrawBorder(dc, edit);
  }
  EndPaint(edit, &paint);
}

}  // namespace kelvo::win
