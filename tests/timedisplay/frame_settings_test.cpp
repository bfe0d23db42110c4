#include <limits>
#include <set>
#include <string>

#include "tests/timedisplay/time_display_fixture.h"

namespace {

TEST_F(TimeDisplay, RotateSpeedZeroKeepsTheReadoutUpright) {
  Store("3", "40", "0");
  TDotTimeWindow& w = Start();
  Frames(2);
  EXPECT_EQ(w.TurnAngle, 0.0);
  EXPECT_EQ(Pixel(326 - 200, 240 - 38), kDarkGrey);  // row 0, column 0
  EXPECT_EQ(Pixel(326 + 190, 240 + 30), kDarkGrey);  // row 9, column 39
}

// Flat: every dot on the middle row, its disc 4 rows up to 3 rows down; the band 10 rows tall.
TEST_F(TimeDisplay, AngleNinetyDrawsAFlatLineOfDots) {
  Store("3", "90", "5");
  Start();
  for (int frame = 0; frame < 40; ++frame) {
    screen.ForgetPresented();
    Frame();
    ASSERT_EQ(LatestBand().y, 235);
    ASSERT_EQ(LatestBand().height, 10);
    ASSERT_EQ(WrongShow(LatestBand()), "");
    ASSERT_EQ(LitOutside({0, 236, 640, 8}), 0) << frame;
  }
  int yellow = 0;
  for (int x = 0; x < 640; ++x) yellow += Pixel(x, 240) == kSpriteYellow;
  EXPECT_GT(yellow, 0);
}

class WideScreen : public TimeDisplay {
 protected:
  WideScreen() : TimeDisplay(1920, 1080) {}
};

// Left of the centre on screens wider than 640, and never bouncing.
TEST_F(WideScreen, MoveSpeedZeroStaysAt320) {
  Store("0", "40", "5");
  TDotTimeWindow& w = Start();
  for (int frame = 0; frame < 200; ++frame) {
    screen.ForgetPresented();
    Frame();
    ASSERT_EQ(w.XPos, 320);
    ASSERT_EQ(w.MoveSpeed, 0);
    ASSERT_EQ(LatestBand(), (display::Box{90, 540 - 164, 460, 328}));
    ASSERT_EQ(WrongShow(LatestBand()), "");
  }
  EXPECT_EQ(LitOutside(LatestBand()), 0);
}

TEST_F(TimeDisplay, NegativeMoveSpeedBouncesFirstAtTheLeftMargin) {
  Store("-3", "40", "5");
  TDotTimeWindow& w = Start();
  Frames(36);
  EXPECT_EQ(w.XPos, 212);
  EXPECT_EQ(w.MoveSpeed, -3);
  Frame();
  EXPECT_EQ(w.XPos, 209);
  EXPECT_EQ(w.MoveSpeed, 3);
  Frames(74);
  EXPECT_EQ(w.XPos, 431);
  EXPECT_EQ(w.MoveSpeed, -3);
}

class NarrowScreen : public TimeDisplay {
 protected:
  NarrowScreen() : TimeDisplay(400, 300) {}
};

// Below 420 pixels both margins overlap: the readout turns at once and then stays about 210.
TEST_F(NarrowScreen, BouncesBetweenOverlappingMargins) {
  TDotTimeWindow& w = Start();
  Frame();
  EXPECT_EQ(w.MoveSpeed, -3);
  std::set<int> settled;
  for (int frame = 0; frame < 200; ++frame) {
    screen.ForgetPresented();
    Frame();
    if (frame >= 100) settled.insert(w.XPos);
    ASSERT_EQ(WrongShow(LatestBand()), "");
  }
  EXPECT_EQ(settled, (std::set<int>{209, 212}));
  EXPECT_EQ(LitOutside(LatestBand()), 0);
}

// A negative tilt factor mirrors the readout top to bottom; the clearing rectangle and the
// band take |b|, so the whole readout is erased and shown and no trail is left.
TEST_F(TimeDisplay, NegativeTiltDrawsTheReadoutMirroredWithoutTrail) {
  Store("3", "150", "5");
  TDotTimeWindow& w = Start();
  Frame();
  EXPECT_EQ(Pixel(121, 268), kDarkGrey);  // row 0, column 0, now below the middle
  EXPECT_EQ(Pixel(514, 220), kDarkGrey);  // row 9, column 39, now above it
  EXPECT_EQ(LatestBand(), (display::Box{87, 240 - 185, 472, 370}));
  EXPECT_EQ(WrongShow(LatestBand()), "");
  for (int frame = 0; frame < 200; ++frame) {
    Frame();
    ASSERT_EQ(LitOutside(LatestBand()), 0) << frame;
  }
  EXPECT_LT(w.XPos, 431);
}

class LowScreen : public TimeDisplay {
 protected:
  LowScreen() : TimeDisplay(640, 400) {}
};

// Upright, near the left margin, on a screen under 430 pixels tall: the band reaches the
// top-left corner, where the off-screen bitmap holds the sprite.
TEST_F(LowScreen, TheSpriteShowsInTheTopLeftCorner) {
  Store("-3", "0", "5");
  Start();
  Frame();
  EXPECT_EQ(Pixel(3, 3), kBlack);
  Frames(30);
  ASSERT_LE(LatestBand().x, 0);
  ASSERT_LE(LatestBand().y, 0);
  EXPECT_EQ(Pixel(3, 3), kSpriteYellow);
  EXPECT_EQ(Pixel(4, 4), kSpriteYellow);
  EXPECT_EQ(Pixel(0, 0), kBlack);
  int outline = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) outline += Pixel(x, y) == kSpriteGrey;
  EXPECT_GT(outline, 0);
}

struct Extreme {
  int width, height;
  const char* moveSpeed;
  const char* angle;
  const char* rotateSpeed;
};

void PrintTo(const Extreme& e, std::ostream* os) {
  *os << e.width << " x " << e.height << ", MoveSpeed " << e.moveSpeed << ", Angle " << e.angle
      << ", RotateSpeed " << e.rotateSpeed;
}

class ExtremeSettings : public TimeDisplay, public ::testing::WithParamInterface<Extreme> {
 protected:
  ExtremeSettings() : TimeDisplay(GetParam().width, GetParam().height) {}
};

// Any 16-bit setting on any screen from 1 x 1 to 7680 x 4320: the frames run, stay inside the
// screen and give back what they made (the sanitizers watch the arithmetic).
TEST_P(ExtremeSettings, FramesRunAndReleaseEverything) {
  const Extreme& e = GetParam();
  Store(e.moveSpeed, e.angle, e.rotateSpeed);
  Start();
  const gdi::test::LiveCounts live = gdi::test::Live();
  for (int frame = 0; frame < 3; ++frame) {
    screen.ForgetPresented();
    Frame();
    for (const display::Box& b : screen.Presented()) {
      EXPECT_GE(b.x, 0);
      EXPECT_GE(b.y, 0);
      EXPECT_LE(b.x + b.width, e.width);
      EXPECT_LE(b.y + b.height, e.height);
    }
  }
  EXPECT_EQ(gdi::test::Live(), live);
}

std::vector<Extreme> ExtremeCases() {
  std::vector<Extreme> cases;
  for (auto [w, h] : {std::pair{1, 1}, std::pair{7680, 4320}})
    for (const char* move : {"-32768", "32767", "-1"})
      for (const char* angle : {"-32768", "32767", "150"})
        for (const char* rotate : {"-32768", "32767"}) cases.push_back({w, h, move, angle, rotate});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Range, ExtremeSettings, ::testing::ValuesIn(ExtremeCases()));

}  // namespace
