// A frame that cannot have the sprite's brush or pen because the drawing layer's handle table
// is full: it shows nothing, changes no member, gives back what it did get, and once there is
// room again the next frame goes on as if nothing had happened. (Frames without a context or a
// bitmap are the window test's.)
#include <vector>

#include "tests/timedisplay/headless_saver.h"
#include "tests/timedisplay/time_display_fixture.h"

namespace {

struct Shortage {
  const char* name;
  int freeEntries;  // a frame takes the window context, the off-screen context, the bitmap, the brush, the pen
};

void PrintTo(const Shortage& s, std::ostream* os) { *os << s.name; }

class DrawingObjectsShort : public TimeDisplay, public ::testing::WithParamInterface<Shortage> {
 protected:
  // Brushes of the test's own take every entry but `free`.
  void FillHandleTable(int free) {
    while (HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3))) fillers.push_back(brush);
    ASSERT_GE(fillers.size(), static_cast<std::size_t>(free));
    for (int i = 0; i < free; ++i) {
      DeleteObject(fillers.back());
      fillers.pop_back();
    }
  }
  void EmptyHandleTable() {
    for (HBRUSH brush : fillers) DeleteObject(brush);
    fillers.clear();
  }
  ~DrawingObjectsShort() override { EmptyHandleTable(); }

  std::vector<HBRUSH> fillers;
};

TEST_P(DrawingObjectsShort, SkipTheFrameAndGiveBackWhatItGot) {
  TDotTimeWindow& w = Start();
  Frames(5);
  kelvo::crt::test::FixClock(kTwelveThirtyFourFiftySix + 1, 12, 34, 57);
  const TSaverState was = TSaverState::Of(w);
  const double turnAngle = w.TurnAngle;
  const dottime::TDotGrid grid = w.DotGrid;
  FillHandleTable(GetParam().freeEntries);
  const kelvo::gdi::test::LiveCounts live = kelvo::gdi::test::Live();
  screen.ForgetPresented();

  Frame();
  EXPECT_EQ(kelvo::gdi::test::Live(), live);
  EXPECT_TRUE(screen.Presented().empty());
  EXPECT_TRUE(TSaverState::Of(w) == was);
  EXPECT_EQ(w.TurnAngle, turnAngle);
  EXPECT_EQ(w.DotGrid, grid);
  EXPECT_EQ(w.TimeValue, kTwelveThirtyFourFiftySix);

  EmptyHandleTable();
  Frame();
  EXPECT_EQ(BrokenByFrame(was, TSaverState::Of(w)), "");
  EXPECT_EQ(w.TimeValue, kTwelveThirtyFourFiftySix + 1);
  EXPECT_EQ(WrongShow(LatestBand()), "");
}

INSTANTIATE_TEST_SUITE_P(Objects, DrawingObjectsShort,
                         ::testing::Values(Shortage{"Brush", 3}, Shortage{"Pen", 4}),
                         ::testing::PrintToStringParamName());

}  // namespace
