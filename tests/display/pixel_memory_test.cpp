#include "platform/display/pixel_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace kelvo::display {
namespace {

// Black at every pixel, every pixel writable, and a buffer of half a large page or more starting
// on one, so that the kernel can give it large pages.
TEST(AllocatePixels, GivesBlackPixelsThatALargeBufferKeepsOnLargePages) {
  constexpr std::size_t kLargePagePixels = (std::size_t{2} << 20) / sizeof(std::uint32_t);
  const std::size_t counts[] = {1,
                                64,
                                16383,
                                16384,
                                16385,
                                kLargePagePixels - 1,
                                kLargePagePixels,
                                kLargePagePixels + 1,
                                1920 * 1080,
                                3840 * 2160};
  for (const std::size_t count : counts) {
    PixelMemory pixels = AllocatePixels(count);
    ASSERT_NE(pixels, nullptr) << count;
    EXPECT_TRUE(std::all_of(pixels.get(), pixels.get() + count, [](std::uint32_t p) {
      return p == 0;
    })) << count;
    std::fill(pixels.get(), pixels.get() + count, 0xFFFFFFu);
    EXPECT_EQ(pixels[count - 1], 0xFFFFFFu) << count;
    if (count >= kLargePagePixels / 2) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pixels.get()) % (std::size_t{2} << 20), 0u)
          << count;
    }
  }
}

TEST(AllocatePixels, RefusesACountBeyondMemory) {
  for (const std::size_t count : {SIZE_MAX, SIZE_MAX / 8})
    EXPECT_EQ(AllocatePixels(count), nullptr);
}

}  // namespace
}  // namespace kelvo::display
