/*
 * Checks what a scroll bar control tells its parent under a press, a hold, a drag and the wheel,
 * and how its range and position are kept. The fixture places one horizontal bar at the middle of
 * its range; cases feed in pointer events in the parent's coordinates, run the message loop and
 * compare the recorded notices. The bar reports a scroll but leaves its position alone, so cases
 * that need a moving thumb set the position from the notice callback. Timing is read from the
 * headless screen's clock.
 */
#include <vector>

#include "platform/win/controls/scroll_bar.h"
#include "tests/win/control_fixture.h"

namespace {

constexpr int kId = 102;
// The bar at (10, 50), 200 x 18 pixels: arrows of 18 at both ends, a thumb of 18 that travels
// 146 pixels; position 50 of 0 ... 100 puts its left edge at 18 + 73 = 91.
constexpr int kLeft = 10;
constexpr int kTop = 50;
// Half the bar's height down, so pointer events land in the middle of it.
constexpr int kY = kTop + 9;

class ScrollBar : public ControlTest {
 protected:
  ScrollBar() {
    bar = Child("SCROLLBAR", "", SBS_HORZ, kLeft, kTop, 200, 18, kId);
    // The range goes first: a new bar has the range 0 ... 0, which would clamp the position 50 to
    // 0.
    SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
    SetScrollPos(bar, SB_CTL, 50, FALSE);
  }
  std::vector<WORD> Scrolls() const { return Codes(WM_HSCROLL); }
  // The check for an empty list must come first, since back() on an empty vector is undefined.
  bool Ended() const {
    const std::vector<WORD> codes = Scrolls();
    return !codes.empty() && codes.back() == SB_ENDSCROLL;
  }
  int Count(WORD code) const {
    const std::vector<WORD> codes = Scrolls();
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
  }

  HWND bar = nullptr;
};

struct HitCase {
  const char* name;
  int x;  // in the bar
  std::vector<WORD> codes;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class ScrollHit : public ScrollBar, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ScrollHit, APressAndReleaseScrollsByThePartHitAndEnds) {
  const HitCase& c = GetParam();
  Press(kLeft + c.x, kY);
  Release(kLeft + c.x, kY);
  Pump();
  EXPECT_EQ(Scrolls(), c.codes);
  // The high part of a notice carries the bar's handle, by which a parent can tell several bars
  // apart.
  for (const Notice& n : notices) EXPECT_EQ(n.high, kelvo::HandleValue(bar));
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50);  // only the parent moves the thumb
  EXPECT_EQ(GetCapture(), nullptr);
}

// The arrows cover x = 0 ... 17 and 182 ... 199 and the thumb 91 ... 108, so 40 and 150 fall on
// the shaft at either side. A thumb pressed and released without moving reports its position but
// no tracking.
INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollHit,
    ::testing::Values(HitCase{"LeftArrow", 5, {SB_LINEUP, SB_ENDSCROLL}},
                      HitCase{"RightArrow", 195, {SB_LINEDOWN, SB_ENDSCROLL}},
                      HitCase{"ShaftLeftOfTheThumb", 40, {SB_PAGEUP, SB_ENDSCROLL}},
                      HitCase{"ShaftRightOfTheThumb", 150, {SB_PAGEDOWN, SB_ENDSCROLL}},
                      HitCase{"Thumb", 95, {SB_THUMBPOSITION, SB_ENDSCROLL}}),
    ::testing::PrintToStringParamName());

TEST_F(ScrollBar, AHeldArrowRepeatsAfterADelayThenQuickly) {
  Press(kLeft + 195, kY);
  // The first line comes from the press itself and the other three from the repeat.
  RunUntil([&] { return Count(SB_LINEDOWN) == 4; });
  Release(kLeft + 195, kY);
  RunUntil([&] { return Ended(); });
  ASSERT_EQ(Scrolls(),
            (std::vector<WORD>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
  // Times are in microseconds: 400 ms pass before the first repeat and 100 ms between later ones,
  // each within 20 ms.
  EXPECT_NEAR(notices[1].when - notices[0].when, 400000, 20000);
  EXPECT_NEAR(notices[2].when - notices[1].when, 100000, 20000);
  EXPECT_NEAR(notices[3].when - notices[2].when, 100000, 20000);
  // Released, it repeats no more.
  screen.AdvanceClock(1000000);
  Pump();
  EXPECT_EQ(Count(SB_LINEDOWN), 4);
}

TEST_F(ScrollBar, AHeldArrowPausesWhileThePointerIsOffIt) {
  Press(kLeft + 5, kY);
  // The button stays down while the pointer rests on the thumb, so the press still belongs to the
  // arrow.
  Mouse(kelvo::display::EventType::MouseMove, kLeft + 100, kY, kelvo::display::kLeftButton);
  const std::int64_t start = screen.NowMicroseconds();
  // A full second is longer than the 400 ms delay, so a repeat that did not pause would show up in
  // the count.
  RunUntil([&] { return screen.NowMicroseconds() > start + 1000000; });
  EXPECT_EQ(Count(SB_LINEUP), 1);
  Mouse(kelvo::display::EventType::MouseMove, kLeft + 5, kY, kelvo::display::kLeftButton);
  RunUntil([&] { return Count(SB_LINEUP) == 2; });
  Release(kLeft + 5, kY);
  RunUntil([&] { return Ended(); });
  EXPECT_EQ(Scrolls(), (std::vector<WORD>{SB_LINEUP, SB_LINEUP, SB_ENDSCROLL}));
}

TEST_F(ScrollBar, AHeldShaftPagesUntilTheThumbReachesThePointer) {
  // At position 0 the thumb covers 18 ... 35, which leaves the pointer at 100 on the shaft to its
  // right.
  SetScrollPos(bar, SB_CTL, 0, TRUE);
  // Plays the parent, moving the thumb ten positions for each page. At 40 its left edge is near 18
  // + 58 = 76 and it ends before 100; at 50 it starts at 91 and covers the pointer.
  onNotice = [&](const Notice& n) {
    if (n.message == WM_HSCROLL && n.wParam == SB_PAGEDOWN)
      SetScrollPos(bar, SB_CTL, GetScrollPos(bar, SB_CTL) + 10, TRUE);
  };
  // The thumb covers x = 100 from position 50 on (91 ... 108): five pages.
  Press(kLeft + 100, kY);
  const std::int64_t start = screen.NowMicroseconds();
  // Waits for a time rather than a count, so that a page too many would be seen.
  RunUntil([&] { return screen.NowMicroseconds() > start + 2000000; });
  Release(kLeft + 100, kY);
  RunUntil([&] { return Ended(); });
  EXPECT_EQ(Count(SB_PAGEDOWN), 5);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50);
  EXPECT_EQ(Scrolls().back(), SB_ENDSCROLL);
}

TEST_F(ScrollBar, DraggingTheThumbTracksThePointerAndDropsWhereReleased) {
  Press(kLeft + 95, kY);  // 4 pixels into the thumb
  Mouse(kelvo::display::EventType::MouseMove, kLeft + 95, kY,
        kelvo::display::kLeftButton);  // same position: silent
  // The grip of 4 pixels is kept, so the left edge is 120 - 4 = 116, and (116 - 18) * 100 / 146 is
  // about 67.1.
  Mouse(kelvo::display::EventType::MouseMove, kLeft + 120, kY,
        kelvo::display::kLeftButton);  // thumb at 116: 67
  // The left edge would be 226 but stops at 164, the end of its travel, which gives 100.
  Mouse(kelvo::display::EventType::MouseMove, kLeft + 230, kY + 30,
        kelvo::display::kLeftButton);  // beyond the end, still near the bar
  Release(kLeft + 230, kY + 30);
  Pump();
  std::vector<std::pair<WORD, WORD>> got;
  // The low part holds the position for the thumb codes and 0 for the end of the scroll.
  for (const Notice& n : notices) got.emplace_back(static_cast<WORD>(n.wParam), n.low);
  const std::vector<std::pair<WORD, WORD>> expected{
      {SB_THUMBTRACK, 67}, {SB_THUMBTRACK, 100}, {SB_THUMBPOSITION, 100}, {SB_ENDSCROLL, 0}};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50);
}

TEST_F(ScrollBar, AThumbDraggedFarAwayGoesBackUntilThePointerReturns) {
  std::vector<std::pair<WORD, WORD>> got;
  onNotice = [&](const Notice& n) {
    got.emplace_back(static_cast<WORD>(n.wParam), n.low);
    // The parent changes the position during the drag, yet the bar must return to 50. It therefore
    // has to remember the position from the press instead of reading the current one.
    if (n.wParam == SB_THUMBTRACK) SetScrollPos(bar, SB_CTL, n.low, TRUE);  // as a dialog does
  };
  const auto drag = [&](int x, int y) {
    Mouse(kelvo::display::EventType::MouseMove, kLeft + x, kTop + y, kelvo::display::kLeftButton);
  };
  Press(kLeft + 95, kY);
  drag(120, 9);   // 67
  drag(120, 90);  // far below: back to 50
  // The left edge is 117, and (117 - 18) * 100 / 146 is about 67.8: positions are rounded to the
  // nearest, not cut off.
  drag(121, 9);   // back near: 68
  drag(-100, 9);  // far to the left: 50 again
  // Released out of reach, the drag ends at the position it started from.
  Release(kLeft - 100, kY);
  Pump();
  const std::vector<std::pair<WORD, WORD>> expected{{SB_THUMBTRACK, 67},    {SB_THUMBTRACK, 50},
                                                    {SB_THUMBTRACK, 68},    {SB_THUMBTRACK, 50},
                                                    {SB_THUMBPOSITION, 50}, {SB_ENDSCROLL, 0}};
  EXPECT_EQ(got, expected);
}

TEST(ScrollBarDrag, FollowsWithinThreeThumbsAlongAndTwoHeightsAcross) {
  // 200 x 18: the thumb is 18 long, so 54 pixels beyond each end and 36 above and below.
  const kelvo::win::ScrollLayout layout = kelvo::win::LayoutScrollBar(200, 18, 0, 100, 50);
  // The limits follow from the last pixel inside the bar: 199 + 54 = 253 along and 17 + 36 = 53
  // across still follow, one pixel more does not.
  const struct {
    int x, y;
    bool follows;
  } cases[] = {
      {100, 9, true},   {-54, 9, true},    {-55, 9, false}, {253, 9, true},   {254, 9, false},
      {100, -36, true}, {100, -37, false}, {100, 53, true}, {100, 54, false}, {-54, -36, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kelvo::win::FollowsDrag(layout, c.x, c.y), c.follows) << c.x << ", " << c.y;
}

struct WheelCase {
  const char* name;
  std::vector<int> steps;  // one wheel event each
  std::vector<WORD> codes;
};

class WheelOverBar : public ScrollBar, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelOverBar, EachNotchScrollsALineThenTheScrollEnds) {
  const WheelCase& c = GetParam();
  HWND other = Child("EDIT", "", WS_BORDER, 10, 100, 80, 20, 103);
  SetFocus(other);  // the wheel follows the pointer, not the focus
  // Drops whatever the set-up reported, since each notice left is expected to carry the bar's
  // handle.
  notices.clear();
  for (int steps : c.steps) Wheel(kLeft + 150, kY, steps);
  Pump();
  EXPECT_EQ(Scrolls(), c.codes);
  for (const Notice& n : notices) EXPECT_EQ(n.high, kelvo::HandleValue(bar));
}

// Positive steps scroll up and negative ones down. Two notches in one event give two lines and a
// single end, while two events give an end each.
INSTANTIATE_TEST_SUITE_P(
    Turns, WheelOverBar,
    ::testing::Values(
        WheelCase{"AwayFromTheUser", {1}, {SB_LINEUP, SB_ENDSCROLL}},
        WheelCase{"TwoNotchesTowardTheUser", {-2}, {SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}},
        WheelCase{"EachEventEndsItsScroll",
                  {1, -1},
                  {SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollBar, PartsOfANotchAddUp) {
  // Half a notch sends nothing but is kept, so the second half completes one line.
  SendMessage(bar, WM_MOUSEWHEEL, WHEEL_DELTA / 2, 0);
  EXPECT_EQ(Scrolls(), std::vector<WORD>{});
  SendMessage(bar, WM_MOUSEWHEEL, WHEEL_DELTA / 2, 0);
  EXPECT_EQ(Scrolls(), (std::vector<WORD>{SB_LINEUP, SB_ENDSCROLL}));
}

TEST_F(ScrollBar, TheWheelElsewhereOrDuringADragScrollsNothing) {
  Child("EDIT", "", WS_BORDER, 10, 100, 80, 20, 103);
  Wheel(30, 110, 1);   // over the edit box, which hands it to the parent
  Wheel(300, 150, 1);  // over the parent
  // The press on the thumb starts a drag that is not released, and neither it nor the wheel turned
  // meanwhile may send a notice.
  Press(kLeft + 95, kY);
  Wheel(kLeft + 95, kY, 1);
  Pump();
  EXPECT_EQ(Scrolls(), std::vector<WORD>{});
}

TEST_F(ScrollBar, NegativePositionsTravelAsSixteenBits) {
  SetScrollRange(bar, SB_CTL, -100, 100, FALSE);
  SetScrollPos(bar, SB_CTL, -100, FALSE);
  // At the lowest position the thumb covers 18 ... 35, so x = 20 hits it.
  Press(kLeft + 20, kY);  // the thumb at the left end
  Release(kLeft + 20, kY);
  Pump();
  ASSERT_EQ(Scrolls().front(), SB_THUMBPOSITION);
  // In 16 unsigned bits -100 travels as 65436; the cast to a signed type brings it back.
  EXPECT_EQ(static_cast<std::int16_t>(notices.front().low), -100);
}

TEST_F(ScrollBar, PositionsAreClampedIntoTheRange) {
  struct Step {
    int set;
    int previous;
    int now;
  };
  // Each call returns the position before it, already clamped: 200 is stored as 100, which the
  // next step gets back, and -5 is stored as 0.
  for (const Step& s : {Step{200, 50, 100}, Step{-5, 100, 0}, Step{30, 0, 30}})
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, s.set, TRUE), s.previous) << s.set;
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 30);
  // Narrowing the range pulls the position in as well, from 30 to the new upper end.
  SetScrollRange(bar, SB_CTL, 0, 10, TRUE);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
  int low = -1;
  int high = -1;
  GetScrollRange(bar, SB_CTL, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 10);
  EXPECT_TRUE(notices.empty());  // setting never notifies
}

TEST_F(ScrollBar, ANewBarHasAnEmptyRangeAndOtherWindowsHaveNoBars) {
  HWND fresh = Child("SCROLLBAR", "", SBS_HORZ, 0, 0, 100, 18, 7);
  int low = -1;
  int high = -1;
  GetScrollRange(fresh, SB_CTL, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  // In the range 0 ... 0 the new position is clamped to 0.
  EXPECT_EQ(SetScrollPos(fresh, SB_CTL, 5, TRUE), 0);
  EXPECT_EQ(GetScrollPos(fresh, SB_CTL), 0);
  // SB_HORZ means a window's own standard bar, not the control, so this must leave the control's
  // position at 50.
  EXPECT_EQ(SetScrollPos(bar, SB_HORZ, 5, TRUE), 0);
  EXPECT_EQ(SetScrollPos(parent, SB_CTL, 5, TRUE), 0);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50);
}

}  // namespace
