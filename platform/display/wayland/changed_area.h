// What changed of a picture, as a few boxes that do not overlap, so that a copy or a damage of it
// touches no pixel twice; past a few boxes, the box around them all, since each box costs the
// compositor a pass of its own.
#pragma once

#include <span>
#include <vector>

#include "platform/display/display.h"

namespace kelvo::display::wayland {

class ChangedArea {
 public:
  static constexpr std::size_t kMostBoxes = 24;

  void Add(std::span<const Box> boxes);
  void Add(const Box& box) { Add(std::span<const Box>(&box, 1)); }
  void Add(const ChangedArea& other) { Add(std::span<const Box>(other.boxes_)); }
  void Clear() { boxes_.clear(); }
  bool Empty() const { return boxes_.empty(); }
  std::span<const Box> Boxes() const { return boxes_; }

 private:
  std::vector<Box> boxes_;
};

}  // namespace kelvo::display::wayland
