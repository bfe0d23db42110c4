#include "platform/gdi/bitmap_pool.h"

#include <new>

namespace gdi::detail {

BitmapPool::BitmapPool() { kept_.reserve(kMaxKept + 1); }

PixelStorage BitmapPool::Take(std::size_t count) {
  for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
    if (it->count != count) continue;
    PixelStorage found = std::move(*it);
    kept_.erase(std::next(it).base());
    keptBytes_ -= count * sizeof(std::uint32_t);
    return found;
  }
  PixelStorage fresh{std::unique_ptr<std::uint32_t[]>(new (std::nothrow) std::uint32_t[count]()),
                     count};
  if (!fresh.pixels) return {};
  ++fresh_;
  return fresh;
}

void BitmapPool::Give(PixelStorage storage) {
  if (!storage.pixels) return;
  keptBytes_ += storage.count * sizeof(std::uint32_t);
  kept_.push_back(std::move(storage));
  while (kept_.size() > 1 && (kept_.size() > kMaxKept || keptBytes_ > kKeptBytes)) {
    keptBytes_ -= kept_.front().count * sizeof(std::uint32_t);
    kept_.erase(kept_.begin());
  }
}

void BitmapPool::Clear() {
  kept_.clear();
  keptBytes_ = 0;
  fresh_ = 0;
}

}  // namespace gdi::detail
