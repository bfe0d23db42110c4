/*
 * Recycles pixel storage: Take searches from the newest block and moves a match out, Give appends
 * and trims from the oldest.
 */
#include "platform/gdi/bitmap_pool.h"

namespace kelvo::gdi::detail {

// Give appends before it trims, so one block over the limit needs room too.
BitmapPool::BitmapPool() { kept_.reserve(kMaxKept + 1); }

PixelStorage BitmapPool::Take(int width, int height) {
  for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
    if (it->width != width || it->height != height) continue;
    PixelStorage found = std::move(*it);
    // A reverse iterator's base lies one element past it; the next one's base is the match itself.
    kept_.erase(std::next(it).base());
    keptBytes_ -= found.Bytes();
    // Taken again: its first picture is out, and it is worth large pages from now on.
    if (!found.reused) display::AskForLargePages(found.pixels);
    found.reused = true;
    return found;
  }
  PixelStorage fresh;
  fresh.pixels = display::AllocatePixels(std::size_t(width) * std::size_t(height));
  if (!fresh.pixels) return {};
  fresh.width = width;
  fresh.height = height;
  fresh.ink = InkMap(width, height);
  ++fresh_;
  return fresh;
}

void BitmapPool::Give(PixelStorage storage) {
  if (!storage.pixels) return;
  keptBytes_ += storage.Bytes();
  kept_.push_back(std::move(storage));
  // A lone 5000 x 4000 block, 80,000,000 bytes against a budget of 67,108,864, stays.
  while (kept_.size() > 1 && (kept_.size() > kMaxKept || keptBytes_ > kKeptBytes)) {
    keptBytes_ -= kept_.front().Bytes();
    kept_.erase(kept_.begin());
  }
}

void BitmapPool::Clear() {
  kept_.clear();
  keptBytes_ = 0;
  fresh_ = 0;
}

}  // namespace kelvo::gdi::detail
