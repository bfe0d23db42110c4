/*
 * Drives the fixture's template dialog by keyboard and checks where the focus, the default button
 * and the resulting commands end up. Run blocks until the dialog ends, so keys are queued before
 * it and handled inside it. What needs live windows is read in `onInit` or `atRest` and carried
 * out in captured locals, since the controls are gone once Run returns. Runs that a button ends
 * are judged by their result and the recorded clicks.
 */
#include <string>
#include <vector>

#include "tests/win/dialog_fixture.h"

namespace dialog_test {
namespace {

struct TabCase {
  const char* name;
  int presses;
  bool shift;
  int focused;
  int defaultButton;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class TabOrder : public DialogTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrder, MovesThroughTheTabStopsInTemplateOrderAndTheDefaultFollows) {
  const TabCase& c = GetParam();
  for (int i = 0; i < c.presses; ++i)
    Keys({VK_TAB}, c.shift ? unsigned{kelvo::display::kShift} : 0u);
  // Filled in by `atRest`, after the last key has been handled; the expectations wait until Run is
  // back.
  int focused = 0;
  LRESULT code = 0;
  bool okDefault = false;
  bool cancelDefault = false;
  atRest = [&](HWND dialog) {
    focused = GetDlgCtrlID(GetFocus());
    code = SendMessage(GetFocus(), WM_GETDLGCODE, 0, 0);
    okDefault = IsDefault(GetDlgItem(dialog, IDOK));
    cancelDefault = IsDefault(GetDlgItem(dialog, IDCANCEL));
  };
  Run();
  EXPECT_EQ(focused, c.focused);
  // The last edit box shares its id with a label, so the id alone would not show that the focus
  // skipped the label.
  EXPECT_FALSE(code & DLGC_STATIC);
  EXPECT_EQ(okDefault, c.defaultButton == IDOK);
  EXPECT_EQ(cancelDefault, c.defaultButton == IDCANCEL);
}

// The tab stops in template order are OK, Cancel and the three edit boxes; the scroll bar lacks
// WS_TABSTOP. Five presses therefore come round to OK, and one press with Shift goes back from OK
// to kEdit3. On an edit box the default look returns to OK.
INSTANTIATE_TEST_SUITE_P(Keys, TabOrder,
                         ::testing::Values(TabCase{"Start", 0, false, IDOK, IDOK},
                                           TabCase{"ToCancel", 1, false, IDCANCEL, IDCANCEL},
                                           TabCase{"ToTheFirstBox", 2, false, kEdit1, IDOK},
                                           TabCase{"OverTheScrollBar", 3, false, kEdit2, IDOK},
                                           TabCase{"ToTheBoxNotTheLabel", 4, false, kEdit3, IDOK},
                                           TabCase{"RoundTheEnd", 5, false, IDOK, IDOK},
                                           TabCase{"BackRoundTheStart", 1, true, kEdit3, IDOK},
                                           TabCase{"BackTwice", 2, true, kEdit2, IDOK},
                                           TabCase{"BackToCancel", 4, true, IDCANCEL, IDCANCEL}),
                         ::testing::PrintToStringParamName());

TEST_F(DialogTest, TabbingIntoAnEditBoxSelectsItsTextSoTypingReplacesIt) {
  Keys({VK_TAB, VK_TAB});
  LRESULT selection = 0;
  atRest = [&](HWND) { selection = SendMessage(GetFocus(), EM_GETSEL, 0, 0); };
  Run();
  // The box holds "abc", so the selection runs from 0 (low word) to 3 (high word).
  EXPECT_EQ(selection, MAKELONG(0, 3));

  // The first run used up its input and destroyed its windows, so the second starts on OK with
  // "abc" in the box again.
  Keys({VK_TAB, VK_TAB});
  Type("42");
  std::string text;
  atRest = [&](HWND dialog) {
    char buffer[9];
    GetWindowText(GetDlgItem(dialog, kEdit1), buffer, sizeof buffer);
    text = buffer;
  };
  Run();
  EXPECT_EQ(text, "42");
}

struct ButtonCase {
  const char* name;
  std::vector<int> tabs;
  int key;  // 0: the window manager's close button
  int result;
  int fromButton;  // the button the command names
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class Buttons : public DialogTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(Buttons, EnterEscapeSpaceAndCloseEndTheDialogWithOneCommand) {
  const ButtonCase& c = GetParam();
  Keys(c.tabs);
  // The close request is aimed at surface 1 and waits in the queue until the dialog is up to take
  // it.
  if (c.key)
    Keys({c.key});
  else
    screen.PushEvent(kelvo::display::Event{kelvo::display::EventType::CloseRequest, 1});
  std::vector<HWND> buttons;
  // The handles are taken at the start because a button ends these runs, so `atRest` doesn't get
  // its turn.
  onInit = [&](HWND dialog) { buttons = {GetDlgItem(dialog, IDOK), GetDlgItem(dialog, IDCANCEL)}; };
  EXPECT_EQ(Run(), c.result);
  const std::vector<Command> clicks = Clicks();
  // A key press reaches both the dialog manager and the button, so a doubled command would show
  // here.
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].id, static_cast<WPARAM>(c.result));
  EXPECT_EQ(clicks[0].control, buttons[c.fromButton == IDOK ? 0 : 1]);
}

// Two tabs put the focus on the first edit box, where Enter falls back to the default, OK. With
// one tab the focus is on Cancel, which is then the default itself.
INSTANTIATE_TEST_SUITE_P(
    Keys, Buttons,
    ::testing::Values(
        ButtonCase{"EnterOnTheFocusedOk", {}, VK_RETURN, IDOK, IDOK},
        ButtonCase{"EnterOnTheFocusedCancel", {VK_TAB}, VK_RETURN, IDCANCEL, IDCANCEL},
        ButtonCase{"EnterInABoxPressesTheDefault", {VK_TAB, VK_TAB}, VK_RETURN, IDOK, IDOK},
        ButtonCase{"EscapeIsCancel", {VK_TAB, VK_TAB}, VK_ESCAPE, IDCANCEL, IDCANCEL},
        ButtonCase{"SpaceIsTheButtonsOwn", {VK_TAB}, VK_SPACE, IDCANCEL, IDCANCEL},
        ButtonCase{"TheCloseButtonIsCancel", {VK_TAB, VK_TAB}, 0, IDCANCEL, IDCANCEL}),
    ::testing::PrintToStringParamName());

// Returning FALSE from WM_INITDIALOG keeps the focus on the edit box. Enter then aims at the
// disabled OK, no command is sent, and the rest timer ends the run with kAtRest.
TEST_F(DialogTest, EnterOnADisabledDefaultButtonOnlyBeeps) {
  initAnswer = FALSE;
  onInit = [](HWND dialog) {
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    SetFocus(GetDlgItem(dialog, kEdit1));
  };
  Keys({VK_RETURN});
  EXPECT_EQ(Run(), kAtRest);
  EXPECT_TRUE(Clicks().empty());
  EXPECT_EQ(screen.Beeps(), 1);
}

// The tabs pass over Cancel and stop on an edit box, so the look seen at rest is the one set by
// DM_SETDEFID and not that of a focused button.
TEST_F(DialogTest, SetDefIdMovesTheDefaultLook) {
  onInit = [](HWND dialog) { SendMessage(dialog, DM_SETDEFID, IDCANCEL, 0); };
  Keys({VK_TAB, VK_TAB});
  bool okDefault = true;
  bool cancelDefault = false;
  atRest = [&](HWND dialog) {
    okDefault = IsDefault(GetDlgItem(dialog, IDOK));
    cancelDefault = IsDefault(GetDlgItem(dialog, IDCANCEL));
  };
  Run();
  EXPECT_FALSE(okDefault);
  EXPECT_TRUE(cancelDefault);
}

// Three tabs from OK pass Cancel and the first box and reach kEdit2. The dialog then loses and
// regains activation, which must not send the focus back to the first tab stop.
TEST_F(DialogTest, TheFocusComesBackToItsControlWhenTheDialogIsActivatedAgain) {
  Keys({VK_TAB, VK_TAB, VK_TAB});
  Focus(false);
  Focus(true);
  int focused = 0;
  atRest = [&](HWND) { focused = GetDlgCtrlID(GetFocus()); };
  Run();
  EXPECT_EQ(focused, kEdit2);
}

}  // namespace
}  // namespace dialog_test
