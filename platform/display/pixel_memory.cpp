#include "platform/display/pixel_memory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace kelvo::display {

namespace {

constexpr std::size_t kHeapBytes = std::size_t{64} << 10;  // below this, from the heap
constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// `bytes` of zero pages starting on a multiple of `align` (a power of two; 0: anywhere): a
// mapping made longer by `align`, and what lies before and after that part given back.
void* Map(std::size_t bytes, std::size_t align) {
  void* mapped =
      mmap(nullptr, bytes + align, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  if (align == 0) return mapped;
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = RoundUp(start, align);
  if (aligned > start) munmap(mapped, aligned - start);
  if (start + align > aligned)
    munmap(reinterpret_cast<void*>(aligned + bytes), start + align - aligned);
  return reinterpret_cast<void*>(aligned);
}

}  // namespace

void ReleasePixels::operator()(std::uint32_t* pixels) const {
  if (mapped == 0)
    std::free(pixels);
  else
    munmap(pixels, mapped);
}

PixelMemory AllocatePixels(std::size_t count) {
  if (count > (SIZE_MAX - 2 * kLargePage) / sizeof(std::uint32_t)) return {};
  const std::size_t bytes = count * sizeof(std::uint32_t);
  if (bytes < kHeapBytes)
    return PixelMemory(static_cast<std::uint32_t*>(std::calloc(count, sizeof(std::uint32_t))));
  const bool large = bytes >= kLargePage / 2;  // 640 x 480 too, on one large page
  const std::size_t mapped = RoundUp(bytes, large ? kLargePage : kHeapBytes);
  void* memory = Map(mapped, large ? kLargePage : 0);
  if (!memory) return {};
  return PixelMemory(static_cast<std::uint32_t*>(memory), {mapped});
}

void AskForLargePages(const PixelMemory& pixels) {
  const std::size_t mapped = pixels.get_deleter().mapped;
  // A wish: the kernel may still keep small pages.
  if (pixels && mapped >= kLargePage) madvise(pixels.get(), mapped, MADV_HUGEPAGE);
}

}  // namespace kelvo::display
