// The drawing on a bitmap that its pixels do not show yet: fills, and transfers within the
// bitmap, kept as steps and done in order only when something reads the pixels or changes them
// another way. Steps that repeat those done last are not done again when those drew the same
// pixels whatever was there before (each pixel a step reads, an earlier step filled with one
// ink): a frame that draws what the last one drew costs its calls, not its pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/area.h"
#include "platform/gdi/pixel_ops.h"

namespace kelvo::gdi::detail {

// One write to a bitmap, in its target coordinates and inside it; small, as a frame has hundreds.
struct DrawStep {
  DrawStep(const Area& area, Ink ink);
  DrawStep(const Area& area, DWORD rop, std::uint32_t brush, std::int64_t shiftX,
           std::int64_t shiftY);

  Area Where() const { return {left, top, right, bottom}; }
  bool operator==(const DrawStep&) const = default;

  std::int32_t left, top, right, bottom;
  DWORD rop;  // 0: a fill with `ink`; else a transfer from the same pixels at `shift`
  Ink ink;    // of a transfer: whereSet is the brush's pixel
  std::int32_t shiftX = 0;
  std::int32_t shiftY = 0;
};

class DrawingJournal {
 public:
  DrawingJournal();

  void Add(const DrawStep& step);
  // The steps to do now, in order, which then count as done; empty when none wait, or when
  // they repeat the steps done last, which left the pixels as they would.
  std::span<const DrawStep> Due();
  // The pixels, with nothing waiting, are about to change other than by steps.
  void Forget();
  // Another number whenever the pixels may have changed, unique across journals.
  std::uint64_t Version() const { return version_; }

 private:
  std::vector<DrawStep> done_;
  std::vector<DrawStep> pending_;  // once they no longer repeat done_
  std::size_t repeated_ = 0;       // the steps added so far are done_'s first ones
  bool repeating_ = true;
  std::optional<bool> repeatable_;  // done_ leaves the same pixels whatever they were; once asked
  std::uint64_t version_;
};

}  // namespace kelvo::gdi::detail
