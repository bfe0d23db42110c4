// Any settings of the 16-bit range on any screen from 1 x 1 to 7680 x 4320: every frame runs
// (the sanitizer build watches its memory and its arithmetic), presents only inside the screen,
// changes only the members it is meant to and gives back every drawing object it made.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "tests/profile/profile_sandbox.h"
#include "tests/timedisplay/case_report.h"
#include "tests/timedisplay/random_saver_cases.h"
#include "timedisplay/frame_constants.h"

namespace {

bool Lit(const kelvo::display::PixelBuffer& pixels, int x, int y) {
  return (pixels.pixels[y * pixels.stride + x] & 0xFFFFFF) != 0;
}

constexpr int kCases = 400;
constexpr int kMostFramesPerCase = 12;

// Lit pixels of the screen outside the band that the latest frame copied and outside the
// sprite's corner, which keeps whatever a band once brought there.
int LitOutsideBand(kelvo::display::HeadlessDisplay& screen, const TDotTimeWindow& w) {
  const std::optional<kelvo::display::Box> band =
      BandOnScreen(w, screen.ScreenWidth(), screen.ScreenHeight());
  const kelvo::display::Box inside = band.value_or(kelvo::display::Box{});
  const kelvo::display::PixelBuffer pixels = screen.Pixels(1);
  int lit = 0;
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x) {
      const bool inBand = x >= inside.x && x < inside.x + inside.width && y >= inside.y &&
                          y < inside.y + inside.height;
      const bool inCorner = x < dottime::kSpriteSize && y < dottime::kSpriteSize;
      if (!inBand && !inCorner && Lit(pixels, x, y)) ++lit;
    }
  return lit;
}

// The turning centre is column 0 of a glyph, always a dark dot: grey, or brighter where a
// disc drawn after it reaches over it.
bool CentreShown(kelvo::display::HeadlessDisplay& screen, const TDotTimeWindow& w) {
  const int x = w.XPos;
  const int y = w.ScreenHeight / 2;
  const kelvo::display::PixelBuffer pixels = screen.Pixels(1);
  return x < 0 || x >= pixels.width || Lit(pixels, x, y);
}

TEST(FrameProperty, AnySettingsOnAnyScreen) {
  const std::uint64_t seed = CaseSeed();
  RandomSaverCases random(seed);
  kelvo::testing::ProfileSandbox profile;
  const kelvo::gdi::test::LiveCounts idle = kelvo::gdi::test::Live();
  for (int c = 0; c < kCases; ++c) {
    const int width = random.Side(kLargestScreenWidth);
    const int height = random.Side(kLargestScreenHeight);
    const TFrameSettings settings = random.Settings();
    const int frames = random.Between(1, kMostFramesPerCase);
    random.FixClockAnywhere();
    std::ostringstream name;
    name << "KELVO_SEED=" << seed << ", case " << c << ": " << width << " x " << height << ", "
         << settings << ", " << frames << " frames";
    SCOPED_TRACE(name.str());
    CaseReport::Name(name.str());
    {
      HeadlessSaver saver(width, height);
      TDotTimeWindow* w = saver.Show(settings);
      ASSERT_NE(w, nullptr);
      const kelvo::gdi::test::LiveCounts shown = kelvo::gdi::test::Live();
      for (int frame = 1; frame <= frames; ++frame) {
        const TSaverState was = TSaverState::Of(*w);
        saver.screen.ForgetPresented();
        saver.Frame();
        ASSERT_EQ(BrokenByFrame(was, TSaverState::Of(*w)), "") << "frame " << frame;
        ASSERT_EQ(WrongPresent(*w, saver.screen), "") << "frame " << frame;
      }
      ASSERT_EQ(kelvo::gdi::test::Live(), shown);
      // Wider drifts wrap, and a wrapped band need not cover the readout before it.
      if (std::abs(w->MoveSpeed) <= kUnwrappedMoveSpeed) {
        ASSERT_EQ(LitOutsideBand(saver.screen, *w), 0);
        ASSERT_TRUE(CentreShown(saver.screen, *w));
      }
    }
    ASSERT_EQ(kelvo::gdi::test::Live(), idle);
  }
  kelvo::crt::test::UseSystemClock();
}

}  // namespace
