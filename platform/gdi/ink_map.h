// Which pixels of a pixel buffer may not be black: per row, one span that holds every such pixel
// of the row. The drawing layer skips what is known to be black: a black fill writes only inside
// the spans, so that clearing scattered dots costs the rows they lie on, not the area around them,
// and a copy compares each row only within either side's span, going down both buffers in order.
// Every write widens the spans of its rows; a black fill empties the spans it covers and cuts
// those it covers at one end. A buffer of more than kMaxSpans rows keeps a span for each band of
// rows, which a fill must cover whole. The map also keeps the last copy from a bitmap into the
// buffer, which the buffer holds until anything else changes it: a copy of the same pixels again
// is no work.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gdi/area.h"

namespace kelvo::gdi {

class InkMap {
 public:
  static constexpr std::int64_t kMaxSpans = 4096;

  // A copy's source: a bitmap's pixels as they were at `version` (0: not a bitmap's), at
  // `shift` from `area`.
  struct Copy {
    std::uint64_t version = 0;
    detail::Area area;
    std::int64_t shiftX = 0;
    std::int64_t shiftY = 0;

    bool operator==(const Copy&) const = default;
  };

  InkMap() = default;
  // A buffer of that size whose pixels are all black.
  InkMap(int width, int height);

  bool Fits(int width, int height) const { return width == width_ && height == height_; }
  // `area` (inside the buffer) may now hold ink. Inline, as nearly every write marks a row or
  // a few.
  void Mark(const detail::Area& area) {
    if (area.Empty()) return;
    ++changes_;
    if (rowsPerSpan_ == 1)
      Widen(area.top, area.bottom, area.left, area.right);
    else
      Widen(area.top / rowsPerSpan_, (area.bottom - 1) / rowsPerSpan_ + 1, area.left, area.right);
  }
  // `area` (inside the buffer) is now black.
  void Unmark(const detail::Area& area);
  // Pixels that may hold ink were written, with no ink where there was none.
  void Rewritten() { ++changes_; }
  // The copy just done into the buffer; and whether the buffer holds it still.
  void NoteCopy(const Copy& copy) {
    copy_ = copy;
    copyChanges_ = changes_;
  }
  bool Holds(const Copy& copy) const {
    return copy.version != 0 && copy == copy_ && changes_ == copyChanges_;
  }
  // Rows [Top(), Bottom()) hold every pixel that may not be black; none when they are equal.
  std::int64_t Top() const { return top_ * rowsPerSpan_; }
  std::int64_t Bottom() const { return std::min<std::int64_t>(bottom_ * rowsPerSpan_, height_); }
  // Columns [first, second) of row y (inside the buffer), inside [from, to), that hold every pixel
  // there that may not be black; first >= second when none.
  std::pair<std::int64_t, std::int64_t> InkIn(std::int64_t y, std::int64_t from,
                                              std::int64_t to) const {
    const std::int64_t i = y / rowsPerSpan_;
    if (i < top_ || i >= bottom_) return {to, from};
    const Span s = spans_[static_cast<std::size_t>(i)];
    if (s.Empty()) return {to, from};
    return {std::max<std::int64_t>(s.left, from), std::min<std::int64_t>(s.right, to)};
  }
  // The bounding box of every span; empty when the whole buffer is black.
  detail::Area MarkedBox() const;
  RECT MarkedRect() const { return detail::RectOf(MarkedBox()); }

 private:
  // [left, right) of a row; empty when left >= right.
  struct Span {
    std::int32_t left = 0;
    std::int32_t right = 0;
    bool Empty() const { return left >= right; }
  };

  // Spans [first, last) widened to hold columns [left, right).
  void Widen(std::int64_t first, std::int64_t last, std::int64_t left, std::int64_t right) {
    const auto l = static_cast<std::int32_t>(left);
    const auto r = static_cast<std::int32_t>(right);
    for (std::int64_t i = first; i < last; ++i) {
      Span& s = spans_[static_cast<std::size_t>(i)];
      s = s.Empty() ? Span{l, r} : Span{std::min(s.left, l), std::max(s.right, r)};
    }
    top_ = top_ == bottom_ ? first : std::min(top_, first);
    bottom_ = std::max(bottom_, last);
  }

  int width_ = 0;
  int height_ = 0;
  std::int64_t rowsPerSpan_ = 1;
  std::vector<Span> spans_;
  std::int64_t top_ = 0;  // spans [top_, bottom_) may not be empty
  std::int64_t bottom_ = 0;
  std::uint64_t changes_ = 0;  // every call that may have changed a pixel
  Copy copy_;
  std::uint64_t copyChanges_ = 0;
};

}  // namespace kelvo::gdi
