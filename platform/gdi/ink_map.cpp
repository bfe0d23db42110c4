#include "platform/gdi/ink_map.h"

#include <algorithm>

namespace kelvo::gdi {

using detail::Area;

namespace {

std::int64_t PixelsOf(const Area& a) { return (a.right - a.left) * (a.bottom - a.top); }

// A box taken in whole on one side: the rest of it on the other, else the box as it was.
Area Shrunk(const Area& box, const Area& black) {
  const bool acrossRows = black.left <= box.left && black.right >= box.right;
  const bool acrossColumns = black.top <= box.top && black.bottom >= box.bottom;
  Area rest = box;
  if (acrossRows) {
    if (black.top <= box.top && black.bottom > box.top)
      rest.top = black.bottom;
    else if (black.bottom >= box.bottom && black.top < box.bottom)
      rest.bottom = black.top;
  } else if (acrossColumns) {
    if (black.left <= box.left && black.right > box.left)
      rest.left = black.right;
    else if (black.right >= box.right && black.left < box.right)
      rest.right = black.left;
  }
  return rest;
}

}  // namespace

InkMap::InkMap(int width, int height) : width_(width), height_(height) {}

void InkMap::Mark(const Area& area) {
  if (area.Empty()) return;
  ++changes_;
  if (!boxes_.empty()) {
    // A row of the same shape, a pixel beside the last: one box, if it adds at most a row of
    // a small sprite's pixels.
    Area& last = boxes_.back();
    const Area both{std::min(last.left, area.left), std::min(last.top, area.top),
                    std::max(last.right, area.right), std::max(last.bottom, area.bottom)};
    if (PixelsOf(both) <= PixelsOf(last) + PixelsOf(area) + 8) {
      last = both;
      return;
    }
  }
  boxes_.push_back(area);
  if (boxes_.size() > kMaxBoxes) Coarsen();
}

// One box per band of rows, around what the boxes hold in it: a black fill over one end of a
// band still shrinks it, as it would not one box around everything.
void InkMap::Coarsen() {
  const std::int64_t band = std::max<std::int64_t>(8, 2 * (height_ / std::int64_t{kMaxBoxes}) + 1);
  std::vector<Area> bands(static_cast<std::size_t>((height_ + band - 1) / band));
  for (const Area& box : boxes_)
    for (std::int64_t top = box.top - box.top % band; top < box.bottom; top += band) {
      Area& b = bands[static_cast<std::size_t>(top / band)];
      b = detail::Bounding(
          b, {box.left, std::max(box.top, top), box.right, std::min(box.bottom, top + band)});
    }
  boxes_.clear();
  for (const Area& b : bands)
    if (!b.Empty()) boxes_.push_back(b);
}

void InkMap::Unmark(const Area& area) {
  if (area.Empty()) return;
  ++changes_;
  std::erase_if(boxes_, [&](Area& box) {
    if (box.right <= area.left || box.left >= area.right || box.bottom <= area.top ||
        box.top >= area.bottom)
      return false;
    if (box.left >= area.left && box.right <= area.right && box.top >= area.top &&
        box.bottom <= area.bottom)
      return true;
    box = Shrunk(box, area);
    return box.Empty();
  });
}

Area InkMap::MarkedBox() const {
  Area box;
  for (const Area& b : boxes_) box = detail::Bounding(box, b);
  return box;
}

}  // namespace kelvo::gdi
