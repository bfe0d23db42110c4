/*
 * Runs the clock window frame by frame on a 640 by 480 headless screen and checks its members, its
 * pixels, the areas it presents and the drawing objects it holds. A test that needs other settings
 * stores them before Start, which creates the window that reads them; Frame then advances it by
 * one step. The clock is fixed, so the time shown changes only when a test sets it. What was
 * presented adds up until ForgetPresented, so tests call that just before the frames they judge.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include "tests/timedisplay/time_display_fixture.h"
#include "timedisplay/dot_time_window.h"

namespace {

int Lit(const dottime::TDotGrid& grid) { return std::accumulate(grid.begin(), grid.end(), 0); }

TEST_F(TimeDisplay, ConstructionReadsTheScreenAndTheSaverDefaults) {
  TDotTimeWindow& w = Start();
  EXPECT_EQ(w.ScreenWidth, 640);
  EXPECT_EQ(w.ScreenHeight, 480);
  EXPECT_EQ(w.RotateSpeed, 5);
  EXPECT_EQ(w.MoveSpeed, 3);
  EXPECT_EQ(w.Angle, 40);
  EXPECT_EQ(w.XPos, 320);
  EXPECT_EQ(w.TurnAngle, 0.0);
  EXPECT_EQ(Lit(w.DotGrid), 0);
}

TEST_F(TimeDisplay, StoredSettingsAreTakenUnclamped) {
  // The arguments are the move speed, the tilt angle and the rotate speed. 70000 does not fit in
  // 16 bits and wraps to 4464.
  Store("25", "-7", "70000");
  TDotTimeWindow& w = Start();
  EXPECT_EQ(w.MoveSpeed, 25);
  EXPECT_EQ(w.Angle, -7);
  EXPECT_EQ(w.RotateSpeed, 70000 - 65536);
}

TEST_F(TimeDisplay, RegistersItsClassWithABlackBackground) {
  Start();
  WNDCLASS wc;
  // The test has to stop here on failure, because wc would be read without having been filled in.
  ASSERT_TRUE(GetClassInfo(instance, dottime::kSaverWindowName, &wc));
  EXPECT_EQ(wc.hbrBackground, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(wc.style, CS_HREDRAW | CS_VREDRAW | CS_SAVEBITS);
  EXPECT_EQ(wc.hIcon, nullptr);
}

TEST_F(TimeDisplay, FirstFrameOfTheDefaultsAtTwelveThirtyFourFiftySix) {
  TDotTimeWindow& w = Start();
  Frame();
  EXPECT_EQ(w.XPos, 323);
  EXPECT_EQ(w.TurnAngle, 5 * 3.1416 / 180);
  EXPECT_EQ(w.TimeValue, kTwelveThirtyFourFiftySix);
  ASSERT_NE(w.LocalTime, nullptr);
  EXPECT_EQ(Lit(w.DotGrid), 106);
  // The two corner cells lie at (-202, -25) and (191, 18) from the centre (323, 240), so the first
  // is at 323 - 202 = 121 and 240 - 25 = 215.
  EXPECT_EQ(Pixel(121, 215), kDarkGrey);  // row 0, column 0
  EXPECT_EQ(Pixel(514, 258), kDarkGrey);  // row 9, column 39
  EXPECT_EQ(LatestBand(), (kelvo::display::Box{87, 76, 472, 328}));
  EXPECT_EQ(WrongShow(LatestBand()), "");
}

// Kept at full width: cut to 32 bits the value would name another time of day after 2038.
TEST_F(TimeDisplay, KeepsTheWholeCalendarTime) {
  // The low 32 bits of this value are all 0, which would stand for midnight instead of 06:28:16.
  const std::time_t after2038 = std::time_t{1} << 32;
  kelvo::crt::test::FixClock(after2038, 6, 28, 16);
  TDotTimeWindow& w = Start();
  Frame();
  EXPECT_EQ(w.TimeValue, after2038);
}

TEST_F(TimeDisplay, DriftsInACycleOf148FramesBetween209And431) {
  TDotTimeWindow& w = Start();
  std::vector<int> xs;
  std::vector<int> speeds;
  for (int frame = 1; frame <= 185; ++frame) {
    Frame();
    xs.push_back(w.XPos);
    speeds.push_back(w.MoveSpeed);
  }
  // 320 + 37 x 3 = 431 is the first position past 430, so the speed turns in frame 37, at index
  // 36. The next 74 frames lead to 431 - 222 = 209, the first position below 210, and 74 more lead
  // back to 431.
  EXPECT_EQ(xs[36], 431);
  EXPECT_EQ(speeds[35], 3);
  EXPECT_EQ(speeds[36], -3);
  EXPECT_EQ(xs[110], 209);
  EXPECT_EQ(speeds[110], 3);
  EXPECT_EQ(xs[184], 431);
  EXPECT_EQ(speeds[184], -3);
  EXPECT_EQ(*std::min_element(xs.begin(), xs.end()), 209);
  EXPECT_EQ(*std::max_element(xs.begin(), xs.end()), 431);
}

// Each yield presents what changed in the band of the latest frame and nothing else; the rest
// of the screen stays black, so the band alone erased the previous readout.
TEST_F(TimeDisplay, PresentsOnlyTheBandAndLeavesNoTrail) {
  Start();
  // 160 frames cover the whole drift cycle of 148, so both turns are included.
  for (int frame = 1; frame <= 160; ++frame) {
    screen.ForgetPresented();
    Frame();
    ASSERT_FALSE(screen.Presented().empty()) << frame;
    ASSERT_EQ(WrongShow(LatestBand()), "") << frame;
    ASSERT_EQ(LitOutside(LatestBand()), 0) << frame;
  }
}

// A still clock draws the same pixels until the second changes: those frames present nothing,
// and the next second presents only the dots that changed, inside the band.
TEST_F(TimeDisplay, AStillClockPresentsOnlyANewSecond) {
  // With no drift and no rotation, only the clock can change the picture.
  Store("0", "40", "0");
  Start();
  Frame();
  screen.ForgetPresented();
  Frames(3);
  EXPECT_TRUE(screen.Presented().empty());

  kelvo::crt::test::FixClock(kTwelveThirtyFourFiftySix + 1, 12, 34, 57);
  Frame();
  ASSERT_EQ(screen.Presented().size(), 1u);
  EXPECT_EQ(WrongShow(LatestBand()), "");
  const kelvo::display::Box shown = screen.Presented()[0];
  // Only the last digit changes, from 6 to 7, so the presented box has to stay under a quarter of
  // the band.
  EXPECT_LT(shown.width * shown.height, LatestBand().width * LatestBand().height / 4);
  screen.ForgetPresented();
  Frames(3);
  EXPECT_TRUE(screen.Presented().empty());
}

TEST_F(TimeDisplay, DrawsGreyDotsAndYellowDiscsInTheBand) {
  Start();
  Frames(3);
  const kelvo::display::Box band = LatestBand();
  int grey = 0;
  int yellow = 0;
  for (int y = band.y; y < band.y + band.height; ++y)
    for (int x = band.x; x < band.x + band.width; ++x) {
      grey += Pixel(x, y) == kDarkGrey;
      yellow += Pixel(x, y) == kSpriteYellow;
    }
  EXPECT_GT(grey, 200);  // 294 dark cells, a few covered by discs
  // This asks for more than 8 visible pixels, on average, for each of the 106 lit dots.
  EXPECT_GT(yellow, 106 * 8);
}

TEST_F(TimeDisplay, GivesBackEveryDrawingObjectInEveryFrame) {
  Start();
  Frame();
  // The baseline is taken after one frame, so anything set up once by the first frame is not
  // counted as growth. The equal allocation count at the end means that later frames allocate no
  // further bitmap.
  const kelvo::gdi::test::LiveCounts before = kelvo::gdi::test::Live();
  const std::size_t allocations = kelvo::gdi::test::BitmapAllocations();
  for (int frame = 0; frame < 1000; ++frame) {
    Frame();
    ASSERT_EQ(kelvo::gdi::test::Live(), before) << frame;
  }
  EXPECT_EQ(kelvo::gdi::test::BitmapAllocations(), allocations);
}

// Holds the members a drawn frame can change. The defaulted comparison takes localTime as a
// pointer, not the time behind it, and turnAngle exactly, which works because a skipped frame must
// not touch it.
struct Snapshot {
  std::int16_t xPos, moveSpeed;
  double turnAngle;
  dottime::TDotGrid grid;
  std::time_t timeValue;
  std::tm* localTime;
  bool operator==(const Snapshot&) const = default;
};

Snapshot SnapshotOf(const TDotTimeWindow& w) {
  return {w.XPos, w.MoveSpeed, w.TurnAngle, w.DotGrid, w.TimeValue, w.LocalTime};
}

struct Failure {
  const char* name;
  void (*arm)();
};

void PrintTo(const Failure& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is used instead of TestWithParam because TimeDisplay already brings the
// ::testing::Test base, and a second one would make it ambiguous.
class SkippedFrame : public TimeDisplay, public ::testing::WithParamInterface<Failure> {};

// A frame that cannot have a context or its bitmap draws nothing, presents nothing and
// changes no member; the next one goes on from where the last drawn one stopped.
TEST_P(SkippedFrame, ChangesNothing) {
  TDotTimeWindow& w = Start();
  Frames(5);
  // The clock moves on before the snapshot, so a skipped frame that took the new time would be
  // caught by timeValue.
  kelvo::crt::test::FixClock(kTwelveThirtyFourFiftySix + 1, 12, 34, 57);
  const Snapshot was = SnapshotOf(w);
  const std::vector<std::uint32_t> pixels(screen.Pixels(1).pixels,
                                          screen.Pixels(1).pixels + 640 * 480);
  const kelvo::gdi::test::LiveCounts live = kelvo::gdi::test::Live();
  screen.ForgetPresented();

  GetParam().arm();
  Frame();
  EXPECT_TRUE(SnapshotOf(w) == was);
  EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), screen.Pixels(1).pixels));
  EXPECT_TRUE(screen.Presented().empty());
  EXPECT_EQ(kelvo::gdi::test::Live(), live);

  // The armed failure covers one request only, so this frame is drawn: the drift takes a single
  // step, from 335 to 338, and the new second is picked up.
  Frame();
  EXPECT_EQ(w.XPos, was.xPos + 3);
  EXPECT_EQ(w.TimeValue, kTwelveThirtyFourFiftySix + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Contexts, SkippedFrame,
    ::testing::Values(Failure{"WindowContext", [] { kelvo::gdi::test::FailNextSurfaceDCs(1); }},
                      Failure{"OffscreenContext", [] { kelvo::gdi::test::FailNextMemoryDCs(1); }},
                      Failure{"Bitmap", [] { kelvo::gdi::test::FailNextObjects(1); }}),
    ::testing::PrintToStringParamName());

}  // namespace
