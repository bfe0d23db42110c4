#include "platform/display/wayland/changed_area.h"

#include <algorithm>
#include <utility>

#include "platform/display/wayland/box_math.h"

namespace kelvo::display::wayland {
namespace {

using Span = std::pair<int, int>;  // left, right (excluded)

// The rows of the boxes cut into bands at every box's top and bottom; in each band the boxes'
// spans, overlapping or touching ones joined, and a band's boxes grown down while the band below
// has the same spans.
std::vector<Box> DisjointUnion(std::span<const Box> boxes) {
  std::vector<int> edges;
  for (const Box& b : boxes) {
    edges.push_back(b.y);
    edges.push_back(b.y + b.height);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<Box> out;
  std::vector<Span> spans, above;
  std::size_t aboveFirst = 0;  // out's boxes of the band above begin here
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    const int top = edges[i], bottom = edges[i + 1];
    spans.clear();
    for (const Box& b : boxes)
      if (b.y <= top && b.y + b.height >= bottom) spans.push_back({b.x, b.x + b.width});
    std::sort(spans.begin(), spans.end());
    std::size_t joined = 0;
    for (const Span& s : spans) {
      if (joined > 0 && s.first <= spans[joined - 1].second)
        spans[joined - 1].second = std::max(spans[joined - 1].second, s.second);
      else
        spans[joined++] = s;
    }
    spans.resize(joined);
    if (!spans.empty() && spans == above) {
      for (std::size_t k = aboveFirst; k < out.size(); ++k) out[k].height += bottom - top;
      continue;
    }
    aboveFirst = out.size();
    for (const Span& s : spans) out.push_back({s.first, top, s.second - s.first, bottom - top});
    std::swap(spans, above);
  }
  return out;
}

}  // namespace

void ChangedArea::Add(std::span<const Box> boxes) {
  std::vector<Box> all = boxes_;
  for (const Box& b : boxes)
    if (!wayland::Empty(b)) all.push_back(b);
  if (all.size() == boxes_.size()) return;
  boxes_ = DisjointUnion(all);
  if (boxes_.size() <= kMostBoxes) return;
  Box around;
  for (const Box& b : boxes_) around = Joined(around, b);
  boxes_ = {around};
}

}  // namespace kelvo::display::wayland
