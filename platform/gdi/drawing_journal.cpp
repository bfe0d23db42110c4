/*
 * Decides which drawing steps must reach a bitmap's pixels and replays those that waited. Add
 * holds steps back while they match the last round's list; at the first mismatch it hands out the
 * matched ones, and later steps are done at once. Due ends a round: it returns what still waits
 * and makes this round's list the one the next is compared with. Draw replays through a temporary
 * context without a bitmap, so the steps are not recorded again. Settle comes before pixels are
 * read, SettleForWriting before they change by other means.
 */
#include "platform/gdi/drawing_journal.h"

#include <algorithm>
#include <array>

#include "platform/gdi/paint.h"

namespace kelvo::gdi::detail {

namespace {

// The first number is 1, which leaves 0 to mean "not a bitmap's" in InkMap::Copy.
std::uint64_t NextVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

bool Inside(const Area& inner, const Area& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Whether the steps leave the same pixels whatever the pixels were before: each area a step
// reads lies inside one that an earlier step filled with one ink. A few such areas are kept.
bool DrawWhateverWasThere(std::span<const DrawStep> steps) {
  std::array<Area, 8> filled;
  std::size_t count = 0;
  const auto known = [&](const Area& a) {
    return std::any_of(filled.begin(), filled.begin() + count,
                       [&](const Area& f) { return Inside(a, f); });
  };
  for (const DrawStep& step : steps) {
    const Area area = step.Where();
    if (step.rop != 0) {
      // A transfer may read the pixels it writes as well as its source, so both must be known.
      // After a one-ink fill of {0, 0, 100, 50}, a transfer to {10, 10, 20, 20} with shift (5, 0)
      // reads {15, 10, 25, 20} and passes.
      if (!known(area) || !known(Offset(area, step.shiftX, step.shiftY))) return false;
    } else if (step.ink.whereSet != step.ink.whereClear) {
      if (!known(area)) return false;
    } else if (!known(area) && count < filled.size()) {
      filled[count++] = area;
    }
  }
  return true;
}

}  // namespace

DrawingJournal::DrawingJournal() : version_(NextVersion()) {}

DrawingJournal::Now DrawingJournal::Add(const DrawStep& step) {
  if (!repeating_) {
    if (keeping_) doing_.push_back(step);
    return {{}, true};
  }
  if (repeated_ < done_.size() && done_[repeated_] == step) {
    ++repeated_;
    return {{}, false};
  }
  // With A B C done last and A B D added now, A and B are returned as the waiting steps, D is done
  // by the caller, and doing_ becomes A B D. The returned span points into doing_, so it must be
  // used before the next Add.
  doing_.assign(done_.begin(), done_.begin() + static_cast<std::ptrdiff_t>(repeated_));
  doing_.push_back(step);
  // Steps that differ from the first on, a moving frame's, keep only that one for the next to
  // compare with.
  keeping_ = repeated_ > 0 || done_.empty();
  repeating_ = false;
  version_ = NextVersion();
  return {{doing_.data(), repeated_}, true};
}

std::span<const DrawStep> DrawingJournal::Due() {
  std::span<const DrawStep> due;
  if (repeating_) {
    // A list that kept only its first step would seem fully repeated after one match, though the
    // pixels also hold the steps that followed; whole_ rules that out.
    const bool all = repeated_ == done_.size() && whole_;
    if (all && !repeatable_) repeatable_ = DrawWhateverWasThere(done_);
    // The version stays the same here, so a copy noted from these pixels still counts as held.
    if (repeated_ == 0 || (all && *repeatable_)) {
      repeated_ = 0;
      return {};
    }
    doing_.assign(done_.begin(), done_.begin() + static_cast<std::ptrdiff_t>(repeated_));
    version_ = NextVersion();
    due = doing_;
    keeping_ = true;
  }
  done_.swap(doing_);
  doing_.clear();
  whole_ = keeping_;
  repeated_ = 0;
  repeating_ = true;
  repeatable_.reset();
  return due.empty() ? due : std::span<const DrawStep>(done_);
}

// Call it only after Due, as waiting steps would be lost. With done_ empty the next step differs
// at once, is drawn, and starts a list that is kept in full.
void DrawingJournal::Forget() {
  done_.clear();
  whole_ = true;
  repeatable_.reset();
  version_ = NextVersion();
}

void Draw(PixelStorage& storage, std::span<const DrawStep> steps) {
  if (steps.empty()) return;
  DeviceContext view(Kind::MemoryDC);  // no bitmap: its steps are done at once
  view.target = {storage.pixels.get(), storage.width, storage.height, storage.width};
  view.clip = {0, 0, storage.width, storage.height};
  view.ink = &storage.ink;
  for (const DrawStep& step : steps) {
    if (step.rop == 0)
      PaintArea(view, step.Where(), step.ink);
    else
      TransferRows(view, view, step.Where(), step.shiftX, step.shiftY, step.rop, step.ink.whereSet);
  }
}

void Settle(PixelStorage& storage) { Draw(storage, storage.journal.Due()); }

void Settle(const DeviceContext& dc) {
  if (dc.bitmap) Settle(dc.bitmap->storage);
}

void SettleForWriting(const DeviceContext& dc) {
  if (!dc.bitmap) return;
  Settle(dc.bitmap->storage);
  dc.bitmap->storage.journal.Forget();
}

}  // namespace kelvo::gdi::detail
