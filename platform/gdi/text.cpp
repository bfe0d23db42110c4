// Text in the display's system font.
#include <string_view>

#include "platform/display/box_of.h"
#include "platform/gdi/paint.h"

using namespace kelvo;
using namespace kelvo::gdi::detail;

namespace {

// Null text is accepted only with a count of 0.
bool ValidText(LPCSTR text, int count) { return count >= 0 && (text || count == 0); }

// With a count of 0 the pointer, which may be null, is not used.
std::string_view TextOf(LPCSTR text, int count) {
  return count > 0 ? std::string_view(text, static_cast<std::size_t>(count)) : std::string_view();
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  DeviceContext* context = FindDC(dc);
  if (!context) return CLR_INVALID;
  const COLORREF previous = context->textColour;
  // Kept as a COLORREF; TextOut turns it into a pixel when it draws.
  context->textColour = colour;
  return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
  DeviceContext* context = FindDC(dc);
  if (!context) return CLR_INVALID;
  const COLORREF previous = context->bkColour;
  context->bkColour = colour;
  return previous;
}

int SetBkMode(HDC dc, int mode) {
  DeviceContext* context = FindDC(dc);
  // Both modes are nonzero, so a result of 0 can only mean failure.
  if (!context || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = context->bkMode;
  context->bkMode = mode;
  return previous;
}

// The display draws only inside the text's own box, so the touched area is that box.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) {
  DeviceContext* context = FindDC(dc);
  display::FontRenderer* font = State().font;
  if (!context || !font || !ValidText(text, count)) return FALSE;
  const std::string_view line = TextOf(text, count);
  const std::int64_t left = context->TargetX(x);
  const std::int64_t top = context->TargetY(y);
  const Area box{left, top, left + font->TextWidth(line), top + font->Metrics().height};
  const Area visible = Intersect(box, context->clip);
  // Text wholly outside the clip counts as success, with nothing painted or touched.
  if (visible.Empty()) return TRUE;
  // The background uses a plain copy ink, so the drawing mode has no effect on it.
  if (context->bkMode == OPAQUE)
    for (std::int64_t row = visible.top; row < visible.bottom; ++row)
      PaintRow(*context, row, visible.left, visible.right, CopyInk(PixelOf(context->bkColour)));
  // The font writes straight into the target, so recorded fills must be settled first, and only
  // after the background rows, or they could later cover the text.
  SettleForWriting(*context);
  // The position is the unclipped corner: text starting at -3 with a clip from 0 keeps its -3, so
  // its visible part stays in place.
  font->Draw(context->target, display::BoxOf(RectOf(visible)), static_cast<int>(left),
             static_cast<int>(top), line, PixelOf(context->textColour));
  context->Touch(visible);
  return TRUE;
}

BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, SIZE* size) {
  display::FontRenderer* font = State().font;
  // The context only has to exist; its settings do not affect the size.
  if (!FindDC(dc) || !font || !size || !ValidText(text, count)) return FALSE;
  *size = {font->TextWidth(TextOf(text, count)), font->Metrics().height};
  return TRUE;
}

BOOL GetTextMetrics(HDC dc, LPTEXTMETRIC metrics) {
  display::FontRenderer* font = State().font;
  if (!FindDC(dc) || !font || !metrics) return FALSE;
  // The descent is what the ascent leaves of the height: 16 and 13 give 3. Both leadings are
  // reported as 0.
  const display::FontMetrics m = font->Metrics();
  *metrics = {m.height, m.ascent, m.height - m.ascent, 0, 0, m.averageWidth};
  return TRUE;
}
