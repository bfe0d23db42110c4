/*
 * Checks the arithmetic behind a frame on plain numbers, without a window. A rotate speed advances
 * the turn angle, which becomes a cosine and sine in hundredths; the tilt angle becomes a factor
 * in hundredths and a height base. Project combines turn and tilt into a cell's offset from the
 * centre, while the readout area and the bounce work from position, speed and screen size. Results
 * are cut toward zero at each stage, so the expected values depend on where a division happens.
 * The last test drives the same functions to the ends of their ranges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "timedisplay/bounce.h"
#include "timedisplay/projection.h"
#include "timedisplay/readout_area.h"

namespace dottime {

// These operators stand outside the unnamed namespace, directly in dottime, where
// argument-dependent lookup from GoogleTest finds them for the types of that namespace.
bool operator==(const TTurn& a, const TTurn& b) { return a.cf == b.cf && a.sf == b.sf; }
std::ostream& operator<<(std::ostream& os, const TTurn& t) {
  return os << "(" << t.cf << ", " << t.sf << ")";
}
bool operator==(const TEdges& a, const TEdges& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::ostream& operator<<(std::ostream& os, const TEdges& e) {
  return os << "{" << e.left << ", " << e.top << ", " << e.right << ", " << e.bottom << "}";
}
bool operator==(const TBand& a, const TBand& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
std::ostream& operator<<(std::ostream& os, const TBand& b) {
  return os << b.width << " x " << b.height << " from (" << b.x << ", " << b.y << ")";
}

namespace {

constexpr Int16 kMin = std::numeric_limits<Int16>::min();
constexpr Int16 kMax = std::numeric_limits<Int16>::max();

// An angle with its expected factor t and height base b. For 40 degrees, 100 x cos 40 = 76.6 is
// cut to 76, and 210 x 76 / 100 = 159.6 to 159.
struct TiltCase {
  Int16 angle;
  Int16 t;
  Int16 b;
};

void PrintTo(const TiltCase& c, std::ostream* os) { *os << "Degrees" << c.angle; }

class Tilt : public ::testing::TestWithParam<TiltCase> {};

TEST_P(Tilt, FactorAndHeightBase) {
  EXPECT_EQ(TiltFactor(GetParam().angle), GetParam().t);
  // The base comes from the factor already truncated, not from the angle, so the first loss
  // carries into it.
  EXPECT_EQ(HeightBase(GetParam().t), GetParam().b);
}

// 3.1416 is a little more than pi: 60 degrees give 49, not 50.
INSTANTIATE_TEST_SUITE_P(
    Angles, Tilt,
    ::testing::Values(TiltCase{0, 100, 210}, TiltCase{10, 98, 205}, TiltCase{20, 93, 195},
                      TiltCase{30, 86, 180}, TiltCase{40, 76, 159}, TiltCase{45, 70, 147},
                      TiltCase{50, 64, 134}, TiltCase{60, 49, 102}, TiltCase{70, 34, 71},
                      TiltCase{80, 17, 35}, TiltCase{89, 1, 2}, TiltCase{90, 0, 0},
                      TiltCase{150, -86, -180}, TiltCase{180, -99, -207}, TiltCase{360, 99, 207}),
    ::testing::PrintToStringParamName());

TEST(Turn, FirstSevenFramesAtFiveDegrees) {
  const std::vector<TTurn> expected = {{99, 8},  {98, 17}, {96, 25}, {93, 34},
                                       {90, 42}, {86, 50}, {81, 57}};
  // The angle carries over from frame to frame. In the seventh it is 35 degrees, whose cosine and
  // sine of 81.9 and 57.4 hundredths are cut to 81 and 57.
  double turnAngle = 0.0;
  for (const TTurn& frame : expected) {
    turnAngle = NextTurnAngle(turnAngle, 5);
    EXPECT_EQ(TurnOf(turnAngle), frame);
  }
}

TEST(Turn, ZeroSpeedStaysUpright) {
  EXPECT_EQ(NextTurnAngle(0.0, 0), 0.0);
  EXPECT_EQ(TurnOf(0.0), (TTurn{100, 0}));
}

// Upright at 40 degrees: truncation makes the row steps uneven.
TEST(Projection, UprightRowsAndColumns) {
  // Row 5 is the middle and rows are 10 units apart, so row 1 lies at -40 x 76 / 100 = -30.4, cut
  // to -30.
  const std::vector<Int16> rows = {-38, -30, -22, -15, -7, 0, 7, 15, 22, 30};
  for (int r = 0; r < 10; ++r)
    EXPECT_EQ(Project(r, 20, {100, 0}, 76).w, rows[static_cast<std::size_t>(r)]) << r;
  for (int k = 0; k < 40; ++k) {
    EXPECT_EQ(Project(5, k, {100, 0}, 76).u, (k - 20) * 10) << k;
    EXPECT_EQ(Project(5, k, {100, 0}, 76).w, 0) << k;
  }
}

// Frame 1 of the defaults puts the corner cells 202 left and 25 up, 191 right and 18 down.
TEST(Projection, CornerCellsOfTheFirstFrame) {
  // This cell starts at x = -200, y = -50. Then u = (-200 x 99 - 50 x 8) / 100 = -202 and v = (-50
  // x 99 + 200 x 8) / 100 = -33, which the tilt scales to -33 x 76 / 100 = -25.
  const TOffset first = Project(0, 0, {99, 8}, 76);
  const TOffset last = Project(9, 39, {99, 8}, 76);
  EXPECT_EQ(first.u, -202);
  EXPECT_EQ(first.w, -25);
  EXPECT_EQ(last.u, 191);
  EXPECT_EQ(last.w, 18);
}

// Cells whose products leave remainders that carry: each sum is divided once, and v is truncated
// before the tilt scales it. Dividing each product first would put every one a pixel off.
TEST(Projection, TurnedAndTiltedCellsDivideEachSumOnce) {
  // In the first case x = -110 and y = -40, so u = (-10890 - 320) / 100 = -112; dividing each
  // product first would give -108 - 3 = -111.
  const struct {
    int row, column;
    TTurn turn;
    Int16 tilt;
    Int16 u, w;
  } cases[] = {{1, 9, {99, 8}, 76, -112, -22},   {1, 19, {99, 8}, 76, -13, -28},
               {0, 1, {81, 57}, 86, -182, 57},   {0, 11, {81, 57}, 86, -101, 8},
               {1, 27, {17, -98}, 49, 51, 29},   {1, 37, {17, -98}, 49, 68, 77},
               {0, 1, {81, 57}, -86, -182, -57}, {0, 11, {81, 57}, -86, -101, -8}};
  for (const auto& c : cases) {
    const TOffset o = Project(c.row, c.column, c.turn, c.tilt);
    EXPECT_EQ(o.u, c.u) << "row " << c.row << ", column " << c.column << ", turn " << c.turn;
    EXPECT_EQ(o.w, c.w) << "row " << c.row << ", column " << c.column << ", turn " << c.turn;
  }
}

// The mirror is exact because integer division cuts toward zero: row 0, column 1 gives 57.62 and
// -57.62, hence 57 and -57. Rounding down would give -58.
TEST(Projection, NegativeTiltMirrorsAboutTheMiddleRow) {
  for (int r = 0; r < 10; ++r)
    for (int k = 0; k < 40; ++k) {
      const TOffset up = Project(r, k, {81, 57}, 86);
      const TOffset down = Project(r, k, {81, 57}, -86);
      EXPECT_EQ(down.u, up.u);
      EXPECT_EQ(down.w, -up.w);
    }
}

TEST(ReadoutArea, FirstFrameOfTheDefaults) {
  // The edges lie 230 + 4 x 3 = 242 to each side of 320, and 2 x 159 + 5 = 323 above and below
  // 240, so they reach past the screen.
  EXPECT_EQ(ClearingEdges(320, 3, 480, 159), (TEdges{78, -83, 562, 563}));
  // The band belongs to the position after the step, 323. It starts 230 + 2 x 3 = 236 to the left
  // of it, at 87, and is 2 x 159 + 10 = 328 high.
  EXPECT_EQ(CopiedBand(323, 3, 480, 159), (TBand{87, 76, 472, 328}));
}

TEST(ReadoutArea, FlatAndStillReadouts) {
  EXPECT_EQ(ClearingEdges(320, 3, 480, 0), (TEdges{78, 235, 562, 245}));
  EXPECT_EQ(CopiedBand(320, 3, 480, 0), (TBand{84, 235, 472, 10}));
  EXPECT_EQ(CopiedBand(320, 0, 1080, 159), (TBand{90, 376, 460, 328}));
  EXPECT_EQ(CopiedBand(320, -3, 480, 159), CopiedBand(320, 3, 480, 159));
}

TEST(ReadoutArea, MirroredReadoutKeepsItsFullHeight) {
  EXPECT_EQ(ClearingEdges(320, 3, 480, -180), ClearingEdges(320, 3, 480, 180));
  EXPECT_EQ(CopiedBand(320, 3, 480, -180), CopiedBand(320, 3, 480, 180));
}

TEST(ReadoutArea, WrapsAsSixteenBitValues) {
  // |-32768| stays -32768 and 4 times it wraps to 0.
  EXPECT_EQ(ClearingEdges(320, kMin, 480, 159), (TEdges{90, -83, 550, 563}));
  EXPECT_EQ(CopiedBand(kMax, 1, 480, 0).x, Int16{kMax - 232});
  // -32768 - 232 = -33000 wraps to 32536, which is kMax - 231.
  EXPECT_EQ(CopiedBand(kMin, 1, 480, 0).x, Int16{kMax - 231});
  EXPECT_EQ(CopiedBand(0, 9000, 480, 0), (TBand{-18230, 235, -29076, 10}));  // 36460 wraps
}

struct BounceCase {
  const char* name;
  Int16 xPos, moveSpeed, screenWidth;
  Int16 after;
};

void PrintTo(const BounceCase& c, std::ostream* os) { *os << c.name; }

class Bounce : public ::testing::TestWithParam<BounceCase> {};

TEST_P(Bounce, ReversesPastAMarginOnly) {
  const BounceCase& c = GetParam();
  EXPECT_EQ(BouncedSpeed(c.xPos, c.moveSpeed, c.screenWidth), c.after);
}

// The margins lie 210 from each side, at 210 and 430 on a width of 640, and only a speed leading
// outward turns. On a width of 400 they cross, at 210 on the left and 190 on the right, so 200 is
// past both, and both cases there end moving right.
INSTANTIATE_TEST_SUITE_P(
    Positions, Bounce,
    ::testing::Values(BounceCase{"PastTheRightMarginTurns", 431, 3, 640, -3},
                      BounceCase{"OnTheRightMarginGoesOn", 430, 3, 640, 3},
                      BounceCase{"PastTheRightMarginGoingLeft", 431, -3, 640, -3},
                      BounceCase{"PastTheLeftMarginTurns", 209, -3, 640, 3},
                      BounceCase{"OnTheLeftMarginGoesOn", 210, -3, 640, -3},
                      BounceCase{"PastTheLeftMarginGoingRight", 209, 3, 640, 3},
                      BounceCase{"StandingInTheMiddle", 320, 0, 640, 0},
                      BounceCase{"StandingPastTheMargin", 1000, 0, 640, 0},
                      // Narrower than 420: both tests fire and leave the direction.
                      BounceCase{"NarrowGoingRight", 200, 3, 400, 3},
                      BounceCase{"NarrowGoingLeft", 200, -3, 400, 3},
                      BounceCase{"NarrowPastOnlyTheRightMargin", 220, 3, 400, -3},
                      BounceCase{"SixteenBitEnds", kMax, kMin, 640, kMin}),
    ::testing::PrintToStringParamName());

// Sanitizers watch these: no setting of the 16-bit range and no screen from 1 x 1 to
// 7680 x 4320 may take the arithmetic outside defined behaviour.
TEST(FrameArithmetic, StaysDefinedAtTheEdgesOfTheRange) {
  // The counter is an int because an Int16 could never exceed kMax, and the loop would not end.
  for (int angle = kMin; angle <= kMax; ++angle) {
    const Int16 t = TiltFactor(static_cast<Int16>(angle));
    ASSERT_LE(std::abs(int{t}), 100);
    ASSERT_LE(std::abs(int{HeightBase(t)}), 210);
  }
  const Int16 edges[] = {kMin, Int16{kMin + 1}, -1, 0, 1, Int16{kMax - 1}, kMax};
  const Int16 sides[] = {1, 2, 419, 420, 4320, 7680};
  const Int16 bases[] = {-210, -1, 0, 210};
  for (Int16 x : edges)
    for (Int16 speed : edges)
      for (Int16 side : sides) {
        // The results are dropped here and below, since these calls are made only for the
        // sanitizers to observe.
        BouncedSpeed(x, speed, side);
        for (Int16 b : bases) {
          ClearingEdges(x, speed, side, b);
          CopiedBand(x, speed, side, b);
        }
      }
  for (Int16 speed : {kMin, kMax}) {
    double turnAngle = 0.0;
    // At 3.1416 / 180 radians a degree, one step at these speeds is about 572 radians, far more
    // than a full turn.
    for (int frame = 0; frame < 100000; ++frame) turnAngle = NextTurnAngle(turnAngle, speed);
    ASSERT_TRUE(std::isfinite(turnAngle));
    const TTurn turn = TurnOf(turnAngle);
    for (int r = 0; r < 10; ++r)
      for (int k = 0; k < 40; ++k)
        for (Int16 t : {Int16{-100}, Int16{100}}) {
          const TOffset o = Project(r, k, turn, t);
          // The farthest cell lies 200 across and 50 up from the centre, a distance of about
          // 206.2, which neither turning nor a tilt of at most 100 hundredths can increase.
          ASSERT_LE(std::abs(int{o.u}), 206);
          ASSERT_LE(std::abs(int{o.w}), 206);
        }
  }
}

}  // namespace
}  // namespace dottime
