// Rectangle arithmetic: right and bottom edges excluded, an empty rectangle has no area.
#pragma once

#include <algorithm>

#include "platform/windef/windef.h"

// Inverted edges count as empty just as equal ones do: {5, 0, 3, 10} is empty although its height
// is 10.
inline BOOL IsRectEmpty(const RECT* r) { return r->left >= r->right || r->top >= r->bottom; }

inline BOOL SetRect(LPRECT r, int left, int top, int right, int bottom) {
  *r = {left, top, right, bottom};
  return TRUE;
}

inline BOOL SetRectEmpty(LPRECT r) { return SetRect(r, 0, 0, 0, 0); }

inline BOOL IntersectRect(LPRECT out, const RECT* a, const RECT* b) {
  // Touching rectangles do not meet: {0, 0, 10, 10} and {10, 0, 20, 10} give left 10 and right 10,
  // which is empty. Building the result in r lets out point to a or b.
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) r = {};
  *out = r;
  return !IsRectEmpty(&r);
}

inline BOOL UnionRect(LPRECT out, const RECT* a, const RECT* b) {
  // An empty input is skipped rather than merged; otherwise an all-zero rectangle would stretch
  // the union to the origin.
  if (IsRectEmpty(a)) {
    *out = IsRectEmpty(b) ? RECT{} : *b;
  } else if (IsRectEmpty(b)) {
    *out = *a;
  } else {
    *out = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
            std::max(a->bottom, b->bottom)};
  }
  return !IsRectEmpty(out);
}

inline BOOL OffsetRect(LPRECT r, int dx, int dy) {
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
  return TRUE;
}

inline BOOL PtInRect(const RECT* r, POINT p) {
  return p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

inline BOOL EqualRect(const RECT* a, const RECT* b) {
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
