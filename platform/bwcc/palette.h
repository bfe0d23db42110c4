// The colours of the controls' look, chosen once for every control of the library.
#pragma once

#include <windows.h>

namespace bwcc {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kFrame = RGB(0, 0, 0);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kDisabledText = RGB(128, 128, 128);
// The dialog face's "chiseled steel": a light dot with a dark one below and to its right.
constexpr COLORREF kSteelLight = RGB(255, 255, 255);
constexpr COLORREF kSteelDark = RGB(128, 128, 128);
constexpr int kSteelPitch = 4;  // pixels between dots, across and down
constexpr COLORREF kCheck = RGB(0, 160, 0);
constexpr COLORREF kCross = RGB(208, 0, 0);
constexpr COLORREF kGlyphShadow = RGB(64, 64, 64);

}  // namespace bwcc
