// Which pixels of a pixel buffer may not be black: a short list of boxes, which may overlap,
// that together hold every such pixel. The drawing layer skips what is known to be black: a
// black fill writes only inside the boxes, so that clearing scattered dots costs the dots, not
// the area around them, and a copy compares each row only between the ends of either side's
// boxes in it, going down both buffers in order. Every write
// adds its area, merged into the last box where that adds few pixels; a black fill drops the
// boxes it covers and shrinks those it covers across. Beyond kMaxBoxes the list becomes one box
// per band of rows. The map also keeps the last copy from a bitmap into the buffer, which the
// buffer holds until anything else changes it: a copy of the same pixels again is no work.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/area.h"

namespace kelvo::gdi {

class InkMap {
 public:
  static constexpr std::size_t kMaxBoxes = 1024;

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
  // The whole buffer is black again.
  void Clear() {
    boxes_.clear();
    ++changes_;
  }
  // `area` (inside the buffer) may now hold ink.
  void Mark(const detail::Area& area);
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
  // Every pixel that may not be black lies in one of these (inside the buffer, none empty).
  const std::vector<detail::Area>& Boxes() const { return boxes_; }
  // The bounding box of every box; empty when the whole buffer is black.
  detail::Area MarkedBox() const;
  RECT MarkedRect() const { return detail::RectOf(MarkedBox()); }

 private:
  void Coarsen();

  int width_ = 0;
  int height_ = 0;
  std::vector<detail::Area> boxes_;
  std::uint64_t changes_ = 0;  // every call that may have changed a pixel
  Copy copy_;
  std::uint64_t copyChanges_ = 0;
};

}  // namespace kelvo::gdi
