#include "platform/bwcc/button_face.h"

#include <initializer_list>

#include "platform/bwcc/button_glyphs.h"
#include "platform/bwcc/drawing.h"
#include "platform/bwcc/palette.h"

namespace bwcc {
namespace {

constexpr int kBevelWidth = 2;
constexpr int kGlyphGap = 4;     // between the glyph and the text beside or below it
constexpr int kFocusMargin = 2;  // between the text and its focus mark

RECT Inset(RECT r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// Where the glyph and the text go: the glyph above the text when the face is tall enough,
// otherwise beside it.
struct Layout {
  POINT glyph;
  POINT text;
};

Layout Arrange(const RECT& face, bool glyph, SIZE text) {
  const int faceHeight = face.bottom - face.top;
  const int centreX = (face.left + face.right) / 2, centreY = (face.top + face.bottom) / 2;
  if (!glyph) return {{}, {centreX - text.cx / 2, centreY - text.cy / 2}};
  const int down = kGlyphSize.cy + kGlyphGap / 2 + text.cy;
  if (down <= faceHeight) {
    const int top = centreY - down / 2;
    return {{centreX - kGlyphSize.cx / 2, top},
            {centreX - text.cx / 2, top + kGlyphSize.cy + kGlyphGap / 2}};
  }
  const int left = centreX - (kGlyphSize.cx + kGlyphGap + text.cx) / 2;
  return {{left, centreY - kGlyphSize.cy / 2},
          {left + kGlyphSize.cx + kGlyphGap, centreY - text.cy / 2}};
}

}  // namespace

void PaintButton(HDC dc, const RECT& client, const ButtonLook& look, std::string_view text) {
  const int frameWidth = look.isDefault ? 2 : 1;
  Bevel(dc, client, kFrame, kFrame, frameWidth);
  const RECT inside = Inset(client, frameWidth);
  FillSolid(dc, inside, kFace);
  if (look.pushed)
    Bevel(dc, inside, kShadow, kFace, 1);
  else
    Bevel(dc, inside, kHighlight, kShadow, kBevelWidth);

  SIZE extent{};
  GetTextExtentPoint(dc, text.data(), static_cast<int>(text.size()), &extent);
  const bool glyph = HasGlyph(look.id);
  Layout layout = Arrange(Inset(inside, kBevelWidth), glyph, extent);
  if (look.pushed) {  // the contents sink with the face
    for (POINT* p : {&layout.glyph, &layout.text}) p->x += 1, p->y += 1;
  }
  if (glyph) DrawGlyph(dc, look.id, layout.glyph);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, look.enabled ? kText : kDisabledText);
  TextOut(dc, layout.text.x, layout.text.y, text.data(), static_cast<int>(text.size()));
  if (look.focused) {
    const RECT mark{layout.text.x - kFocusMargin, layout.text.y - kFocusMargin / 2,
                    layout.text.x + extent.cx + kFocusMargin,
                    layout.text.y + extent.cy + kFocusMargin / 2};
    DottedFrame(dc, mark, kFrame);
  }
}

}  // namespace bwcc
