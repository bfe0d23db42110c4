#include <limits>
#include <set>
#include <string>
#include <string_view>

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

// Upright and nearly flat, the rows stand a pixel or two apart, so discs cover the dots of
// neighbouring rows. In storage order a dark cell sets grey and a lit one ORs its disc over what
// is there: a dot under a later disc's middle shows grey ORed with yellow. The model follows each
// dot's pixel through the cells drawn after it; pixels that a disc's rim reaches are left out.
TEST_F(TimeDisplay, LaterDiscsOrOverEarlierDots) {
  Store("3", "80", "0");
  TDotTimeWindow& w = Start();
  Frame();
  const dottime::Int16 tilt = dottime::TiltFactor(w.Angle);
  auto at = [&](int row, int column) {
    const dottime::TOffset o = dottime::Project(row, column, {100, 0}, tilt);
    return std::pair{w.XPos + o.u, 240 + o.w};
  };
  auto lit = [&](int row, int column) {
    return w.DotGrid[static_cast<std::size_t>(row * 40 + column)] != 0;
  };
  int ored = 0;
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 40; ++column) {
      if (lit(row, column)) continue;
      const auto [x, y] = at(row, column);
      std::uint32_t colour = kDarkGrey;
      bool known = true;
      for (int later = row * 40 + column + 1; later < 400 && known; ++later) {
        const auto [cx, cy] = at(later / 40, later % 40);
        const int dx = x - cx + 4, dy = y - cy + 4;  // within the disc's 8 x 8 square
        if (!lit(later / 40, later % 40)) {
          if (dx == 4 && dy == 4) colour = kDarkGrey;
        } else if (dx >= 2 && dx <= 5 && dy >= 2 && dy <= 5) {
          colour |= kSpriteYellow;
        } else if (dx >= 0 && dx < 8 && dy >= 0 && dy < 8) {
          known = false;
        }
      }
      if (!known) continue;
      ored += colour == (kSpriteYellow | kDarkGrey);
      EXPECT_EQ(Pixel(x, y), colour) << "row " << row << ", column " << column;
    }
  EXPECT_GT(ored, 0) << "no dot lies under a later disc";
}

// Turned and flat, the discs of neighbouring rows overlap: a disc's rim over another's fill is
// their OR, and no disc's black corner hides what was drawn before it.
TEST_F(TimeDisplay, OverlappingDiscsOrTheirColours) {
  Store("3", "90", "5");
  Start();
  Frames(7);
  int rimOverFill = 0;
  int yellow = 0;
  for (int x = 0; x < 640; ++x)
    for (int y = 236; y < 244; ++y) {
      rimOverFill += Pixel(x, y) == (kSpriteYellow | kSpriteGrey);
      yellow += Pixel(x, y) == kSpriteYellow;
    }
  EXPECT_GT(rimOverFill, 0);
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
    ASSERT_EQ(LatestBand(), (kelvo::display::Box{90, 540 - 164, 460, 328}));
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
  EXPECT_EQ(w.XPos, 323) << "the first frame moves by the stored speed and turns after";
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
  EXPECT_EQ(LatestBand(), (kelvo::display::Box{87, 240 - 185, 472, 370}));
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

// The drawing layer hands a new bitmap reused storage as it is: the frame clears what it uses.
// Here the storage the next frame takes is white all over; the band shows only black and the
// readout, and the discs, ORed from the sprite's corner, bring none of the white along.
TEST_F(TimeDisplay, AFrameOnUsedStorageShowsNothingOfWhatItHeld) {
  Start();
  Frames(3);
  HDC screenDC = GetDC(window->HWindow);
  HDC dc = CreateCompatibleDC(screenDC);
  HBITMAP used = CreateCompatibleBitmap(screenDC, 640, 480);
  const HGDIOBJ previous = SelectObject(dc, used);
  const RECT all{0, 0, 640, 480};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SelectObject(dc, previous);
  DeleteObject(used);
  DeleteDC(dc);
  ReleaseDC(window->HWindow, screenDC);

  Frame();
  const kelvo::display::Box band = LatestBand();
  const std::set<std::uint32_t> readout = {kBlack,
                                           kDarkGrey,
                                           kSpriteYellow,
                                           kSpriteGrey,
                                           kSpriteYellow | kDarkGrey,
                                           kSpriteGrey | kDarkGrey,
                                           kSpriteYellow | kSpriteGrey};
  int shown = 0;
  for (int y = band.y; y < band.y + band.height; ++y)
    for (int x = band.x; x < band.x + band.width; ++x) {
      ASSERT_TRUE(readout.count(Pixel(x, y)))
          << "(" << x << ", " << y << ") is " << std::hex << Pixel(x, y);
      shown += Pixel(x, y) == kSpriteYellow;
    }
  EXPECT_GT(shown, 106 * 8);
}

struct Extreme {
  int width, height;
  const char* moveSpeed;
  const char* angle;
  const char* rotateSpeed;
};

// For example Screen1x1MoveSpeedMinus1Angle150RotateSpeed32767.
void PrintTo(const Extreme& e, std::ostream* os) {
  auto number = [](std::string_view v) {
    return v[0] == '-' ? "Minus" + std::string(v.substr(1)) : std::string(v);
  };
  *os << "Screen" << e.width << "x" << e.height << "MoveSpeed" << number(e.moveSpeed) << "Angle"
      << number(e.angle) << "RotateSpeed" << number(e.rotateSpeed);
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
  const kelvo::gdi::test::LiveCounts live = kelvo::gdi::test::Live();
  for (int frame = 0; frame < 3; ++frame) {
    screen.ForgetPresented();
    Frame();
    for (const kelvo::display::Box& b : screen.Presented()) {
      EXPECT_GE(b.x, 0);
      EXPECT_GE(b.y, 0);
      EXPECT_LE(b.x + b.width, e.width);
      EXPECT_LE(b.y + b.height, e.height);
    }
  }
  EXPECT_EQ(kelvo::gdi::test::Live(), live);
}

std::vector<Extreme> ExtremeCases() {
  std::vector<Extreme> cases;
  for (auto [w, h] : {std::pair{1, 1}, std::pair{7680, 4320}})
    for (const char* move : {"-32768", "32767", "-1"})
      for (const char* angle : {"-32768", "32767", "150"})
        for (const char* rotate : {"-32768", "32767"}) cases.push_back({w, h, move, angle, rotate});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Range, ExtremeSettings, ::testing::ValuesIn(ExtremeCases()),
                         ::testing::PrintToStringParamName());

}  // namespace
