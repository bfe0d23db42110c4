// A table of objects named by 16-bit handles. A handle is not reused until the other 65534 have
// been handed out, so a stale handle fails its look-up instead of reaching a newer object. The
// slots lie in pages of 256 that exist only while they hold an object: handed out in turn, the
// handles of a long run would otherwise leave every slot of the table made.
#pragma once

#include <array>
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
      for (std::size_t s = 0; pages_[p] && s < kPageSlots; ++s)
        if (T* object = pages_[p]->slots[s].get())
          visit(static_cast<std::uint16_t>(p * kPageSlots + s), *object);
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

  struct Page {
    std::array<std::unique_ptr<T>, kPageSlots> slots;
    std::size_t count = 0;
  };

  std::array<std::unique_ptr<Page>, kPages> pages_;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
};

}  // namespace kelvo
