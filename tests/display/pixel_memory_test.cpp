#include "platform/display/pixel_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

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

// The flags of the kernel's mapping that holds `at` (smaps' VmFlags line).
std::string MappingFlags(const void* at) {
  std::ifstream smaps("/proc/self/smaps");
  const auto address = reinterpret_cast<std::uintptr_t>(at);
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    std::uintptr_t from = 0, to = 0;
    if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR, &from, &to) == 2)  // a mapping's head
      inside = from <= address && address < to;
    else if (inside && line.rfind("VmFlags:", 0) == 0)
      return line;
  }
  return {};
}

bool AsksForLargePages(const void* at) { return MappingFlags(at).find(" hg") != std::string::npos; }

// Small pages while the first pictures are drawn, since a large page costs its whole at the first
// touch; large ones asked for after, and only under a buffer that starts on one.
TEST(AllocatePixels, AsksForLargePagesOnlyWhenTold) {
  PixelMemory large = AllocatePixels(1920 * 1080);
  ASSERT_NE(large, nullptr);
  large[0] = 1;
  EXPECT_FALSE(AsksForLargePages(large.get()));
  AskForLargePages(large);
  EXPECT_TRUE(AsksForLargePages(large.get())) << MappingFlags(large.get());

  PixelMemory small = AllocatePixels(64 * 1024);
  ASSERT_NE(small, nullptr);
  AskForLargePages(small);
  EXPECT_FALSE(AsksForLargePages(small.get())) << MappingFlags(small.get());
}

TEST(AllocatePixels, RefusesACountBeyondMemory) {
  for (const std::size_t count : {SIZE_MAX, SIZE_MAX / 8})
    EXPECT_EQ(AllocatePixels(count), nullptr);
}

}  // namespace
}  // namespace kelvo::display
