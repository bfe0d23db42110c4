// Each 8-bit channel value as the exact step of every screen depth the SDL backend draws on, read
// back from the X server's own pixels.
#include <bit>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/sdl/sdl_display.h"
#include "tests/display/x_server.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kelvo::display {
namespace {

using testing::ScopedDisplayVariable;
using testing::XServer;
using Clock = std::chrono::steady_clock;

constexpr auto kPatience = std::chrono::seconds(30);

// SDL makes 15- and 16-bit pixels by dropping the low bits; the 30-bit image rounds to the
// nearest of its 1024 steps.
struct Steps {
  std::uint32_t value;  // 8 bits
  std::uint32_t five;
  std::uint32_t six;
  std::uint32_t ten;
};
constexpr Steps kSteps[] = {
    {0, 0, 0, 0},        {1, 0, 0, 4},        {127, 15, 31, 509},
    {128, 16, 32, 514},  {192, 24, 48, 770},  // the dialog's face
    {254, 31, 63, 1019}, {255, 31, 63, 1023},
};

std::uint32_t StepOf(const Steps& s, int bits) {
  switch (bits) {
    case 5: return s.five;
    case 6: return s.six;
    case 10: return s.ten;
    default: return s.value;
  }
}

struct Depth {
  int depth;
  int red, green, blue;  // the bits of each channel
};

void PrintTo(const Depth& d, std::ostream* out) { *out << d.depth << " bits"; }

class ChannelValues : public ::testing::TestWithParam<Depth> {};

// The channel's step moved to where the visual's mask keeps it.
std::uint32_t Placed(std::uint32_t step, unsigned long mask) {
  return step << std::countr_zero(mask);
}

TEST_P(ChannelValues, AreTheExactStepsOfTheScreen) {
  const Depth d = GetParam();
  XServer server = XServer::Private(320, 200, d.depth);
  ASSERT_TRUE(server.Running()) << "no " << d.depth << "-bit X server could be started";
  ScopedDisplayVariable variable(server.Name());
  std::string error;
  const std::unique_ptr<Display> screen = OpenSdlDisplay({}, error);
  ASSERT_TRUE(screen) << d.depth << "-bit screen refused: " << error;

  ::Display* x = XOpenDisplay(server.Name().c_str());
  ASSERT_NE(x, nullptr);
  const Visual* visual = DefaultVisual(x, DefaultScreen(x));
  ASSERT_EQ(std::popcount(visual->red_mask), d.red);
  ASSERT_EQ(std::popcount(visual->green_mask), d.green);
  ASSERT_EQ(std::popcount(visual->blue_mask), d.blue);

  // Each value as grey and as each channel alone.
  std::vector<std::uint32_t> drawn;
  std::vector<unsigned long> expected;
  for (const Steps& s : kSteps) {
    const std::uint32_t r = Placed(StepOf(s, d.red), visual->red_mask);
    const std::uint32_t g = Placed(StepOf(s, d.green), visual->green_mask);
    const std::uint32_t b = Placed(StepOf(s, d.blue), visual->blue_mask);
    const std::uint32_t v = s.value;
    drawn.insert(drawn.end(), {v << 16 | v << 8 | v, v << 16, v << 8, v});
    expected.insert(expected.end(), {r | g | b, r, g, b});
  }
  const int width = static_cast<int>(drawn.size());
  const Box frame{8, 8, width, 2};
  const SurfaceId id = screen->CreateSurface({frame, false, ""});
  ASSERT_NE(id, 0);
  const PixelBuffer p = screen->Pixels(id);
  ASSERT_EQ(p.width, width);
  for (int y = 0; y < p.height; ++y) std::copy(drawn.begin(), drawn.end(), p.pixels + y * p.stride);

  std::vector<unsigned long> read(drawn.size());
  const auto deadline = Clock::now() + kPatience;
  do {
    screen->Present(id, {0, 0, p.width, p.height});
    screen->Pixels(id);
    screen->WaitEvent(20);
    XImage* image = XGetImage(x, DefaultRootWindow(x), frame.x, frame.y,
                              static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    for (int i = 0; i < width; ++i) read[static_cast<std::size_t>(i)] = XGetPixel(image, i, 0);
    XDestroyImage(image);
  } while (read != expected && Clock::now() < deadline);
  XCloseDisplay(x);

  for (std::size_t i = 0; i < drawn.size(); ++i)
    EXPECT_EQ(read[i], expected[i]) << d.depth << "-bit screen: 0x" << std::hex << drawn[i]
                                    << " became 0x" << read[i] << ", not 0x" << expected[i];
}

INSTANTIATE_TEST_SUITE_P(Depths, ChannelValues,
                         ::testing::Values(Depth{15, 5, 5, 5}, Depth{16, 5, 6, 5},
                                           Depth{24, 8, 8, 8}, Depth{30, 10, 10, 10}),
                         [](const auto& info) {
                           return std::to_string(info.param.depth) + "Bits";
                         });

}  // namespace
}  // namespace kelvo::display
