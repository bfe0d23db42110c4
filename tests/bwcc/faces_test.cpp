/*
 * Checks by pixel colour how a shade control and a dialog's face are painted, and by the dialog's
 * result which button Enter presses. The dialog tests go through the library's exported modal
 * call, which returns only when the dialog has ended. Their dialog procedures therefore carry the
 * findings out: SampleOnClose through the global sampledRow, EndWithTheCommand through the result
 * code. Each of those tests prepares its global before the call.
 */
#include "platform/bwcc/palette.h"
#include "tests/bwcc/controls_fixture.h"

namespace {

class Shade : public ControlsFixture {};

TEST_F(Shade, GroupStyleIsARecessedFrameThatLeavesItsInsideAlone) {
  const HWND shade = Child(SHADE_CLASS, 5, "", BSS_GROUP, {10, 10, 110, 50});
  RECT r;
  GetClientRect(shade, &r);
  // With a client area of 100 by 40 the probes are (50, 0), (0, 20), (50, 39), (99, 20) and the
  // middle (50, 20). Shadow at top and left with highlight at bottom and right is what makes the
  // frame look sunken.
  EXPECT_EQ(Pixel(shade, r.right / 2, 0), bwcc::kShadow);
  EXPECT_EQ(Pixel(shade, 0, r.bottom / 2), bwcc::kShadow);
  EXPECT_EQ(Pixel(shade, r.right / 2, r.bottom - 1), bwcc::kHighlight);
  EXPECT_EQ(Pixel(shade, r.right - 1, r.bottom / 2), bwcc::kHighlight);
  EXPECT_EQ(Pixel(shade, r.right / 2, r.bottom / 2), RGB(0, 0, 0)) << "the parent's black shows";
}

// A dialog on the library's face, with one button, that samples its own face before it closes.
constexpr DLGITEMTEMPLATE kItems[] = {{IDOK, "BorBtn", "OK", 60, 40, 32, 14, 0x50030001}};
constexpr DLGTEMPLATE kFaceDialog{"bordlg", "Face", 0x80C00000, 10, 10, 100, 60, kItems};
constexpr MODULEDIALOG kDialogs[] = {{"FACE", &kFaceDialog}};
constexpr MODULEDEFINITION kModule{"TEST", "a dialog on the face", kDialogs};

std::vector<COLORREF> sampledRow;

BOOL SampleOnClose(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message != WM_CLOSE) return FALSE;
  const HDC dc = GetDC(dialog);
  // The row is read before EndDialog, while the dialog still stands on the screen.
  for (int x = 0; x < 40; ++x) sampledRow.push_back(GetPixel(dc, x, 9));
  ReleaseDC(dialog, dc);
  EndDialog(dialog, 7);
  return TRUE;
}

class DialogFace : public HeadlessSystem {};

TEST_F(DialogFace, IsLightGreyWithRegularSteelDots) {
  // SampleOnClose only appends, so old samples would spoil the count of 40.
  sampledRow.clear();
  const auto run =
      reinterpret_cast<BWCCDIALOGBOXPARAMPROC>(BWCCGetProcAddress(BWCC_ORD_DIALOGBOXPARAM));
  // The script runs out at once: the lost display closes the dialog.
  EXPECT_EQ(run(LoadModule(&kModule), "FACE", nullptr, &SampleOnClose, 0), 7);
  // Must stop the test on failure, since the loop below indexes 40 elements.
  ASSERT_EQ(sampledRow.size(), 40u);
  int light = 0, face = 0;
  for (int x = 0; x < 40; ++x) {
    // Dots stand in columns 1, 1 + kSteelPitch, 1 + 2 * kSteelPitch and so on.
    const bool dot = x % bwcc::kSteelPitch == 1;
    EXPECT_EQ(sampledRow[x], dot ? bwcc::kSteelLight : bwcc::kFace) << "x " << x;
    (dot ? light : face) += 1;
  }
  // Dots must stay the minority: a pitch of 2 would give 20 of each and fail.
  EXPECT_GT(face, light);
}

}  // namespace

// Three default push buttons, the first not OK, and an edit box that takes the focus first.
constexpr DLGITEMTEMPLATE kDefaultItems[] = {
    {101, "EDIT", "", 10, 10, 40, 12, 0x50810000},
    {5, "BorBtn", "Other", 10, 40, 32, 14, 0x50030001},
    {IDOK, "BorBtn", "OK", 50, 40, 32, 14, 0x50030001},
    {IDCANCEL, "BorBtn", "Cancel", 90, 40, 32, 14, 0x50030001},
};
constexpr DLGTEMPLATE kDefaultDialog{"bordlg", "Defaults", 0x80C00000, 10,
                                     10,       140,        60,         kDefaultItems};
constexpr MODULEDIALOG kDefaultDialogs[] = {{"DEFAULTS", &kDefaultDialog}};
constexpr MODULEDEFINITION kDefaultModule{"TEST", "a dialog of default buttons", kDefaultDialogs};

WPARAM defaultNamedAtStart = 0;  // what the dialog's own code names with DM_SETDEFID, if anything

BOOL EndWithTheCommand(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    if (defaultNamedAtStart) SendMessage(dialog, DM_SETDEFID, defaultNamedAtStart, 0);
    return TRUE;
  }
  // wParam is compared whole, so it must be the bare control id with no notification code in it.
  if (message != WM_COMMAND || wParam == 101) return FALSE;  // the box's notifications
  EndDialog(dialog, static_cast<int>(wParam));
  return TRUE;
}

TEST_F(DialogFace, EnterPressesTheTemplatesFirstDefaultButtonUnlessTheDialogNamesAnother) {
  const auto run =
      reinterpret_cast<BWCCDIALOGBOXPARAMPROC>(BWCCGetProcAddress(BWCC_ORD_DIALOGBOXPARAM));
  // With 0 the template decides and the result is 5, the first button with the default style,
  // although OK follows it. With IDCANCEL the dialog names its own default, and that id comes
  // back.
  for (const WPARAM named : {WPARAM{0}, WPARAM{IDCANCEL}}) {
    defaultNamedAtStart = named;
    // Both key events go in before the call, because the modal loop that reads them does not
    // return until the dialog ends.
    Key(VK_RETURN);
    Key(VK_RETURN, 0, true);
    EXPECT_EQ(run(LoadModule(&kDefaultModule), "DEFAULTS", nullptr, &EndWithTheCommand, 0),
              named ? named : 5)
        << "named " << named;
  }
}
