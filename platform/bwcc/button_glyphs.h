// The glyphs beside the text of the OK and Cancel buttons.
#pragma once

#include <windows.h>

namespace bwcc {

constexpr SIZE kGlyphSize{14, 13};

// True when a button with this id carries a glyph.
bool HasGlyph(int id);
// Draws the id's glyph with its top-left corner at `at`.
void DrawGlyph(HDC dc, int id, POINT at);

}  // namespace bwcc
