/*
 * Checks how a push button turns mouse and keyboard input into commands, what it answers about its
 * state and its role in a dialog, and how it is painted. Each test makes a child button through
 * the fixture, sends it messages directly and then looks at the recorded commands, the capture,
 * the focus or the pixels. Two tables feed the parameterised tests: mouse scripts with the clicks
 * they should give, and button ids with the glyph they should carry. Several drawing tests keep a
 * picture from before a change and expect the very same one once it is undone.
 */
#include <algorithm>
#include <string>

#include "platform/bwcc/palette.h"
#include "tests/bwcc/controls_fixture.h"

namespace {

constexpr RECT kButtonArea{20, 20, 100, 60};  // 80 x 40
// Mouse positions are relative to the button: (40, 20) is the centre of its 80 x 40, and x = 120
// lies 40 pixels past its right edge.
constexpr int kInside = MAKELPARAM(40, 20);
constexpr int kOutside = MAKELPARAM(120, 20);

class Button : public ControlsFixture {
 protected:
  HWND MakeButton(int id = IDOK, DWORD style = BS_PUSHBUTTON, LPCSTR text = "OK") {
    return Child(BUTTON_CLASS, id, text, style, kButtonArea);
  }
};

struct MouseScript {
  const char* name;
  std::vector<std::pair<UINT, LPARAM>> messages;
  int clicks;
};

// GoogleTest finds this by overload, and PrintToStringParamName makes the test's name from it, so
// names must be unique and hold only letters, digits and underscores.
void PrintTo(const MouseScript& c, std::ostream* os) { *os << c.name; }

class ButtonMouse : public Button, public ::testing::WithParamInterface<MouseScript> {};

TEST_P(ButtonMouse, ClicksOnlyOnAReleaseInsideAfterAPressInside) {
  // An id that is not the default one shows that the command carries the button's own id.
  const HWND button = MakeButton(7);
  // wParam is 0 throughout, so the button has to remember the press itself and cannot lean on
  // MK_LBUTTON in the moves.
  for (auto [message, where] : GetParam().messages) SendMessage(button, message, 0, where);
  ASSERT_EQ(static_cast<int>(Commands().size()), GetParam().clicks);
  for (auto [id, lParam] : Commands()) {
    EXPECT_EQ(id, 7);
    // The low word holds the button's handle value, the high word the notification code.
    EXPECT_EQ(lParam, MAKELPARAM(kelvo::HandleValue(button), BN_CLICKED));
  }
  EXPECT_EQ(GetCapture(), nullptr) << "the button keeps the mouse after the script";
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & 0x0004, 0) << "left pushed";
}

// The scripts differ in where the release falls: leaving and coming back still gives one click,
// while a release outside, or one with no press before it, gives none.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ButtonMouse,
    ::testing::Values(
        MouseScript{"PressRelease", {{WM_LBUTTONDOWN, kInside}, {WM_LBUTTONUP, kInside}}, 1},
        MouseScript{"ReleaseOutside",
                    {{WM_LBUTTONDOWN, kInside}, {WM_MOUSEMOVE, kOutside}, {WM_LBUTTONUP, kOutside}},
                    0},
        MouseScript{"OutAndBackIn",
                    {{WM_LBUTTONDOWN, kInside},
                     {WM_MOUSEMOVE, kOutside},
                     {WM_MOUSEMOVE, kInside},
                     {WM_LBUTTONUP, kInside}},
                    1},
        MouseScript{"ReleaseWithoutPress", {{WM_LBUTTONUP, kInside}}, 0},
        MouseScript{"TwoClicks",
                    {{WM_LBUTTONDOWN, kInside},
                     {WM_LBUTTONUP, kInside},
                     {WM_LBUTTONDOWN, kInside},
                     {WM_LBUTTONUP, kInside}},
                    2}),
    ::testing::PrintToStringParamName());

TEST_F(Button, APressCapturesTheMouseTakesTheFocusAndSinksTheButton) {
  const HWND button = MakeButton();
  SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, kInside);
  EXPECT_EQ(GetCapture(), button);
  EXPECT_EQ(GetFocus(), button);
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), 0x0004 | 0x0008);  // pushed, focused
  SendMessage(button, WM_MOUSEMOVE, MK_LBUTTON, kOutside);
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), 0x0008) << "rises while the mouse is outside";
}

TEST_F(Button, SpaceClicksOnReleaseAndLosingTheFocusCancels) {
  const HWND button = MakeButton(3, BS_PUSHBUTTON, "Other");
  SetFocus(button);
  SendMessage(button, WM_KEYDOWN, VK_SPACE, 1);
  // Bit 30 says the key was already down; the repeat must neither click nor start a second press.
  SendMessage(button, WM_KEYDOWN, VK_SPACE, 1 | (1 << 30));  // auto-repeat
  EXPECT_TRUE(Commands().empty());
  SendMessage(button, WM_KEYUP, VK_SPACE, 1);
  EXPECT_EQ(Commands().size(), 1u);

  // The second press is cut short by the focus moving to the parent, so the key's release leaves
  // the count at 1.
  SendMessage(button, WM_KEYDOWN, VK_SPACE, 1);
  SetFocus(parent);
  SendMessage(button, WM_KEYUP, VK_SPACE, 1);
  EXPECT_EQ(Commands().size(), 1u);
  SendMessage(button, WM_KEYUP, VK_RETURN, 1);  // Enter is the dialog manager's
  EXPECT_EQ(Commands().size(), 1u);
}

TEST_F(Button, TellsTheDialogManagerWhetherItIsTheDefault) {
  const HWND button = MakeButton(IDOK, BS_DEFPUSHBUTTON);
  EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  // The answer has to follow the style as it is changed, not the one the button was made with.
  SendMessage(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
  SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
}

TEST_F(Button, IsRaisedWhenUpAndInvertedWhenPushed) {
  const HWND button = MakeButton(3, BS_PUSHBUTTON, "Other");
  RECT r;
  GetClientRect(button, &r);
  EXPECT_EQ(Pixel(button, 0, 0), bwcc::kFrame);
  // The samples sit one pixel inside the frame at the middle of each side, clear of the corners
  // where light and dark edges meet: (40, 1), (1, 20), (40, 38) and (78, 20) in an 80 x 40 button.
  EXPECT_EQ(Pixel(button, r.right / 2, 1), bwcc::kHighlight);
  EXPECT_EQ(Pixel(button, 1, r.bottom / 2), bwcc::kHighlight);
  EXPECT_EQ(Pixel(button, r.right / 2, r.bottom - 2), bwcc::kShadow);
  EXPECT_EQ(Pixel(button, r.right - 2, r.bottom / 2), bwcc::kShadow);
  const std::vector<COLORREF> up = Picture(button);

  SendMessage(button, BM_SETSTATE, TRUE, 0);
  // Pushed, the top and left edges turn dark and the bottom one takes the plain face colour, so
  // the light does not simply swap sides.
  EXPECT_EQ(Pixel(button, r.right / 2, 1), bwcc::kShadow);
  EXPECT_EQ(Pixel(button, 1, r.bottom / 2), bwcc::kShadow);
  EXPECT_EQ(Pixel(button, r.right / 2, r.bottom - 2), bwcc::kFace);
  SendMessage(button, BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(Picture(button), up);
}

TEST_F(Button, TheDefaultButtonHasTheDarkerFrame) {
  const HWND plain = MakeButton(3, BS_PUSHBUTTON, "Other");
  EXPECT_EQ(Pixel(plain, 1, 1), bwcc::kHighlight);
  SendMessage(plain, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  // The frame grows inward by a pixel, which moves the highlight from (1, 1) to (2, 2).
  EXPECT_EQ(Pixel(plain, 1, 1), bwcc::kFrame);
  EXPECT_EQ(Pixel(plain, 2, 2), bwcc::kHighlight);
}

TEST_F(Button, FocusIsMarkedRoundTheTextAndGoesAgain) {
  const HWND button = MakeButton(3, BS_PUSHBUTTON, "Other");
  const std::vector<COLORREF> unfocused = Picture(button);
  SetFocus(button);
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), 0x0008);
  // The button's outline has this colour too, so only a rise over the unfocused count shows that
  // the mark was drawn.
  EXPECT_GT(CountPixels(button, bwcc::kFrame),
            static_cast<int>(std::count(unfocused.begin(), unfocused.end(), bwcc::kFrame)));
  SetFocus(parent);
  EXPECT_EQ(Picture(button), unfocused);
}

struct GlyphCase {
  int id;
  LPCSTR text;
  bool check;
  bool cross;
};

void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.text; }

class ButtonGlyph : public Button, public ::testing::WithParamInterface<GlyphCase> {};

TEST_P(ButtonGlyph, OkCarriesAGreenCheckAndCancelARedCross) {
  const HWND button = MakeButton(GetParam().id, BS_PUSHBUTTON, GetParam().text);
  // Any pixel in the glyph's colour counts as the glyph, whatever its shape or place.
  EXPECT_EQ(CountPixels(button, bwcc::kCheck) > 0, GetParam().check);
  EXPECT_EQ(CountPixels(button, bwcc::kCross) > 0, GetParam().cross);
}

INSTANTIATE_TEST_SUITE_P(Ids, ButtonGlyph,
                         ::testing::Values(GlyphCase{IDOK, "OK", true, false},
                                           GlyphCase{IDCANCEL, "Cancel", false, true},
                                           GlyphCase{3, "Other", false, false}),
                         ::testing::PrintToStringParamName());

TEST_F(Button, PushedContentsMoveOnePixelDownAndRight) {
  const HWND button = MakeButton(IDOK);
  // Scans row by row from the top and gives the first check-coloured pixel, or (-1, -1) if there
  // is none. A missing check cannot pass: with both results at -1, the test would expect 0 and get
  // -1.
  auto firstCheckPixel = [&] {
    RECT r;
    GetClientRect(button, &r);
    for (int y = 0; y < r.bottom; ++y)
      for (int x = 0; x < r.right; ++x)
        if (Pixel(button, x, y) == bwcc::kCheck) return POINT{x, y};
    return POINT{-1, -1};
  };
  const POINT up = firstCheckPixel();
  SendMessage(button, BM_SETSTATE, TRUE, 0);
  const POINT down = firstCheckPixel();
  EXPECT_EQ(down.x, up.x + 1);
  EXPECT_EQ(down.y, up.y + 1);
}

}  // namespace
