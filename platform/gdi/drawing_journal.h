// The drawing on a bitmap, fills and transfers within it, as steps: while they repeat the steps
// done last they wait, and are done in order when something reads the pixels or changes them
// another way, or, from the first step that differs, at once. Steps that repeat the last ones are
// not done again when those drew the same pixels whatever was there before (each pixel a step
// reads, an earlier step filled with one ink): a frame that draws what the last one drew costs
// its calls, not its pixels.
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
  DrawStep(const Area& area, Ink ink)
      : left(static_cast<std::int32_t>(area.left)),
        top(static_cast<std::int32_t>(area.top)),
        right(static_cast<std::int32_t>(area.right)),
        bottom(static_cast<std::int32_t>(area.bottom)),
        rop(0),
        ink(ink) {}
  DrawStep(const Area& area, DWORD rop, std::uint32_t brush, std::int64_t shiftX,
           std::int64_t shiftY)
      : DrawStep(area, Ink{brush, 0}) {
    this->rop = rop;
    this->shiftX = static_cast<std::int32_t>(shiftX);
    this->shiftY = static_cast<std::int32_t>(shiftY);
  }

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

  // What to do of the steps added since the pixels were last needed: nothing while they repeat
  // the last ones done; else the steps before this one that wait, then this one.
  struct Now {
    std::span<const DrawStep> before;
    bool step;
  };
  Now Add(const DrawStep& step);
  // Whether every step added now is done at once and not kept: those of a moving frame.
  bool AtOnce() const { return !repeating_ && !keeping_; }
  // The steps still to do before the pixels are needed, in order, which then count as done;
  // empty when none wait, or when they repeat the steps done last, which left the pixels as they
  // would.
  std::span<const DrawStep> Due();
  // The pixels, with nothing waiting, are about to change other than by steps.
  void Forget();
  // Another number whenever the pixels may have changed, unique across journals.
  std::uint64_t Version() const { return version_; }

 private:
  std::vector<DrawStep> done_;
  std::vector<DrawStep> doing_;  // once they no longer repeat done_: the steps done since
  std::size_t repeated_ = 0;     // the steps added so far are done_'s first ones
  bool repeating_ = true;
  bool keeping_ = true;             // doing_ keeps every step, not only the first
  bool whole_ = true;               // done_ holds every step done last, not only the first
  std::optional<bool> repeatable_;  // done_ leaves the same pixels whatever they were; once asked
  std::uint64_t version_;
};

}  // namespace kelvo::gdi::detail
