// A table of objects named by 16-bit handles. A handle is not reused until the other 65534 have
// been handed out, so a stale handle fails its look-up instead of reaching a newer object. The
// slots lie in pages of 256 that exist only while they hold an object: handed out in turn, the
// handles of a long run would otherwise leave every slot of the table made.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace kelvo {

template <class T>
class HandleTable {
 public:
  static constexpr std::size_t kCapacity = 0xFFFF;  // handle 0 is never valid

  // Takes ownership; returns 0 when the table is full or `object` is null.
  std::uint16_t Add(std::unique_ptr<T> object) {
    if (!object || count_ == kCapacity) return 0;
    do {
      next_ = next_ == kCapacity ? 1 : next_ + 1;
    } while (Find(static_cast<std::uint16_t>(next_)));
    std::unique_ptr<Page>& page = pages_[next_ / kPageSlots];
    if (!page) page = std::make_unique<Page>();
    page->slots[next_ % kPageSlots] = std::move(object);
    page->Use(next_ % kPageSlots, true);
    ++page->count;
    ++count_;
    return static_cast<std::uint16_t>(next_);
  }

  T* Find(std::uint16_t handle) const {
    const Page* page = pages_[handle / kPageSlots].get();
    return page ? page->slots[handle % kPageSlots].get() : nullptr;
  }

  // Gives the object back to the caller; null for an unknown handle.
  std::unique_ptr<T> Remove(std::uint16_t handle) {
    if (!Find(handle)) return nullptr;
    std::unique_ptr<Page>& page = pages_[handle / kPageSlots];
    std::unique_ptr<T> object = std::move(page->slots[handle % kPageSlots]);
    page->Use(handle % kPageSlots, false);
    if (--page->count == 0) page.reset();
    --count_;
    return object;
  }

  std::size_t Count() const { return count_; }
  // Pages that hold an object: the table's memory, besides its fixed index.
  std::size_t Pages() const {
    std::size_t made = 0;
    for (const auto& page : pages_) made += page != nullptr;
    return made;
  }

  // `visit` may add and remove objects: a page it empties is gone at once.
  template <class F>
  void ForEach(F&& visit) const {
    for (std::size_t p = 0; p < kPages; ++p) {
      for (std::size_t s = 0; pages_[p] && (s = pages_[p]->NextUsed(s)) < kPageSlots; ++s)
        visit(static_cast<std::uint16_t>(p * kPageSlots + s), *pages_[p]->slots[s]);
    }
  }

  void Clear() {
    for (auto& page : pages_) page.reset();
    count_ = 0;
    next_ = 0;
  }

 private:
  static constexpr std::size_t kPageSlots = 256;
  static constexpr std::size_t kPages = (kCapacity + 1) / kPageSlots;

  // A bit per slot tells the walk which slots hold an object, 64 at a time.
  struct Page {
    std::array<std::unique_ptr<T>, kPageSlots> slots;
    std::array<std::uint64_t, kPageSlots / 64> used{};
    std::size_t count = 0;

    void Use(std::size_t slot, bool held) {
      const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
      used[slot / 64] = held ? used[slot / 64] | bit : used[slot / 64] & ~bit;
    }
    // The first slot from `from` on that holds an object; kPageSlots when none does.
    std::size_t NextUsed(std::size_t from) const {
      for (std::size_t w = from / 64; w < used.size(); ++w) {
        const std::uint64_t bits =
            used[w] & (w == from / 64 ? ~std::uint64_t{0} << (from % 64) : ~std::uint64_t{0});
        if (bits != 0) return w * 64 + static_cast<std::size_t>(std::countr_zero(bits));
      }
      return kPageSlots;
    }
  };

  std::array<std::unique_ptr<Page>, kPages> pages_;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
};

}  // namespace kelvo
