/*
 * Checks timers, mouse capture, disabled windows and key state as a program sees them through its
 * message loop. The fixture makes a popup with one child, both of a class whose procedure records
 * messages in a shared log, and clears that log after creation. Cases set timers or push input,
 * then either take single messages or dispatch until the queue is empty, and look up the newest
 * record of a message. Elapsed time comes from the screen's clock, which lets timer periods be
 * compared exactly.
 */
#include <vector>

#include <windows.h>

#include "tests/support/headless_system.h"
#include "tests/support/recording_proc.h"

namespace {

using recording::RecordingProc;
using recording::Seen;
using recording::seen;

// Global because a timer procedure is a plain function and cannot carry a pointer to the fixture.
std::vector<std::pair<UINT, DWORD>> procCalls;
void TimerProc(HWND, UINT, UINT id, DWORD time) { procCalls.emplace_back(id, time); }

class TimersAndCapture : public HeadlessSystem {
 protected:
  TimersAndCapture() {
    seen.clear();
    recording::unrecorded = {WM_PAINT, WM_ERASEBKGND, WM_CTLCOLOR};
    procCalls.clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "Recorder";
    RegisterClass(&wc);
    top = CreateWindow("Recorder", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr,
                       nullptr);
    child = CreateWindow("Recorder", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top,
                         kelvo::MakeHandle<HMENU>(3), nullptr);
    seen.clear();
  }
  MSG Next() {
    MSG msg{};
    // GetMessage returns zero for WM_QUIT, so a quit arriving here fails the case.
    EXPECT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    return msg;
  }
  // Searches from the newest record back and returns null if there is none. The pointer leads into
  // the log, so use it before more messages are delivered.
  const Seen* Last(UINT message) const {
    for (auto it = seen.rbegin(); it != seen.rend(); ++it)
      if (it->message == message) return &*it;
    return nullptr;
  }
  void Deliver() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) DispatchMessage(&msg);
  }

  HWND top = nullptr;
  HWND child = nullptr;
};

TEST_F(TimersAndCapture, ATimerComesWhenTheQueueIsEmptyAndGetMessageWaitsForIt) {
  ASSERT_EQ(SetTimer(top, 7, 50, nullptr), 7u);
  PostMessage(top, WM_USER, 0, 0);
  const auto start = screen.NowMicroseconds();
  EXPECT_EQ(Next().message, static_cast<UINT>(WM_USER));
  for (int i = 1; i <= 2; ++i) {
    const MSG msg = Next();
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.hwnd, top);
    EXPECT_EQ(msg.wParam, 7);
    // The periods count from the moment the timer was set: 50,000 microseconds for the first
    // message and 100,000 for the second.
    EXPECT_EQ(screen.NowMicroseconds() - start, i * 50000);
  }
  EXPECT_TRUE(KillTimer(top, 7));
  // The timer is already gone, so a second kill reports failure, and the second of clock time
  // below brings no message.
  EXPECT_FALSE(KillTimer(top, 7));
  screen.AdvanceClock(1000000);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD));
}

TEST_F(TimersAndCapture, ASecondSetTimerWithTheSameIdReplacesTheFirst) {
  SetTimer(top, 1, 1000, nullptr);
  SetTimer(top, 1, 30, nullptr);
  const auto start = screen.NowMicroseconds();
  EXPECT_EQ(Next().wParam, 1);
  // The 30 ms of the second call hold, not the 1000 ms of the first.
  EXPECT_EQ(screen.NowMicroseconds() - start, 30000);
  EXPECT_EQ(SetTimer(top, 0, 10, nullptr), 0u);  // a window's timer needs an id
}

TEST_F(TimersAndCapture, AWindowlessTimerCallsItsProcedureFromDispatch) {
  // Without a window the system picks the id itself, and a second such timer gets another one.
  const UINT id = SetTimer(nullptr, 0, 20, TimerProc);
  ASSERT_NE(id, 0u);
  EXPECT_NE(SetTimer(nullptr, 0, 20, TimerProc), id);
  const MSG msg = Next();
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  // The message has no window, so dispatching it calls the timer's procedure directly.
  DispatchMessage(&msg);
  ASSERT_EQ(procCalls.size(), 1u);
  EXPECT_EQ(procCalls[0].first, id);
}

TEST_F(TimersAndCapture, ADestroyedWindowsTimersAreGone) {
  SetTimer(child, 1, 10, nullptr);
  DestroyWindow(child);
  screen.AdvanceClock(100000);
  MSG msg;
  // The filter admits timer messages alone, so a paint of the area the child uncovered does not
  // count.
  EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE | PM_NOYIELD));
}

TEST_F(TimersAndCapture, TheCapturingWindowGetsTheMouseWhereverItIs) {
  EXPECT_EQ(SetCapture(child), nullptr);
  EXPECT_EQ(GetCapture(), child);
  Mouse(kelvo::display::EventType::MouseMove, 100, 5);
  Deliver();
  ASSERT_NE(Last(WM_MOUSEMOVE), nullptr);
  EXPECT_EQ(Last(WM_MOUSEMOVE)->window, child);
  // The child's origin is (10, 10), so (100, 5) becomes (90, -5); the cast keeps the negative half
  // from spilling into the other word.
  EXPECT_EQ(Last(WM_MOUSEMOVE)->lParam, MAKELPARAM(90, static_cast<WORD>(-5)));
  ReleaseCapture();
  Mouse(kelvo::display::EventType::MouseMove, 100, 5);
  Deliver();
  // With the capture released, the point decides again, and (100, 5) lies above the child.
  EXPECT_EQ(Last(WM_MOUSEMOVE)->window, top);
}

TEST_F(TimersAndCapture, ADisabledWindowTakesNoClicksAndNoFocus) {
  SetFocus(child);
  // The result tells whether the window was disabled before the call, so the first is false and
  // the second true.
  EXPECT_FALSE(EnableWindow(child, FALSE));  // it was enabled
  EXPECT_TRUE(EnableWindow(child, FALSE));
  EXPECT_FALSE(IsWindowEnabled(child));
  EXPECT_EQ(GetFocus(), nullptr);
  ASSERT_NE(Last(WM_ENABLE), nullptr);
  EXPECT_EQ(Last(WM_ENABLE)->wParam, 0);
  Mouse(kelvo::display::EventType::ButtonDown, 20, 20, kelvo::display::kLeftButton);
  Deliver();
  // The point lies within the child, but a disabled child lets the click through to its parent.
  EXPECT_EQ(Last(WM_LBUTTONDOWN)->window, top);
  EXPECT_TRUE(EnableWindow(child, TRUE));
  Mouse(kelvo::display::EventType::ButtonDown, 20, 20, kelvo::display::kLeftButton);
  Deliver();
  EXPECT_EQ(Last(WM_LBUTTONDOWN)->window, child);
}

TEST_F(TimersAndCapture, ShiftIsHeldWhileTheMessageThatCarriedItIsHandled) {
  // Both keys are queued before either is taken. The key state must follow the message last
  // retrieved, not the latest input.
  Key('A', kelvo::display::kShift);
  Key('B');
  MSG msg = Next();
  // A key that is down sets the top bit of the state, which makes it negative.
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  msg = Next();
  EXPECT_EQ(msg.wParam, 'B');
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

TEST_F(TimersAndCapture, DialogUnitsComeFromTheSystemFont) {
  EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(kelvo::display::HeadlessDisplay::kCharWidth,
                                           kelvo::display::HeadlessDisplay::kLineHeight));
}

}  // namespace
