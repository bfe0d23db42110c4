// Which pixels of a pixel buffer may not be black: a short list of boxes, which may overlap,
// that together hold every such pixel. The drawing layer skips what is known to be black: a
// black fill writes only inside the boxes, so that clearing scattered dots costs the dots, not
// the area around them, and a copy compares each row only between the ends of either side's
// boxes in it, going down both buffers in order. Every write
// adds its area, merged into the last box where that adds few pixels; a black fill drops the
// boxes it covers and shrinks those it covers across. Beyond kMaxBoxes the list becomes one box
// per band of rows.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/gdi/area.h"

namespace kelvo::gdi {

class InkMap {
 public:
  static constexpr std::size_t kMaxBoxes = 1024;

  InkMap() = default;
  // A buffer of that size whose pixels are all black.
  InkMap(int width, int height);

  bool Fits(int width, int height) const { return width == width_ && height == height_; }
  // The whole buffer is black again.
  void Clear() { boxes_.clear(); }
  // `area` (inside the buffer) may now hold ink.
  void Mark(const detail::Area& area);
  // `area` (inside the buffer) is now black.
  void Unmark(const detail::Area& area);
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
};

}  // namespace kelvo::gdi
