// Which pixels of each row of a pixel buffer may not be black: one span per row that holds every
// such pixel of the row. The drawing layer skips what is known to be black: a black fill writes
// only the span, and a copy between two black rows is no work. Every write widens the spans of
// its rows; a black fill over a whole span, or over one end of it, shrinks it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/area.h"

namespace kelvo::gdi {

class InkMap {
 public:
  // [left, right) of a row; empty when left >= right.
  struct Span {
    std::int32_t left = 0;
    std::int32_t right = 0;

    bool Empty() const { return left >= right; }
  };

  InkMap() = default;
  // A buffer of that size whose pixels are all black.
  InkMap(int width, int height);

  bool Fits(int width, int height) const { return width == width_ && height == height_; }
  // The whole buffer is black again.
  void Clear();
  // `area` (inside the buffer) may now hold ink.
  void Mark(const detail::Area& area);
  // `area` (inside the buffer) is now black.
  void Unmark(const detail::Area& area);
  // Where row `y` may hold ink; empty outside the buffer.
  Span Row(std::int64_t y) const {
    return y >= top_ && y < bottom_ ? rows_[static_cast<std::size_t>(y)] : Span{};
  }
  // The bounding box of every span; empty when the whole buffer is black.
  detail::Area MarkedBox() const;
  RECT MarkedRect() const { return detail::RectOf(MarkedBox()); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Span> rows_;
  std::int64_t top_ = 0;  // rows that may hold ink lie in [top_, bottom_)
  std::int64_t bottom_ = 0;
};

}  // namespace kelvo::gdi
