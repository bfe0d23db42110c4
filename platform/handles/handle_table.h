// A table of objects named by 16-bit handles. A handle is not reused until the other 65534 have
// been handed out, so a stale handle fails its look-up instead of reaching a newer object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace kelvo {

template <class T>
class HandleTable {
 public:
  static constexpr std::size_t kCapacity = 0xFFFF;  // handle 0 is never valid

  // Takes ownership; returns 0 when the table is full or `object` is null.
  std::uint16_t Add(std::unique_ptr<T> object) {
    if (!object || count_ == kCapacity) return 0;
    for (;;) {
      next_ = next_ == kCapacity ? 1 : next_ + 1;
      if (next_ >= slots_.size()) slots_.resize(next_ + 1);  // grows to the highest handle given
      if (!slots_[next_]) break;
    }
    slots_[next_] = std::move(object);
    ++count_;
    return static_cast<std::uint16_t>(next_);
  }

  T* Find(std::uint16_t handle) const {
    return handle < slots_.size() ? slots_[handle].get() : nullptr;
  }

  // Gives the object back to the caller; null for an unknown handle.
  std::unique_ptr<T> Remove(std::uint16_t handle) {
    if (!Find(handle)) return nullptr;
    --count_;
    return std::move(slots_[handle]);
  }

  std::size_t Count() const { return count_; }

  template <class F>
  void ForEach(F&& visit) const {
    for (std::size_t h = 1; h < slots_.size(); ++h)
      if (slots_[h]) visit(static_cast<std::uint16_t>(h), *slots_[h]);
  }

  void Clear() {
    slots_.clear();
    count_ = 0;
    next_ = 0;
  }

 private:
  std::vector<std::unique_ptr<T>> slots_;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
};

}  // namespace kelvo
