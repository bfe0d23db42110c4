/*
 * Checks the life of a modal dialog from template to result: creation, the WM_INITDIALOG exchange,
 * layout, its surface, the owner's state and the ways a run ends. Tests set the fixture's hooks
 * and queue input first, then call Run, which returns after the dialog has ended. Values seen
 * through `atRest` or `onInit` are copied into locals for the expectations that follow.
 */
#include "tests/win/dialog_fixture.h"

namespace dialog_test {
namespace {

// The last argument of DialogBoxParam, 1234, must come back as the lParam of WM_INITDIALOG. Enter
// on OK ends the run, and both counts at zero show that dialog and controls were destroyed.
TEST_F(DialogTest, EndDialogsCodeIsTheResultAndTheWindowsAreGone) {
  Keys({VK_RETURN});
  EXPECT_EQ(Run("TESTDIALOG", nullptr, 1234), IDOK);
  EXPECT_EQ(initParam, 1234);
  EXPECT_EQ(kelvo::win::WindowCount(), 0);
  EXPECT_EQ(screen.SurfaceCount(), 0);
}

// The broken template lists a valid button ahead of the unknown class, so the zero window count
// also covers what was created before the failure.
TEST_F(DialogTest, AnUnknownTemplateOrAControlThatCannotBeMadeGivesMinusOne) {
  EXPECT_EQ(Run("NOSUCHDIALOG"), -1);
  EXPECT_EQ(Run("BROKEN"), -1);
  EXPECT_EQ(kelvo::win::WindowCount(), 0);
  EXPECT_EQ(DialogBoxParam(nullptr, "TESTDIALOG", nullptr, nullptr, 0), -1);
}

TEST_F(DialogTest, InitDialogNamesTheFirstTabStopAndTrueGivesItTheFocus) {
  HWND focus = nullptr;
  HWND ok = nullptr;
  atRest = [&](HWND dialog) {
    focus = GetFocus();
    ok = GetDlgItem(dialog, IDOK);
  };
  EXPECT_EQ(Run(), kAtRest);
  // wParam carries the control's handle as a number, turned back into an HWND for the comparison.
  EXPECT_EQ(kelvo::MakeHandle<HWND>(static_cast<WORD>(initFocus)), ok);
  EXPECT_EQ(focus, ok);
}

// FALSE tells the dialog manager to leave the focus alone; with TRUE it would move to OK.
TEST_F(DialogTest, AProcedureThatSetsTheFocusItselfKeepsIt) {
  initAnswer = FALSE;
  onInit = [](HWND dialog) { SetFocus(GetDlgItem(dialog, kEdit2)); };
  int focused = 0;
  atRest = [&](HWND) { focused = GetDlgCtrlID(GetFocus()); };
  Run();
  EXPECT_EQ(focused, kEdit2);
}

TEST_F(DialogTest, GetDlgItemFindsTheFirstControlWithTheIdInTemplateOrder) {
  HWND found = nullptr;
  LRESULT code = 0;
  // Starts out non-null, so a null afterwards proves that the lookup ran and found nothing.
  HWND missing = reinterpret_cast<HWND>(1);
  atRest = [&](HWND dialog) {
    found = GetDlgItem(dialog, kEdit3);
    code = SendMessage(found, WM_GETDLGCODE, 0, 0);
    missing = GetDlgItem(dialog, 4242);
  };
  Run();
  EXPECT_TRUE(code & DLGC_HASSETSEL) << "the edit box, not the label";
  EXPECT_EQ(missing, nullptr);
}

// A horizontal unit is a quarter of the character width and a vertical one an eighth of the line
// height. The sizes match the template exactly, so the caption takes no room from the window
// rectangle.
TEST_F(DialogTest, TheWindowIsACaptionedDesktopWindowSizedInDialogUnits) {
  RECT dialogRect{};
  RECT editRect{};
  // The first edit box's own template rectangle: 106 + 34 = 140 and 8 + 12 = 20.
  RECT mapped{106, 8, 140, 20};
  atRest = [&](HWND dialog) {
    GetWindowRect(dialog, &dialogRect);
    GetWindowRect(GetDlgItem(dialog, kEdit1), &editRect);
    MapDialogRect(dialog, &mapped);
  };
  Run();
  const int bx = kelvo::display::HeadlessDisplay::kCharWidth;
  const int by = kelvo::display::HeadlessDisplay::kLineHeight;
  EXPECT_EQ(dialogRect.left, 10 * bx / 4);
  EXPECT_EQ(dialogRect.top, 20 * by / 8);
  EXPECT_EQ(dialogRect.right - dialogRect.left, 154 * bx / 4);
  EXPECT_EQ(dialogRect.bottom - dialogRect.top, 141 * by / 8);
  EXPECT_EQ(editRect.left - dialogRect.left, 106 * bx / 4);
  EXPECT_EQ(editRect.right - editRect.left, 34 * bx / 4);
  EXPECT_EQ(editRect.bottom - editRect.top, 12 * by / 8);
  EXPECT_EQ(mapped.left, 106 * bx / 4);
  EXPECT_EQ(mapped.bottom, 20 * by / 8);
}

TEST_F(DialogTest, TheDialogShowsAsACaptionedSurfaceWithItsTitle) {
  bool captioned = false;
  std::string title;
  atRest = [&](HWND) {
    const kelvo::display::SurfaceShape* shape = screen.Shape(1);
    // A failure here leaves the lambda alone; the dialog still ends, and the expectations after
    // Run fail on the initial values.
    ASSERT_NE(shape, nullptr);
    captioned = shape->captioned;
    title = shape->title;
  };
  Run();
  EXPECT_TRUE(captioned);
  EXPECT_EQ(title, "Test dialog");
}

// The modal loop takes the WM_QUIT meant for the program's outer loop, so it must post it again or
// that loop would not end.
TEST_F(DialogTest, AQuitDuringTheRunEndsItWithCancelAndIsPostedAgain) {
  onInit = [](HWND) { PostQuitMessage(-3); };
  EXPECT_EQ(Run(), IDCANCEL);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  // The cast restores the sign of the exit code, which wParam holds unsigned.
  EXPECT_EQ(static_cast<std::int16_t>(msg.wParam), -3);
}

// The end is asked for before the first display, so nothing may have been presented.
TEST_F(DialogTest, EndDialogDuringInitDialogEndsBeforeTheDialogIsShown) {
  onInit = [](HWND dialog) { EndDialog(dialog, 42); };
  EXPECT_EQ(Run(), 42);
  EXPECT_TRUE(screen.Presented().empty());
  EXPECT_FALSE(EndDialog(nullptr, 1));
}

// With an owner the template position counts from the owner, not the desktop: 100 plus 10
// horizontal units. The owner must be enabled again once Run is back.
TEST_F(DialogTest, TheOwnerIsDisabledWhileTheDialogRuns) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "Owner";
  RegisterClass(&wc);
  HWND owner =
      CreateWindow("Owner", "", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, nullptr, nullptr, nullptr);
  bool enabledDuring = true;
  RECT dialogRect{};
  atRest = [&](HWND dialog) {
    enabledDuring = IsWindowEnabled(owner);
    GetWindowRect(dialog, &dialogRect);
  };
  Run("TESTDIALOG", owner);
  EXPECT_FALSE(enabledDuring);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(dialogRect.left, 100 + 10 * kelvo::display::HeadlessDisplay::kCharWidth / 4);
}

// A dialog procedure can return just TRUE or FALSE, so the real answer goes through DWL_MSGRESULT.
// Here it names Cancel as the default, and Enter gives IDCANCEL where the untouched dialog would
// give IDOK.
TEST_F(DialogTest, AHandledMessageAnswersWithTheMessageResult) {
  handles = [](HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != DM_GETDEFID) return false;
    SetWindowLong(dialog, DWL_MSGRESULT, MAKELONG(IDCANCEL, DC_HASDEFID));
    return true;
  };
  Keys({VK_TAB, VK_TAB, VK_RETURN});  // from an edit box, Enter presses the default
  EXPECT_EQ(Run(), IDCANCEL);
}

}  // namespace
}  // namespace dialog_test
