/*
 * Exercises the edit box on a parent window that records its notifications: setting text, typing,
 * caret keys, clipboard, mouse, drawing and failures. Each test makes a focused box with Edit,
 * which also empties the record, then sends messages directly or queues input and lets Pump
 * dispatch it. Sent messages take effect before the call returns, while queued input and
 * repainting need the Pump. The checks compare the text, the selection, surface pixels and the
 * exact order of notification codes.
 */
#include <string>
#include <vector>

#include "platform/win/controls/test_hooks.h"
#include "tests/win/control_fixture.h"

namespace {

constexpr int kId = 101;
constexpr COLORREF kBlack = 0x000000;  // pixels are 0x00RRGGBB
constexpr std::uint32_t kHighlight = 0x000080;

class EditControl : public ControlTest {
 protected:
  // An edit box of the settings dialog's size (34 x 12 dialog units) at (10, 10).
  HWND Edit(LPCSTR text = "", DWORD style = WS_BORDER | WS_TABSTOP, int widthDu = 34) {
    // The low word is the character width and the high word the line height. At 34 units the box
    // is 34 / 4 = 8.5 characters wide, so eight digits fit beside the border and margins and a
    // ninth doesn't.
    const LONG base = GetDialogBaseUnits();
    edit =
        Child("EDIT", text, style, 10, 10, widthDu * LOWORD(base) / 4, 12 * HIWORD(base) / 8, kId);
    SetFocus(edit);
    // Taking the focus already sent EN_SETFOCUS, so the record is cleared and a test sees nothing
    // but its own notifications.
    notices.clear();
    return edit;
  }
  // The start and end of the selection, lower one first, so a pair doesn't tell at which end the
  // caret is. Equal values mean a bare caret.
  std::pair<int, int> Selection() {
    const LRESULT sel = SendMessage(edit, EM_GETSEL, 0, 0);
    return {LOWORD(static_cast<DWORD>(sel)), HIWORD(static_cast<DWORD>(sel))};
  }
  // The box is drawn on its parent's surface, number 1. The parent sits at (0, 0), so screen
  // coordinates from GetWindowRect can be used here directly. The mask drops the top byte, leaving
  // the colour.
  std::uint32_t Pixel(int x, int y) {
    const kelvo::display::PixelBuffer p = screen.Pixels(1);
    return p.pixels[y * p.stride + x] & 0xFFFFFF;
  }
  HWND edit = nullptr;
};

TEST_F(EditControl, SettingTheTextNotifiesTheParentBeforeTheCallReturns) {
  Edit("old");
  std::string seenDuringChange;
  onNotice = [&](const Notice& n) {
    if (n.high == EN_CHANGE) seenDuringChange = Text(edit);
  };
  // No Pump follows: the notifications must have arrived by the time SetWindowText returns.
  ASSERT_TRUE(SetWindowText(edit, "42"));
  ASSERT_EQ(Codes(WM_COMMAND), (std::vector<WORD>{EN_UPDATE, EN_CHANGE}));
  for (const Notice& n : notices) {
    EXPECT_EQ(n.wParam, kId);
    EXPECT_EQ(n.low, kelvo::HandleValue(edit));
  }
  EXPECT_EQ(seenDuringChange, "42");
  // New text puts the caret at the start and drops the selection.
  EXPECT_EQ(Selection(), std::make_pair(0, 0));
}

// One run of typing into an empty box. `maxTextNotices` counts the refused characters, as each of
// them brings its own EN_MAXTEXT.
struct TypingCase {
  const char* name;
  int limit;  // 0: no EM_LIMITTEXT
  DWORD style;
  const char* typed;
  const char* expected;
  int maxTextNotices;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class Typing : public EditControl, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, StopsAtTheLimitOrTheWidthOfTheBox) {
  const TypingCase& c = GetParam();
  Edit("", WS_BORDER | c.style);
  if (c.limit) SendMessage(edit, EM_LIMITTEXT, static_cast<WPARAM>(c.limit), 0);
  Type(c.typed);
  Pump();
  EXPECT_EQ(Text(edit), c.expected);
  const std::vector<WORD> codes = Codes(WM_COMMAND);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_MAXTEXT), c.maxTextNotices);
  // Typed characters are reported one by one, so there are as many EN_CHANGE as characters
  // accepted.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE),
            static_cast<long>(std::string(c.expected).size()));
}

// A limit of 3 against five digits refuses two, hence two notices. Without a limit the width stops
// the ninth digit, unless ES_AUTOHSCROLL lets the text scroll; then all ten go in and no notice
// comes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Typing,
    ::testing::Values(TypingCase{"EightDigitsOfEightAllowed", 8, 0, "123456789", "12345678", 1},
                      TypingCase{"EightDigitsFillTheBoxWidth", 0, 0, "123456789", "12345678", 1},
                      TypingCase{"LimitBelowTheWidth", 3, 0, "12345", "123", 2},
                      TypingCase{"AutoScrollingBoxTakesMore", 0, ES_AUTOHSCROLL, "1234567890",
                                 "1234567890", 0}),
    ::testing::PrintToStringParamName());

TEST_F(EditControl, EightDigitsAreDrawnInsideTheBorder) {
  Edit();
  SendMessage(edit, EM_LIMITTEXT, 8, 0);
  Type("88888888");
  Pump();
  RECT box;
  GetWindowRect(edit, &box);
  const int charWidth = kelvo::display::HeadlessDisplay::kCharWidth;
  // The eighth digit begins seven character widths after the text's left edge, which is 2 pixels
  // inside the box.
  const int lastGlyph = box.left + 2 + 7 * charWidth;  // after the border and the margin
  const int middle = (box.top + box.bottom) / 2;
  EXPECT_EQ(Pixel(lastGlyph + charWidth - 2, middle), kBlack);  // the last glyph's right column
  EXPECT_EQ(Pixel(box.right - 1, middle), kBlack);              // the border
  // Keeps the two pixel checks apart: both expect black, so the glyph's column must lie left of
  // the border's.
  EXPECT_LT(lastGlyph + charWidth - 2, box.right - 1);
}

// One input of a script: a key press, with or without Shift, or typed text when `key` is 0.
struct KeyStep {
  int key;  // 0: type `text`
  bool shift;
  const char* text;
};

// A script run on "abcdef", with the text and selection it should leave. The caret starts at 0
// with nothing selected.
struct EditingCase {
  const char* name;
  std::vector<KeyStep> steps;
  const char* expected;
  std::pair<int, int> selection;
};

void PrintTo(const EditingCase& c, std::ostream* os) { *os << c.name; }

class Editing : public EditControl, public ::testing::WithParamInterface<EditingCase> {};

TEST_P(Editing, KeysMoveTheCaretExtendTheSelectionAndEdit) {
  const EditingCase& c = GetParam();
  Edit("abcdef");
  // Keys and text go into the same queue, so one Pump afterwards handles them in script order.
  for (const KeyStep& step : c.steps)
    if (step.key)
      Key(step.key, step.shift ? unsigned{kelvo::display::kShift} : 0u);
    else
      Type(step.text);
  Pump();
  EXPECT_EQ(Text(edit), c.expected);
  EXPECT_EQ(Selection(), c.selection);
}

// In LeftCollapsesASelectionToItsStart, Right puts the caret at 1 and Shift+End selects 1 to 6.
// Left then goes to 1, not to 5, so the underscore lands after "a" and leaves the caret at 2. In
// ShiftRightSelectsAndTypingReplaces, positions 2 to 4 hold "cd", and typing X over them gives
// "abXef" with the caret at 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, Editing,
    ::testing::Values(
        EditingCase{
            "BackspaceAtTheEnd", {{VK_END, false, ""}, {VK_BACK, false, ""}}, "abcde", {5, 5}},
        EditingCase{"BackspaceAtTheStartDoesNothing", {{VK_BACK, false, ""}}, "abcdef", {0, 0}},
        EditingCase{
            "DeleteAtTheStart", {{VK_HOME, false, ""}, {VK_DELETE, false, ""}}, "bcdef", {0, 0}},
        EditingCase{"DeleteAtTheEndDoesNothing",
                    {{VK_END, false, ""}, {VK_DELETE, false, ""}},
                    "abcdef",
                    {6, 6}},
        EditingCase{"ShiftRightSelectsAndTypingReplaces",
                    {{VK_RIGHT, false, ""},
                     {VK_RIGHT, false, ""},
                     {VK_RIGHT, true, ""},
                     {VK_RIGHT, true, ""},
                     {0, false, "X"}},
                    "abXef",
                    {3, 3}},
        EditingCase{"ShiftHomeSelectsBackToTheStart",
                    {{VK_END, false, ""}, {VK_LEFT, false, ""}, {VK_HOME, true, ""}},
                    "abcdef",
                    {0, 5}},
        EditingCase{
            "LeftCollapsesASelectionToItsStart",
            {{VK_RIGHT, false, ""}, {VK_END, true, ""}, {VK_LEFT, false, ""}, {0, false, "_"}},
            "a_bcdef",
            {2, 2}},
        EditingCase{"RightCollapsesASelectionToItsEnd",
                    {{VK_END, true, ""}, {VK_RIGHT, false, ""}},
                    "abcdef",
                    {6, 6}},
        EditingCase{"BackspaceDeletesTheSelection",
                    {{VK_RIGHT, false, ""},
                     {VK_RIGHT, false, ""},
                     {VK_LEFT, true, ""},
                     {VK_BACK, false, ""}},
                    "acdef",
                    {1, 1}},
        EditingCase{
            "DeleteDeletesTheSelection", {{VK_END, true, ""}, {VK_DELETE, false, ""}}, "", {0, 0}},
        EditingCase{"ArrowsStopAtTheEnds",
                    {{VK_LEFT, false, ""}, {VK_END, false, ""}, {VK_RIGHT, false, ""}},
                    "abcdef",
                    {6, 6}}),
    ::testing::PrintToStringParamName());

// One key press on a prepared box and clipboard. `codes` is the full list of notifications in
// order, so an empty list demands that the parent hears nothing.
struct ClipboardCase {
  const char* name;
  const char* text;
  // Given as anchor and caret, so it may run backwards: {3, 1} selects the same "23" as {1, 3}.
  std::pair<WORD, WORD> selection;
  int limit;  // 0: no EM_LIMITTEXT
  const char* clipboardBefore;
  int key;
  unsigned modifiers;
  const char* expected;
  const char* clipboardAfter;
  std::vector<WORD> codes;
  int widthDu = 34;  // the box's width in dialog units: the dialog's boxes hold 8 digits
};

class Clipboard : public EditControl, public ::testing::WithParamInterface<ClipboardCase> {};

TEST_P(Clipboard, KeysCopyCutAndPasteAsTypingWould) {
  const ClipboardCase& c = GetParam();
  Edit(c.text, WS_BORDER | WS_TABSTOP, c.widthDu);
  // The limit and the selection are set by messages that must not notify the parent, since `codes`
  // lists just what the key caused.
  if (c.limit) SendMessage(edit, EM_LIMITTEXT, static_cast<WPARAM>(c.limit), 0);
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(c.selection.first, c.selection.second));
  // Set last, so that the clipboard holds a known text at the moment of the key.
  screen.SetClipboardText(c.clipboardBefore);
  Key(c.key, c.modifiers);
  Pump();
  EXPECT_EQ(Text(edit), c.expected);
  EXPECT_EQ(screen.ClipboardText(), c.clipboardAfter);
  EXPECT_EQ(Codes(WM_COMMAND), c.codes);
  EXPECT_TRUE(OpenClipboard(nullptr));  // left closed
  EXPECT_TRUE(CloseClipboard());
}

constexpr unsigned kCtrl = kelvo::display::kControl;
constexpr unsigned kShift = kelvo::display::kShift;
// What a successful edit reports: EN_UPDATE first, then EN_CHANGE.
const std::vector<WORD> kChanged{EN_UPDATE, EN_CHANGE};

// A paste keeps what fits: "123456" with a limit of 8 has room for "78" of "7890", and EN_MAXTEXT
// comes ahead of the change. A full box reports EN_MAXTEXT alone. Text about to be replaced counts
// as room, so "99" over eight selected digits raises no EN_MAXTEXT. The 200-unit boxes are 50
// characters wide, which leaves the limit as the sole bound. An empty clipboard leaves even the
// selected text in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clipboard,
    ::testing::Values(
        ClipboardCase{"CtrlCCopies", "12345", {1, 3}, 0, "old", 'C', kCtrl, "12345", "23", {}},
        ClipboardCase{
            "CtrlInsertCopies", "12345", {1, 3}, 0, "", VK_INSERT, kCtrl, "12345", "23", {}},
        ClipboardCase{"NothingSelectedCopiesNothing",
                      "12345",
                      {2, 2},
                      0,
                      "old",
                      'C',
                      kCtrl,
                      "12345",
                      "old",
                      {}},
        ClipboardCase{"CtrlXCuts", "12345", {1, 3}, 0, "", 'X', kCtrl, "145", "23", kChanged},
        ClipboardCase{
            "ShiftDeleteCuts", "12345", {3, 1}, 0, "", VK_DELETE, kShift, "145", "23", kChanged},
        ClipboardCase{"CtrlVPastesOverTheSelection",
                      "12345",
                      {1, 3},
                      0,
                      "ab",
                      'V',
                      kCtrl,
                      "1ab45",
                      "ab",
                      kChanged},
        ClipboardCase{"ShiftInsertPastes",
                      "12",
                      {2, 2},
                      0,
                      "\xE9",
                      VK_INSERT,
                      kShift,
                      "12\xE9",
                      "\xE9",
                      kChanged},
        ClipboardCase{"APasteStopsAtTheLimit",
                      "123456",
                      {6, 6},
                      8,
                      "7890",
                      'V',
                      kCtrl,
                      "12345678",
                      "7890",
                      {EN_MAXTEXT, EN_UPDATE, EN_CHANGE}},
        // In a box with room for many more, the limit alone stops the paste.
        ClipboardCase{"APasteStopsAtTheLimitInAWideBox",
                      "",
                      {0, 0},
                      8,
                      "1234567890",
                      'V',
                      kCtrl,
                      "12345678",
                      "1234567890",
                      {EN_MAXTEXT, EN_UPDATE, EN_CHANGE},
                      200},
        ClipboardCase{"APasteStopsAtANineLimitInAWideBox",
                      "",
                      {0, 0},
                      9,
                      "1234567890",
                      'V',
                      kCtrl,
                      "123456789",
                      "1234567890",
                      {EN_MAXTEXT, EN_UPDATE, EN_CHANGE},
                      200},
        ClipboardCase{"APasteStopsAtTheBoxWidth",
                      "",
                      {0, 0},
                      0,
                      "1234567890",
                      'V',
                      kCtrl,
                      "12345678",
                      "1234567890",
                      {EN_MAXTEXT, EN_UPDATE, EN_CHANGE}},
        ClipboardCase{"AFullBoxTakesNothing",
                      "12345678",
                      {8, 8},
                      8,
                      "9",
                      'V',
                      kCtrl,
                      "12345678",
                      "9",
                      {EN_MAXTEXT}},
        ClipboardCase{
            "TheSelectionMakesRoom", "12345678", {0, 8}, 8, "99", 'V', kCtrl, "99", "99", kChanged},
        ClipboardCase{"OnlyTheFirstLineIsPasted",
                      "",
                      {0, 0},
                      0,
                      "12\r\n34",
                      'V',
                      kCtrl,
                      "12",
                      "12\r\n34",
                      kChanged},
        ClipboardCase{
            "AnEmptyClipboardPastesNothing", "12", {0, 2}, 0, "", 'V', kCtrl, "12", "", {}},
        ClipboardCase{"VWithoutCtrlIsNoPaste", "12", {2, 2}, 0, "ab", 'V', 0, "12", "ab", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditControl, SetSelCoversTheTextAndTypingReplacesIt) {
  Edit("12345");
  // An end of 0xFFFF means the end of the text, here 5.
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  EXPECT_EQ(Selection(), std::make_pair(0, 5));
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(4, 2));  // backwards: the caret at 2
  EXPECT_EQ(Selection(), std::make_pair(2, 4));
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0xFFFF, 0));  // no selection
  EXPECT_EQ(Selection(), std::make_pair(2, 2));
  // An end past the text is cut to its length, so 99 becomes 5. Typing 7 over positions 1 to 5
  // then leaves "17".
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(1, 99));
  EXPECT_EQ(Selection(), std::make_pair(1, 5));
  Type("7");
  Pump();
  EXPECT_EQ(Text(edit), "17");
}

// Input follows the mouse through press, captured drag and release. A position picks the nearest
// boundary between characters, and the place of the first press stays the anchor.
TEST_F(EditControl, AClickPlacesTheCaretAndADragSelects) {
  Edit("abcdef");
  RECT box;
  GetWindowRect(edit, &box);
  const int textLeft = box.left + 2;
  const int w = kelvo::display::HeadlessDisplay::kCharWidth;
  // The focus is taken away first, so that the click itself has to bring it back.
  SetFocus(parent);
  Press(textLeft + 2 * w + 2, box.top + 5);  // nearer to the boundary after "ab"
  Pump();
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(Selection(), std::make_pair(2, 2));
  EXPECT_EQ(GetCapture(), edit);
  // Two pixels short of the fifth boundary, which is still the nearest one.
  Mouse(kelvo::display::EventType::MouseMove, textLeft + 5 * w - 2, box.top + 5,
        kelvo::display::kLeftButton);
  Mouse(kelvo::display::EventType::MouseMove, box.right + 50, box.bottom + 50,
        kelvo::display::kLeftButton);  // beyond: captured
  Release(box.right + 50, box.bottom + 50);
  Pump();
  // The last move lies right of the text, so the selection runs from the anchor, 2, to the end, 6.
  EXPECT_EQ(Selection(), std::make_pair(2, 6));
  EXPECT_EQ(GetCapture(), nullptr);
  Press(textLeft + 1, box.top + 5, kelvo::display::kShift);  // Shift+click extends from the anchor
  Release(textLeft + 1, box.top + 5);
  Pump();
  // The click lands at 0 and the anchor is still 2, so the selection turns round to 0 to 2 and
  // drops what lay beyond.
  EXPECT_EQ(Selection(), std::make_pair(0, 2));
}

TEST_F(EditControl, TheSelectionIsHighlightedOnlyWhileTheBoxHasTheFocus) {
  Edit("abc");
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  Pump();
  RECT box;
  GetWindowRect(edit, &box);
  // The last column of a character cell has no ink, so its colour is the background's: the
  // highlight or plain white.
  const int gap =
      box.left + 2 + kelvo::display::HeadlessDisplay::kCharWidth - 1;  // between two glyphs
  const int middle = (box.top + box.bottom) / 2;
  EXPECT_EQ(Pixel(gap, middle), kHighlight);
  SetFocus(parent);
  // The repaint without the highlight waits for the Pump; the notifications come from SetFocus
  // itself.
  Pump();
  EXPECT_EQ(Codes(WM_COMMAND).back(), EN_KILLFOCUS);
  EXPECT_EQ(Pixel(gap, middle), 0xFFFFFFu);
  SetFocus(edit);
  EXPECT_EQ(Codes(WM_COMMAND).back(), EN_SETFOCUS);
}

// The hook makes one growth of the text fail. The "3" is lost and reported by EN_ERRSPACE without
// EN_UPDATE or EN_CHANGE, then the "4" goes in as usual, giving "124".
TEST_F(EditControl, TextThatCannotGrowIsRefusedWithErrSpace) {
  Edit("12");
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(2, 2));
  kelvo::win::test::FailNextTextGrowth(1);
  Type("34");
  Pump();
  EXPECT_EQ(Text(edit), "124");
  EXPECT_EQ(Codes(WM_COMMAND), (std::vector<WORD>{EN_ERRSPACE, EN_UPDATE, EN_CHANGE}));
}

// EN_UPDATE is sent while the box is still handling the character, so the window vanishes in the
// middle of its own work. After that call the box must not go on to send EN_CHANGE, which is why
// the record ends with EN_UPDATE.
TEST_F(EditControl, AParentThatDestroysTheBoxWhileNotifiedIsSafe) {
  Edit("abc");
  onNotice = [&](const Notice& n) {
    if (n.high == EN_UPDATE) DestroyWindow(edit);
  };
  Type("x");
  Pump();
  EXPECT_FALSE(IsWindow(edit));
  EXPECT_EQ(Codes(WM_COMMAND), (std::vector<WORD>{EN_UPDATE}));
}

}  // namespace
