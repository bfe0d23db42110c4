/*
 * Runs the saver program on a headless system, from the choice of mode by the command line to the
 * exit code. SaverShell supplies the module instance and looks into the message queue and the
 * cursor count. SaverWindow adds an application whose window is made but whose message loop is not
 * running, so single messages can be sent and their effect read from the queue. The remaining
 * tests go through WinMain or Run, with input or a failure arranged beforehand. The hidden cursor
 * is state outside the window: making the window object hides it and deleting the object has to
 * show it again.
 */
#include <owl/allocation.h>
#include <owl/test_hooks.h>

#include "shell/dot_time_app.h"
#include "tests/support/headless_system.h"
#include "timedisplay/dot_time_window.h"

namespace {

class SaverShell : public HeadlessSystem {
 protected:
  SaverShell() : instance(LoadModule(&ProgramModule)) {}
  ~SaverShell() override {
    // Turns off a failure still waiting to happen and clears the record of one that did. Otherwise
    // the next test's windows could be rejected for lack of memory.
    owl::test::FailAllocation(0);
    owl::ForgetAllocationFailure();
  }

  // The cursor's display count, read without changing it.
  static int CursorCount() {
    // ShowCursor returns the count after the change, so raising and lowering it again yields the
    // original: from -1 it goes to 0, and the second call returns -1.
    ShowCursor(TRUE);
    return ShowCursor(FALSE);
  }
  // Takes messages off the queue without dispatching them and stops at the first close for
  // `window`. Asking is therefore not repeatable: a close that was found is gone, and after a
  // false answer the queue is empty.
  bool ClosePosted(HWND window) {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD))
      if (msg.message == WM_CLOSE && msg.hwnd == window) return true;
    return false;
  }

  HINSTANCE instance;
};

struct CommandLine {
  const char* name;
  const char* text;
  bool configure;
};

void PrintTo(const CommandLine& c, std::ostream* os) { *os << c.name; }

class ModeSelection : public SaverShell, public ::testing::WithParamInterface<CommandLine> {};

// The constructor settles the mode, so nothing needs to run here. The comparison is exact: a
// capital C or a leading blank gives the saver, while anything after the two characters is
// ignored. In saver mode the window object exists already and is also the main window.
TEST_P(ModeSelection, FirstTwoCharactersChooseTheMode) {
  TDotTimeApp app(dottime::kSaverWindowName, instance, nullptr, GetParam().text, SW_SHOWNORMAL);
  EXPECT_EQ(app.ConfigureMode, GetParam().configure ? 1 : 0);
  if (GetParam().configure) {
    EXPECT_EQ(app.MainWindow, nullptr);
    EXPECT_EQ(app.SaverWindow, nullptr);
  } else {
    ASSERT_NE(app.SaverWindow, nullptr);
    EXPECT_EQ(app.MainWindow, app.SaverWindow);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ModeSelection,
    ::testing::Values(CommandLine{"Slash", "/c", true}, CommandLine{"Dash", "-c", true},
                      CommandLine{"SlashAndWindow", "/c 1234", true},
                      CommandLine{"DashAndMore", "-cxyz", true},
                      CommandLine{"CapitalSlash", "/C", false},
                      CommandLine{"CapitalDash", "-C", false},
                      CommandLine{"BlankFirst", " /c", false}, CommandLine{"SlashS", "/s", false},
                      CommandLine{"SlashAlone", "/", false}, CommandLine{"LetterAlone", "c", false},
                      CommandLine{"Empty", "", false}),
    ::testing::PrintToStringParamName());

// A null command line is kept as empty text and so selects the saver.
TEST_F(SaverShell, AMissingCommandLineIsEmpty) {
  TDotTimeApp app(dottime::kSaverWindowName, instance, nullptr, nullptr, SW_SHOWNORMAL);
  EXPECT_EQ(app.lpCmdLine, "");
  EXPECT_EQ(app.ConfigureMode, 0);
}

// A saver window made and shown as Run makes it, with the cursor resting at (100, 200).
class SaverWindow : public SaverShell {
 protected:
  SaverWindow() : app(dottime::kSaverWindowName, instance, nullptr, "", SW_SHOWNORMAL) {
    // Has to come before the window is made, since later mouse moves are judged against the place
    // where the cursor rested then.
    screen.SetCursorPosition(100, 200);
    app.InitInstance();
    // Kept separately because closing deletes the window object and clears MainWindow, while the
    // tests still ask about the handle.
    window = app.MainWindow ? app.MainWindow->HWindow : nullptr;
    // Called only to empty the queue of what start-up left there, so later calls answer for the
    // test's own messages.
    ClosePosted(window);
  }
  TDotTimeApp app;
  HWND window;
};

TEST_F(SaverWindow, CoversTheScreenAndHidesTheCursor) {
  ASSERT_NE(window, nullptr);
  RECT r;
  GetWindowRect(window, &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  // The headless screen is 640 by 480, and the window takes all of it.
  EXPECT_EQ(r.right, 640);
  EXPECT_EQ(r.bottom, 480);
  EXPECT_EQ(GetWindowStyle(window), WS_POPUP | WS_VISIBLE);
  // One hide takes the count from 0 to -1, and the cursor is visible only from 0 up.
  EXPECT_EQ(CursorCount(), -1);
  EXPECT_FALSE(screen.CursorVisible());
  WNDCLASS wc;
  // Either class name will do; what matters is the style and the missing icon.
  ASSERT_TRUE(GetClassInfo(instance, "_OWLScreenSaverClass", &wc) ||
              GetClassInfo(instance, dottime::kSaverWindowName, &wc));
  EXPECT_EQ(wc.style, CS_HREDRAW | CS_VREDRAW | CS_SAVEBITS);
  EXPECT_EQ(wc.hIcon, nullptr);
}

struct FilterCase {
  const char* name;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool closes;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class CloseFilter : public SaverWindow, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(CloseFilter, ClosesOnInputAndDeactivationOnly) {
  const FilterCase& c = GetParam();
  // The window procedure has run when SendMessage returns, but the close is only posted, so it is
  // looked for in the queue.
  SendMessage(window, c.message, c.wParam, c.lParam);
  EXPECT_EQ(ClosePosted(window), c.closes);
}

// A mouse move closes only if wParam is 0 and the point differs from (100, 200). One pixel is
// enough, yet (150, 250) with a button, Shift or Control held is ignored. Key and button releases
// never close. For both activation messages a wParam of 0 means that the window or the program is
// losing its place.
INSTANTIATE_TEST_SUITE_P(
    Messages, CloseFilter,
    ::testing::Values(
        FilterCase{"KeyDown", WM_KEYDOWN, 'A', 1, true},
        FilterCase{"AltKey", WM_SYSKEYDOWN, VK_MENU, 1 << 29, true},
        FilterCase{"KeyUp", WM_KEYUP, 'A', 1, false},
        FilterCase{"LeftButton", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 200), true},
        FilterCase{"RightButton", WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 200), true},
        FilterCase{"MiddleButton", WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(100, 200), true},
        FilterCase{"LeftButtonUp", WM_LBUTTONUP, 0, MAKELPARAM(100, 200), false},
        FilterCase{"MoveToRestingPlace", WM_MOUSEMOVE, 0, MAKELPARAM(100, 200), false},
        FilterCase{"MoveOnePixelRight", WM_MOUSEMOVE, 0, MAKELPARAM(101, 200), true},
        FilterCase{"MoveOnePixelUp", WM_MOUSEMOVE, 0, MAKELPARAM(100, 199), true},
        FilterCase{"MoveWithButtonHeld", WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 250), false},
        FilterCase{"MoveWithShiftHeld", WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(150, 250), false},
        FilterCase{"MoveWithControlHeld", WM_MOUSEMOVE, MK_CONTROL, MAKELPARAM(150, 250), false},
        FilterCase{"Deactivated", WM_ACTIVATE, WA_INACTIVE, 0, true},
        FilterCase{"Activated", WM_ACTIVATE, WA_ACTIVE, 0, false},
        FilterCase{"ClickActivated", WM_ACTIVATE, WA_CLICKACTIVE, 0, false},
        FilterCase{"ApplicationDeactivated", WM_ACTIVATEAPP, 0, 0, true},
        FilterCase{"ApplicationActivated", WM_ACTIVATEAPP, 1, 0, false},
        FilterCase{"Character", WM_CHAR, 'a', 0, false},
        FilterCase{"Paint", WM_PAINT, 0, 0, false}),
    ::testing::PrintToStringParamName());

TEST_F(SaverWindow, AnswersTheScreenSaveCommandAndPassesOthersOn) {
  // Windows uses the low four bits of a system command itself, so they must be masked off before
  // comparing. All 16 values have to be recognised, and the answer 1 claims the command.
  for (WPARAM low = 0; low < 16; ++low)
    EXPECT_EQ(SendMessage(window, WM_SYSCOMMAND, SC_SCREENSAVE | low, 0), 1) << low;
  // Also empties the queue, so the close found below can only come from SC_CLOSE.
  EXPECT_FALSE(ClosePosted(window));
  EXPECT_EQ(SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
  EXPECT_TRUE(ClosePosted(window));  // the system's default handling of SC_CLOSE
}

TEST_F(SaverWindow, ClosingPostsQuitDeletesTheObjectAndShowsTheCursor) {
  PostMessage(window, WM_CLOSE, 0, 0);
  // Further input may ask for a close before the first one is handled. The loop has to end
  // properly with the second request queued too.
  PostMessage(window, WM_CLOSE, 0, 0);
  app.MessageLoop();
  EXPECT_EQ(app.Status, 0);
  EXPECT_EQ(app.MainWindow, nullptr);
  EXPECT_FALSE(IsWindow(window));
  // The count is back at 0 because deleting the window object undid its hide.
  EXPECT_EQ(CursorCount(), 0);
}

// An application whose saver window counts its frames.
struct CountingWindow : TScreenSaverWindow {
  using TScreenSaverWindow::TScreenSaverWindow;
  void AnimateFrame() override { ++frames; }
  int frames = 0;
};
struct CountingApp : TScreenSaverApp {
  using TScreenSaverApp::TScreenSaverApp;
  void InitSaverWindow() override {
    SaverWindow = new (std::nothrow) CountingWindow(nullptr, nullptr);
  }
};

// IdleAction needs both saver mode and a window. The first call finds no window and must simply
// return. Setting ConfigureMode while the window still exists shows that the mode alone stops the
// drawing, so the count stays at 1.
TEST_F(SaverShell, IdleActionDrawsAFrameOnlyInSaverModeWithAWindow) {
  CountingApp app("test", instance, nullptr, "", SW_SHOWNORMAL);
  app.IdleAction();  // no window yet
  app.InitSaverWindow();
  auto* window = static_cast<CountingWindow*>(app.SaverWindow);
  app.IdleAction();
  EXPECT_EQ(window->frames, 1);
  app.ConfigureMode = 1;
  app.IdleAction();
  EXPECT_EQ(window->frames, 1);
  // The application was never run and MainWindow was never set to this window, so the test deletes
  // it itself.
  delete window;
}

struct ExitCase {
  const char* name;
  std::vector<kelvo::display::Event> input;
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class SaverRun : public SaverShell, public ::testing::WithParamInterface<ExitCase> {};

kelvo::display::Event Input(kelvo::display::EventType type, int x = 0, int y = 0, int key = 0,
                            unsigned mods = 0) {
  kelvo::display::Event e{type, 1};
  e.x = x;
  e.y = y;
  e.virtualKey = key;
  e.modifiers = mods;
  return e;
}

TEST_P(SaverRun, EndsWithZeroAndTheCursorAsBefore) {
  // The events are queued in advance, since control does not come back from WinMain until the run
  // is over.
  for (const kelvo::display::Event& e : GetParam().input) screen.PushEvent(e);
  EXPECT_EQ(WinMain(instance, nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL), 0);
  EXPECT_EQ(CursorCount(), 0);
  EXPECT_TRUE(screen.CursorVisible());
  EXPECT_EQ(kelvo::win::WindowCount(), 0);
}

using kelvo::display::EventType;
// RestThenMove takes (0, 0) as the resting place and then moves one pixel to the right.
// KeyThenMove leaves a second closing event waiting behind the first.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SaverRun,
    ::testing::Values(
        ExitCase{"Key", {Input(EventType::KeyDown, 0, 0, 'Q')}},
        ExitCase{"Alt", {Input(EventType::KeyDown, 0, 0, VK_MENU, kelvo::display::kAlt)}},
        ExitCase{"Click", {Input(EventType::ButtonDown, 5, 5, 0, kelvo::display::kLeftButton)}},
        ExitCase{"RestThenMove",
                 {Input(EventType::MouseMove, 0, 0), Input(EventType::KeyUp, 0, 0, 'Q'),
                  Input(EventType::MouseMove, 1, 0)}},
        ExitCase{"FocusLost", {Input(EventType::FocusLost)}},
        ExitCase{"KeyThenMove",
                 {Input(EventType::KeyDown, 0, 0, 'Q'), Input(EventType::MouseMove, 9, 9)}}),
    ::testing::PrintToStringParamName());

// The script runs out at once, so the dialog is cancelled as when the display goes away.
TEST_F(SaverShell, ConfigureModeEndsWithOneAndShowsNoSaverWindow) {
  for (const char* line : {"/c", "-cxyz"}) {
    EXPECT_EQ(WinMain(instance, nullptr, const_cast<LPSTR>(line), SW_SHOWNORMAL), 1) << line;
    // Counts the surfaces still open, whereas CreatedSurfaces below keeps those of both runs, one
    // dialog each. The title and caption tell that they were dialogs and not the saver's window.
    EXPECT_EQ(screen.SurfaceCount(), 0);
    EXPECT_EQ(CursorCount(), 0);
  }
  ASSERT_EQ(screen.CreatedSurfaces().size(), 2u);
  for (const kelvo::display::SurfaceShape& shape : screen.CreatedSurfaces()) {
    EXPECT_EQ(shape.title, "Kelvo Setting");
    EXPECT_TRUE(shape.captioned);
  }
}

TEST_F(SaverShell, ASecondCopyRunsLikeTheFirst) {
  screen.PushEvent(Input(EventType::KeyDown, 0, 0, 'Q'));
  // The second argument is the handle of an earlier copy in 16-bit Windows. A non-null one must
  // change neither exit code, 0 for the saver and 1 for the settings.
  EXPECT_EQ(WinMain(instance, instance, const_cast<LPSTR>(""), SW_SHOWNORMAL), 0);
  EXPECT_EQ(WinMain(instance, instance, const_cast<LPSTR>("/c"), SW_SHOWNORMAL), 1);
}

TEST_F(SaverShell, NoSaverWindowObjectEndsWithMinusThreeAfterTheErrorBox) {
  // The first allocation from here on fails, and that is the window object. With no object there
  // is nothing to report a status of its own, so only the application's -3 appears, and the cursor
  // was never hidden.
  owl::test::FailAllocation(1);
  EXPECT_EQ(WinMain(instance, nullptr, const_cast<LPSTR>(""), SW_SHOWNORMAL), -3);
  ASSERT_EQ(screen.MessageBoxes().size(), 1u);
  EXPECT_EQ(screen.MessageBoxes()[0].title, dottime::kSaverWindowName);
  EXPECT_EQ(screen.MessageBoxes()[0].text, "Error received: error code = -3\nOK to proceed ?");
  EXPECT_EQ(screen.MessageBoxes()[0].buttons, kelvo::display::BoxButtons::YesNo);
  EXPECT_EQ(CursorCount(), 0);
  EXPECT_EQ(screen.SurfaceCount(), 0);
}

// A saver window that its own construction found unusable.
struct BrokenApp : TScreenSaverApp {
  BrokenApp(HINSTANCE instance) : TScreenSaverApp("broken", instance, nullptr, "", SW_SHOWNORMAL) {
    InitSaverWindow();
    // Set after construction, when the cursor is already hidden, so that the deletion during Run
    // has a hide to undo.
    SaverWindow->Status = EM_INVALIDCHILD;
    MainWindow = SaverWindow;
  }
};

TEST_F(SaverShell, ARejectedSaverWindowIsReportedDeletedAndEndsWithMinusThree) {
  screen.AnswerMessageBoxesWith(kelvo::display::BoxAnswer::No);
  BrokenApp app(instance);
  // Makes sure that the hide took place; without it the 0 at the end would prove nothing.
  EXPECT_EQ(CursorCount(), -1);
  app.Run();
  EXPECT_EQ(app.Status, -3);
  // The window's own status is reported first, then the application's -3, which is also the final
  // status. Answering No to the first box does not hold back the second.
  ASSERT_EQ(screen.MessageBoxes().size(), 2u);
  EXPECT_EQ(screen.MessageBoxes()[0].text, "Error received: error code = -1\nOK to proceed ?");
  EXPECT_EQ(screen.MessageBoxes()[1].text, "Error received: error code = -3\nOK to proceed ?");
  EXPECT_EQ(app.MainWindow, nullptr);
  EXPECT_EQ(CursorCount(), 0);
}

}  // namespace
