/*
 * Exercises the window system through its public calls on a headless screen: classes, the message
 * queue, handles, clipboard, global memory, input, activation and shutdown. The fixture registers
 * a class whose procedure records messages in a shared log. A case typically makes a popup with an
 * emptied log, posts messages or pushes display events, runs the queue and then checks return
 * values, the log or the screen. Cases that restart the system start it again on the same screen
 * before they end.
 */
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>

#include "tests/support/case_name.h"
#include "tests/support/headless_system.h"
#include "tests/support/recording_proc.h"

namespace {

using recording::RecordingProc;
using recording::Seen;
using recording::seen;

class WindowSystem : public HeadlessSystem {
 protected:
  WindowSystem() {
    seen.clear();
    recording::unrecorded.clear();
    recorder.lpfnWndProc = RecordingProc;
    recorder.lpszClassName = "Recorder";
    // Black matches the pixels of a new surface, so erasing a fresh window changes nothing on the
    // screen.
    recorder.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RegisterClass(&recorder);
  }
  // Kept as a member so that a case which restarts the system can register the class again.
  WNDCLASS recorder{};
  // Makes a window as large as the screen and empties the log, so that messages from creating and
  // showing it do not count in the case.
  HWND Popup(bool show = true) {
    HWND w = CreateWindow("Recorder", "popup", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr, nullptr);
    if (show) ShowWindow(w, SW_SHOW);
    seen.clear();
    return w;
  }
  std::vector<UINT> Delivered() {
    std::vector<UINT> out;
    MSG msg;
    // Without PM_NOYIELD, the peek that finds the queue empty also waits for a screen refresh.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      out.push_back(msg.message);
      // A quit belongs to no window, so it is noted but not dispatched, and it ends the run.
      if (msg.message == WM_QUIT) break;
      DispatchMessage(&msg);
    }
    return out;
  }
};

TEST_F(WindowSystem, ClassesAreRegisteredOnceAndFoundWhateverTheirCase) {
  WNDCLASS wc{};
  wc.lpfnWndProc = RecordingProc;
  wc.lpszClassName = "RECORDER";
  // The name differs from the registered one in case alone, so it counts as taken and the
  // registration returns 0.
  EXPECT_EQ(RegisterClass(&wc), 0);
  WNDCLASS found{};
  ASSERT_TRUE(GetClassInfo(nullptr, "recorder", &found));
  // The class keeps the spelling it was first registered with.
  EXPECT_STREQ(found.lpszClassName, "Recorder");
  EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr),
            nullptr);
}

TEST_F(WindowSystem, PostedMessagesComeInOrderAndQuitComesBeforeEmpty) {
  HWND w = Popup();
  PostMessage(w, WM_USER + 1, 0, 0);
  // The quit is held back until no posted message is left, so the message posted after it still
  // comes first.
  PostQuitMessage(7);
  PostMessage(w, WM_USER + 2, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 1);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 2);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
  // The quit carries the exit code given to PostQuitMessage.
  EXPECT_EQ(msg.wParam, 7);
  // The quit is reported once and then forgotten.
  EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

// As on Windows, the queue holds 10,000 posted messages: a post beyond fails until one is taken.
// A flood of input is bounded apart, so that it neither grows the queue without end nor keeps the
// program's own posts out.
TEST_F(WindowSystem, TheQueueHoldsTenThousandPostsAndBoundedInput) {
  HWND w = Popup();
  // Posting goes on until the first refusal; the limit of 20,000 just ends the loop if none comes.
  int posted = 0;
  while (posted < 20000 && PostMessage(w, WM_USER, 0, 0)) ++posted;
  EXPECT_EQ(posted, 10000);
  // Twice as many keys as the input bound admits, pushed while the queue of posts is full.
  for (int i = 0; i < 20000; ++i) Key('A');
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER);
  // Taking one post freed one place, so exactly one more fits even with the flood of keys waiting.
  EXPECT_TRUE(PostMessage(w, WM_USER + 1, 0, 0));
  EXPECT_FALSE(PostMessage(w, WM_USER + 1, 0, 0));
  int user = 0, keys = 0;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) {
    // A comparison adds 1 when true and 0 when false.
    user += msg.message == WM_USER || msg.message == WM_USER + 1;
    keys += msg.message == WM_KEYDOWN;
  }
  // One post was taken before the count and one added: 10,000 - 1 + 1.
  EXPECT_EQ(user, 10000);
  // Of the 20,000 keys pushed, those beyond the bound were dropped.
  EXPECT_EQ(keys, 10000);
}

TEST_F(WindowSystem, AnEmptyQueueWaitsForTheNextRefresh) {
  Popup();
  MSG msg;
  const auto start = screen.NowMicroseconds();
  // Each peek at the empty queue waits for one refresh, which keeps a polling program from
  // spinning.
  for (int i = 0; i < 60; ++i) EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  const auto elapsed = screen.NowMicroseconds() - start;
  // The first wait may begin partway through a refresh, so 59 full intervals are the least to
  // expect. The upper bound allows 61 waits of 17 ms, about 1.04 seconds.
  EXPECT_GE(elapsed, 59 * screen.RefreshMicroseconds());
  EXPECT_LE(elapsed, 61 * 17000);
}

TEST_F(WindowSystem, CloseDestroysAndLaterMessagesToTheWindowAreDropped) {
  HWND w = Popup();
  PostMessage(w, WM_CLOSE, 0, 0);
  // The first close destroys the window, so this one is addressed to a window that no longer
  // exists and must vanish without effect.
  PostMessage(w, WM_CLOSE, 0, 0);
  Delivered();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(kelvo::win::WindowCount(), 0);
  // The screen's surface goes together with the window.
  EXPECT_EQ(screen.SurfaceCount(), 0);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0].message, WM_CLOSE);
  EXPECT_EQ(seen[1].message, WM_DESTROY);
}

TEST_F(WindowSystem, BadHandlesFailWithoutHarm) {
  HWND stale = Popup();
  DestroyWindow(stale);
  // Three kinds of bad handle: null, one whose window is destroyed, and a number that no window
  // here was given.
  const HWND bad[] = {nullptr, stale, kelvo::MakeHandle<HWND>(0xFFFF)};
  for (HWND h : bad) {
    RECT r{1, 2, 3, 4};
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(GetWindowRect(h, &r));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_FALSE(MoveWindow(h, 0, 0, 10, 10, TRUE));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 0);
    EXPECT_EQ(GetDC(h), nullptr);
    EXPECT_EQ(ReleaseDC(h, nullptr), 0);
    // Null is left out because posting to it is valid: such a message goes to the thread and not
    // to a window.
    if (h) {
      EXPECT_FALSE(PostMessage(h, WM_USER, 0, 0));
    }
  }
  // The desktop's handle is valid, but a program may not destroy it.
  EXPECT_FALSE(DestroyWindow(GetDesktopWindow()));
}

TEST_F(WindowSystem, TheClipboardIsOpenToOneAtATimeAndKeepsWhatItWasGiven) {
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);  // not open
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr));
  const HGLOBAL given = GlobalAlloc(GMEM_MOVEABLE, 8);
  // The literal is seven characters and its terminator, eight bytes in all. The text ends at the
  // first zero byte, so the clipboard must hold "12" without the rest.
  std::memcpy(GlobalLock(given), "12\0junk", 8);
  // False here means that the last lock is gone, not that the call failed.
  EXPECT_FALSE(GlobalUnlock(given));
  EXPECT_EQ(SetClipboardData(2, given), nullptr);  // text alone
  // On success the memory belongs to the clipboard, and the program must no longer free it.
  EXPECT_EQ(SetClipboardData(CF_TEXT, given), given);
  EXPECT_EQ(screen.ClipboardText(), "12");
  screen.SetClipboardText("34");  // another program copies
  // The text has changed outside the program, so this call must fetch it into new memory instead
  // of returning the handle given before.
  const HGLOBAL taken = GetClipboardData(CF_TEXT);
  EXPECT_EQ(GlobalLock(given), nullptr);  // the clipboard let the old data go
  ASSERT_NE(taken, nullptr);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(taken)), "34");
  GlobalUnlock(taken);
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_EQ(screen.ClipboardText(), "");
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  EXPECT_TRUE(CloseClipboard());
  // The clipboard is already closed, so there is nothing left to close.
  EXPECT_FALSE(CloseClipboard());
}

TEST_F(WindowSystem, GlobalMemoryIsFreedOnceAndLockedWhileCounted) {
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 4);
  EXPECT_EQ(GlobalSize(memory), 4u);
  void* first = GlobalLock(memory);
  // A second lock returns the same address and raises the count, so it takes two unlocks to
  // release the block.
  EXPECT_EQ(GlobalLock(memory), first);
  EXPECT_TRUE(GlobalUnlock(memory));   // one lock left
  EXPECT_FALSE(GlobalUnlock(memory));  // none left
  EXPECT_FALSE(GlobalUnlock(memory));
  // GlobalFree returns null on success and the handle itself on failure.
  EXPECT_EQ(GlobalFree(memory), nullptr);
  EXPECT_EQ(GlobalFree(memory), memory);  // already freed
  EXPECT_EQ(GlobalLock(memory), nullptr);
  EXPECT_EQ(GlobalSize(memory), 0u);
}

TEST_F(WindowSystem, DesktopCoversTheScreenAndMetricsReportIt) {
  RECT r;
  ASSERT_TRUE(GetWindowRect(GetDesktopWindow(), &r));
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, 640);
  EXPECT_EQ(r.bottom, 480);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
}

TEST_F(WindowSystem, ShowingAPopupMakesACoveringSurfaceErasedWithTheClassBrush) {
  // Created hidden, so that the surface is made by the ShowWindow below.
  HWND w = Popup(false);
  screen.SetCursorPosition(3, 4);
  ShowWindow(w, SW_SHOW);
  const kelvo::display::SurfaceShape* shape = screen.Shape(1);
  ASSERT_NE(shape, nullptr);
  EXPECT_FALSE(shape->captioned);
  EXPECT_EQ(shape->frame.width, 640);
  EXPECT_EQ(shape->frame.height, 480);
  MSG msg;
  PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);  // erases
  // Black on a new surface changes no pixel, and the screen shows black unpresented.
  EXPECT_TRUE(screen.Presented().empty());
  // Showing the popup also activates it and gives it the focus, with no further call.
  EXPECT_EQ(GetActiveWindow(), w);
  EXPECT_EQ(GetFocus(), w);
}

// A window shown again has new pixels, all black: a copy that its old pixels held is made again,
// even where no background erases the window.
TEST_F(WindowSystem, AWindowShownAgainTakesACopyItHeldBefore) {
  // The class has no background brush, so nothing but the copy itself can put the white pixel into
  // the window.
  WNDCLASS bare{};
  bare.lpfnWndProc = DefWindowProc;
  bare.lpszClassName = "Bare";
  RegisterClass(&bare);
  HWND w = CreateWindow("Bare", "bare", WS_POPUP, 0, 0, 64, 48, nullptr, nullptr, nullptr);
  ShowWindow(w, SW_SHOW);
  Delivered();
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(memory, 64, 48);
  // The bitmap first selected is kept, because a bitmap cannot be deleted while a context still
  // holds it.
  HGDIOBJ original = SelectObject(memory, bitmap);
  SetPixel(memory, 5, 6, RGB(255, 255, 255));
  // Copies the bitmap and reads the pixel back within the same context. White shows that the copy
  // was really made; black would be the untouched surface.
  const auto copy = [&] {
    HDC dc = GetDC(w);
    BitBlt(dc, 0, 0, 64, 48, memory, 0, 0, SRCCOPY);
    const COLORREF shown = GetPixel(dc, 5, 6);
    ReleaseDC(w, dc);
    return shown;
  };
  EXPECT_EQ(copy(), RGB(255, 255, 255));
  ShowWindow(w, SW_HIDE);
  ShowWindow(w, SW_SHOW);
  Delivered();
  // Neither the bitmap nor the copy's arguments have changed, so a copy skipped as already done
  // would leave the pixel black here.
  EXPECT_EQ(copy(), RGB(255, 255, 255));
  // The order matters: the old bitmap goes back in first, which frees the new one for deletion,
  // and the context goes last.
  SelectObject(memory, original);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

TEST_F(WindowSystem, CursorDisplayCountHidesBelowZero) {
  // The count starts at 0 and the cursor shows from 0 up. It runs -1, -2, -1, 0 here, so two hides
  // need two shows.
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_FALSE(screen.CursorVisible());
  EXPECT_EQ(ShowCursor(FALSE), -2);
  EXPECT_EQ(ShowCursor(TRUE), -1);
  EXPECT_FALSE(screen.CursorVisible());
  EXPECT_EQ(ShowCursor(TRUE), 0);
  EXPECT_TRUE(screen.CursorVisible());
}

TEST_F(WindowSystem, MessageBoxAnswersAsTheUserDid) {
  // The answer is set beforehand because the box returns it at once, with no user to wait for.
  screen.AnswerMessageBoxesWith(kelvo::display::BoxAnswer::No);
  EXPECT_EQ(MessageBox(nullptr, "text", "title", MB_YESNO | MB_ICONSTOP), IDNO);
  screen.AnswerMessageBoxesWith(kelvo::display::BoxAnswer::Yes);
  EXPECT_EQ(MessageBox(nullptr, "text", "title", MB_YESNO | MB_ICONSTOP), IDYES);
  ASSERT_EQ(screen.MessageBoxes().size(), 2u);
  EXPECT_EQ(screen.MessageBoxes()[0].title, "title");
  EXPECT_EQ(screen.MessageBoxes()[0].buttons, kelvo::display::BoxButtons::YesNo);
}

struct InputCase {
  const char* name;
  kelvo::display::Event event;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;  // checked when not -1
};

// Test names allow no spaces or commas, so the readable case name is converted before it is used
// in one.
void PrintTo(const InputCase& c, std::ostream* os) { *os << kelvo::test::CamelCase(c.name); }

class InputTranslation : public WindowSystem, public ::testing::WithParamInterface<InputCase> {};

kelvo::display::Event KeyEvent(kelvo::display::EventType type, int vk, unsigned modifiers = 0) {
  kelvo::display::Event e{type};
  e.virtualKey = vk;
  e.modifiers = modifiers;
  return e;
}
kelvo::display::Event MouseEvent(
    kelvo::display::EventType type, int x, int y, unsigned modifiers,
    kelvo::display::MouseButton button = kelvo::display::MouseButton::Left) {
  kelvo::display::Event e{type};
  // Events are built when the cases are registered, before a window exists, so the number is
  // fixed: 1 is the surface of the first popup a case shows.
  e.surface = 1;
  e.x = x;
  e.y = y;
  e.modifiers = modifiers;
  e.button = button;
  return e;
}

TEST_P(InputTranslation, BecomesTheMessageOfTheWindowSystem) {
  const InputCase& c = GetParam();
  // The window must be shown before the event is pushed, as it is the one that has to receive it.
  HWND w = Popup();
  screen.PushEvent(c.event);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) << c.name;
  EXPECT_EQ(msg.hwnd, w);
  EXPECT_EQ(msg.message, c.message) << c.name;
  EXPECT_EQ(msg.wParam, c.wParam) << c.name;
  if (c.lParam != -1) {
    EXPECT_EQ(msg.lParam, c.lParam) << c.name;
  }
}

using kelvo::display::EventType;
// For mouse messages wParam tells which buttons and keys the event reports as held, not which
// button changed: the right button pressed with no modifiers gives 0. Alt turns a key press into a
// system key message, both when pressed alone and when held with another key.
INSTANTIATE_TEST_SUITE_P(
    Events, InputTranslation,
    ::testing::Values(
        InputCase{"key", KeyEvent(EventType::KeyDown, 'A'), WM_KEYDOWN, 'A', 1},
        InputCase{"key up", KeyEvent(EventType::KeyUp, 'A'), WM_KEYUP, 'A', -1},
        InputCase{"alt alone", KeyEvent(EventType::KeyDown, VK_MENU), WM_SYSKEYDOWN, VK_MENU, -1},
        InputCase{"alt held", KeyEvent(EventType::KeyDown, 'X', kelvo::display::kAlt),
                  WM_SYSKEYDOWN, 'X', -1},
        InputCase{"move", MouseEvent(EventType::MouseMove, 12, 34, 0), WM_MOUSEMOVE, 0,
                  MAKELPARAM(12, 34)},
        InputCase{"move, buttons and keys held",
                  MouseEvent(EventType::MouseMove, 1, 2,
                             kelvo::display::kLeftButton | kelvo::display::kRightButton |
                                 kelvo::display::kMiddleButton | kelvo::display::kShift |
                                 kelvo::display::kControl),
                  WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL,
                  MAKELPARAM(1, 2)},
        InputCase{"left", MouseEvent(EventType::ButtonDown, 5, 6, kelvo::display::kLeftButton),
                  WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6)},
        InputCase{"right",
                  MouseEvent(EventType::ButtonDown, 5, 6, 0, kelvo::display::MouseButton::Right),
                  WM_RBUTTONDOWN, 0, -1},
        InputCase{"middle",
                  MouseEvent(EventType::ButtonDown, 5, 6, 0, kelvo::display::MouseButton::Middle),
                  WM_MBUTTONDOWN, 0, -1},
        InputCase{"middle up",
                  MouseEvent(EventType::ButtonUp, 5, 6, 0, kelvo::display::MouseButton::Middle),
                  WM_MBUTTONUP, 0, -1},
        InputCase{"close", kelvo::display::Event{EventType::CloseRequest, 1}, WM_CLOSE, 0, 0}),
    ::testing::PrintToStringParamName());

TEST_F(WindowSystem, LosingFocusDeactivatesTheWindowAndTheApplication) {
  HWND w = Popup();
  Focus(false);
  MSG msg;
  // One peek is enough: the activation messages are sent straight to the procedure while it runs,
  // so they are read from the log and not from the queue.
  PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
  std::vector<std::pair<UINT, WPARAM>> activation;
  for (const Seen& s : seen)
    if (s.window == w && (s.message == WM_ACTIVATE || s.message == WM_ACTIVATEAPP))
      activation.emplace_back(s.message, s.wParam);
  // The window learns first that it is inactive, then that the application is.
  const std::vector<std::pair<UINT, WPARAM>> expected{{WM_ACTIVATE, WA_INACTIVE},
                                                      {WM_ACTIVATEAPP, 0}};
  EXPECT_EQ(activation, expected);
  EXPECT_EQ(GetActiveWindow(), nullptr);
}

// Losing the display says so; a backend that ends its run ends it quietly.
TEST_F(WindowSystem, LosingTheDisplayOrItsEndAsksEveryWindowToClose) {
  struct Case {
    EventType event;
    std::string said;
  };
  for (const Case& c :
       {Case{EventType::DisplayLost, "kelvo: the connection to the display was lost\n"},
        Case{EventType::EndOfRun, ""}}) {
    HWND w = Popup();
    screen.PushEvent(kelvo::display::Event{c.event});
    // The line is written when the queue handles the event, not when the event is pushed, so the
    // capture need only enclose the run of the queue.
    testing::internal::CaptureStderr();
    Delivered();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    EXPECT_FALSE(IsWindow(w));
  }
}

TEST_F(WindowSystem, ATerminationSignalQuietlyAsksEveryWindowToClose) {
  // The timer that would end a stuck program never comes within the case.
  constexpr int kNeverMilliseconds = 3'600'000;
  // Must outlive the system started with its address below.
  kelvo::win::TerminationSignals signals(kNeverMilliseconds);
  kelvo::win::StartSystem(screen, &signals);
  // The restarted system no longer knows the fixture's class, so it is registered again before the
  // popups are made.
  RegisterClass(&recorder);
  HWND first = Popup();
  HWND second = Popup();
  // Raising the signal just records a request; the windows are asked to close when the queue runs.
  std::raise(SIGTERM);
  testing::internal::CaptureStderr();
  Delivered();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(IsWindow(first));
  EXPECT_FALSE(IsWindow(second));
  // The desktop is not among the windows asked to close.
  EXPECT_TRUE(IsWindow(GetDesktopWindow()));
  // Starts the system without the signals object before that goes out of scope, so that no pointer
  // to it is left behind.
  kelvo::win::StartSystem(screen);
}

}  // namespace

namespace {

// A context kept past its window's end draws nowhere rather than into freed pixels.
TEST_F(WindowSystem, ContextsDieWithTheirWindowOrTheirSurface) {
  HWND moved = Popup();
  HDC onMoved = GetDC(moved);
  // Resizing gives the window a new surface, so the context taken before refers to pixels that are
  // gone.
  MoveWindow(moved, 0, 0, 320, 240, TRUE);
  RECT all{0, 0, 640, 480};
  // A result of 0 means that nothing was drawn.
  EXPECT_EQ(FillRect(onMoved, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
  EXPECT_EQ(ReleaseDC(moved, onMoved), 0);

  // The window itself is still good after the move: a context taken now is valid until the window
  // is destroyed.
  HDC onDestroyed = GetDC(moved);
  ASSERT_NE(onDestroyed, nullptr);
  DestroyWindow(moved);
  EXPECT_EQ(FillRect(onDestroyed, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
  EXPECT_EQ(ReleaseDC(moved, onDestroyed), 0);

  HDC left = GetDC(Popup());
  // Stopping the whole system ends contexts as well, even though no one destroyed this window by
  // hand.
  kelvo::win::StopSystem();
  EXPECT_EQ(FillRect(left, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
  // Leaves a running system behind, as the case found it.
  kelvo::win::StartSystem(screen);
}

}  // namespace
