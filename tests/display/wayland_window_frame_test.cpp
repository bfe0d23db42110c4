// The frame a Wayland window draws itself: a dark blue caption with a white title while the window
// has the keyboard, grey with a light grey title while it has not, on the dialog's grey border,
// and the inside left alone.
#include "platform/display/wayland/window_frame.h"

#include <vector>

#include <gtest/gtest.h>

namespace kelvo::display::wayland {
namespace {

// Text takes MissingFont's room; what is drawn is only noted.
class NotingFont final : public FontRenderer {
 public:
  bool Available() override { return true; }
  std::string WhyUnavailable() const override { return {}; }
  FontMetrics Metrics() override { return MissingFont::kMetrics; }
  int TextWidth(std::string_view text) override { return none_.TextWidth(text); }
  void Draw(const PixelBuffer&, const Box&, int, int, std::string_view text,
            std::uint32_t rgb) override {
    drawn = std::string(text);
    colour = rgb;
  }

  std::string drawn;
  std::uint32_t colour = 0x123456;

 private:
  MissingFont none_;
};

struct FrameCase {
  bool active;
  std::uint32_t caption;
  std::uint32_t title;
};

class Frame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(Frame, ShowsWhetherTheWindowHasTheKeyboard) {
  constexpr int kWidth = 200, kHeight = 120;
  constexpr std::uint32_t kInside = 0x00FF00;
  std::vector<std::uint32_t> pixels(kWidth * kHeight, kInside);
  const PixelBuffer picture{pixels.data(), kWidth, kHeight, kWidth};
  NotingFont font;
  const FrameInsets in = FrameInsetsOf(font);
  DrawFrame(picture, font, "Kelvo Setting", GetParam().active);
  const auto at = [&](int x, int y) { return pixels[y * kWidth + x]; };
  EXPECT_EQ(at(kWidth / 2, in.top / 2), GetParam().caption) << "the caption";
  EXPECT_EQ(font.drawn, "Kelvo Setting");
  EXPECT_EQ(font.colour, GetParam().title) << "the title";
  EXPECT_EQ(at(0, 0), 0x000000u) << "the edge";
  EXPECT_EQ(at(2, kHeight / 2), 0xC0C0C0u) << "the border";
  EXPECT_EQ(at(kWidth - 3, kHeight - 3), 0xC0C0C0u) << "the border";
  for (int y = in.top; y < kHeight - in.bottom; ++y)
    for (int x = in.left; x < kWidth - in.right; ++x)
      ASSERT_EQ(at(x, y), kInside) << "the inside at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(States, Frame,
                         ::testing::Values(FrameCase{true, 0x000080, 0xFFFFFF},
                                           FrameCase{false, 0x808080, 0xC0C0C0}),
                         [](const auto& info) {
                           return info.param.active ? "WithTheKeyboard" : "WithoutIt";
                         });

}  // namespace
}  // namespace kelvo::display::wayland
