/*
 * Runs an edit box and a scroll bar object inside a real dialog and checks how they bind to their
 * controls, limit input and handle notifications. A test hands a script to Run, which opens the
 * dialog, lets the script act on the live controls and then cancels. The dialog records the
 * notifications that reach it in Notes, so a test clears that list before acting and then sees
 * what the controls kept to themselves. The last test needs no dialog and checks the byte layout
 * of the scroll bar's transfer data.
 */
#include <cstring>
#include <string>

#include <owl/edit.h>
#include <owl/scrollba.h>

#include "resources/dialog_name.h"
#include "tests/owl/dialog_fixture.h"
#include "tests/support/scroll_code_name.h"

namespace {

using TProbeDialog = TProbed<TDialog>;

// A dialog with an edit box on 101 and a scroll bar on 102, no transfer buffer; the script runs
// once it is open and the dialog is then cancelled.
class Controls : public DialogFixture {
 protected:
  void Run(std::function<void(TProbeDialog&, TEdit&, TScrollBar&)> script) {
    // The controls need the dialog as their parent, so they are made after it, while its script
    // already refers to them. Capturing these pointers by reference works because the script runs
    // only within ExecDialog, when both are set.
    TEdit* edit = nullptr;
    TScrollBar* bar = nullptr;
    auto* dialog =
        new (std::nothrow) TProbeDialog(dottime::kConfigureDialogName, [&](TProbeDialog& d) {
          script(d, *edit, *bar);
          // Runs even when an ASSERT in the script fails, since that returns from the script
          // alone. Without it the dialog would stay open and ExecDialog would not return.
          d.Click(IDCANCEL);
        });
    edit = new (std::nothrow) TEdit(dialog, 101, 9);
    bar = new (std::nothrow) TScrollBar(dialog, 102);
    ASSERT_EQ(app.ExecDialog(dialog), IDCANCEL);
  }
  static void Scroll(TProbeDialog& d, TScrollBar& bar, WPARAM code, int thumb = 0) {
    // Sent to the dialog, as a scroll bar reports to its parent. The thumb position is the low
    // word of lParam and the bar's handle the high word.
    SendMessage(d.HWindow, WM_HSCROLL, code,
                MAKELPARAM(static_cast<WORD>(thumb), kelvo::HandleValue(bar.HWindow)));
  }
};

TEST_F(Controls, ObjectsBindToTheirTemplateControlsAtOpening) {
  Run([](TProbeDialog& d, TEdit& edit, TScrollBar& bar) {
    EXPECT_EQ(edit.HWindow, GetDlgItem(d.HWindow, 101));
    EXPECT_EQ(bar.HWindow, GetDlgItem(d.HWindow, 102));
    EXPECT_EQ(TWindowsObject::FromHandle(edit.HWindow), &edit);
    EXPECT_EQ(TWindowsObject::FromHandle(bar.HWindow), &bar);
  });
}

// In a box wide enough for many more, as narrow characters make it: only the limit stops them.
TEST_F(Controls, TheEditBoxTakesAtMostTextLenMinusOneCharacters) {
  // A text length of 9 includes the terminating zero, so 8 of the 12 characters typed stay.
  Run([](TProbeDialog&, TEdit& edit, TScrollBar&) {
    RECT box;
    GetWindowRect(edit.HWindow, &box);
    MoveWindow(edit.HWindow, 0, 0, 4 * (box.right - box.left), box.bottom - box.top, TRUE);
    for (char c : std::string("123456789012"))
      SendMessage(edit.HWindow, WM_CHAR, static_cast<WPARAM>(c), 1);
    EXPECT_EQ(TextOf(edit.HWindow), "12345678");
  });
}

TEST_F(Controls, EveryEditNotificationReachesTheDialogByIdAndOutOfSpaceBeepsFirst) {
  Run([this](TProbeDialog& d, TEdit& edit, TScrollBar&) {
    d.Notes.clear();
    SetWindowText(edit.HWindow, "7");
    ASSERT_FALSE(d.Notes.empty());
    for (const auto& note : d.Notes) {
      EXPECT_EQ(note.message, WM_COMMAND);
      EXPECT_EQ(note.wParam, 101);
    }
    // Compared as a difference, so beeps from opening the dialog or from the text change don't
    // count.
    const int beeps = screen.Beeps();
    d.Notes.clear();
    SendMessage(d.HWindow, WM_COMMAND, 101,
                MAKELPARAM(kelvo::HandleValue(edit.HWindow), EN_ERRSPACE));
    EXPECT_EQ(screen.Beeps(), beeps + 1);
    ASSERT_EQ(d.Notes.size(), 1u);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(d.Notes[0].lParam)), EN_ERRSPACE);
  });
}

TEST_F(Controls, TheScrollBarStartsAtZeroOfHundredAndClampsEveryPosition) {
  Run([](TProbeDialog&, TEdit&, TScrollBar& bar) {
    int low = -1, high = -1;
    bar.GetRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    EXPECT_EQ(bar.GetPosition(), 0);
    EXPECT_EQ(bar.LineMagnitude, 1);
    EXPECT_EQ(bar.PageMagnitude, 10);
    bar.SetRange(-5, 30);
    // The pair {30, 30} must stay last, because the DeltaPos checks below start from that
    // position.
    for (auto [wanted, result] : {std::pair{40, 30}, {-6, -5}, {12, 12}, {-32768, -5}, {30, 30}}) {
      bar.SetPosition(wanted);
      EXPECT_EQ(bar.GetPosition(), result) << wanted;
    }
    EXPECT_EQ(bar.DeltaPos(3), 30);  // from 30
    // 30 - 100 is -70, which is clamped to the lower end, -5.
    EXPECT_EQ(bar.DeltaPos(-100), -5);
  });
}

struct Notification {
  WPARAM code;
  int thumb;
  int position;  // from 50 in 0 ... 100
};

void PrintTo(const Notification& c, std::ostream* os) {
  *os << kelvo::test::ScrollCodeName(c.code);
  // These texts become the test names, which must be unique and may hold only letters, digits and
  // underscores. SB_THUMBTRACK occurs twice, so the thumb tells the two apart, and 0xFFFF prints
  // as 65535 where -1 would bring in a minus sign.
  if (c.thumb != 0) *os << "To" << c.thumb;
}

class ScrollNotifications : public Controls, public ::testing::WithParamInterface<Notification> {};

TEST_P(ScrollNotifications, MoveTheThumbInsideTheObjectAndStopThere) {
  Run([](TProbeDialog& d, TEdit&, TScrollBar& bar) {
    bar.SetPosition(50);
    d.Notes.clear();
    Scroll(d, bar, GetParam().code, GetParam().thumb);
    EXPECT_EQ(bar.GetPosition(), GetParam().position);
    EXPECT_TRUE(d.Notes.empty()) << "the dialog heard code " << GetParam().code;
  });
}

// From 50, a line moves by 1 and a page by 10, the bar's default magnitudes. The thumb codes
// ignore the start and set the position they carry.
INSTANTIATE_TEST_SUITE_P(
    Codes, ScrollNotifications,
    ::testing::Values(Notification{SB_LINEUP, 0, 49}, Notification{SB_LINEDOWN, 0, 51},
                      Notification{SB_PAGEUP, 0, 40}, Notification{SB_PAGEDOWN, 0, 60},
                      Notification{SB_THUMBPOSITION, 70, 70}, Notification{SB_THUMBTRACK, 30, 30},
                      Notification{SB_THUMBTRACK, 0xFFFF, 0},  // -1, clamped
                      Notification{SB_TOP, 0, 0}, Notification{SB_BOTTOM, 0, 100}),
    ::testing::PrintToStringParamName());

TEST_F(Controls, EndScrollGoesOnToTheDialogUnderTheBarsId) {
  Run([](TProbeDialog& d, TEdit&, TScrollBar& bar) {
    d.Notes.clear();
    // Unlike the codes above, this one has no movement to carry out, and the dialog does hear of
    // it.
    Scroll(d, bar, SB_ENDSCROLL);
    ASSERT_EQ(d.Notes.size(), 1u);
    EXPECT_EQ(d.Notes[0].message, WM_HSCROLL);
    EXPECT_EQ(d.Notes[0].wParam, SB_ENDSCROLL);
  });
}

TEST(ScrollBarData, SixBytesLowByteFirstSignedValues) {
  TScrollBarData data{-1, 300, -32768};
  unsigned char bytes[sizeof data];
  std::memcpy(bytes, &data, sizeof data);
  // 300 is 0x012C, stored as 2C 01, and -32768 is 0x8000, stored as 00 80.
  const unsigned char expected[] = {0xFF, 0xFF, 0x2C, 0x01, 0x00, 0x80};
  EXPECT_EQ(std::memcmp(bytes, expected, sizeof expected), 0);
  EXPECT_EQ(data.LowValue, -1);
  EXPECT_EQ(data.HighValue, 300);
  EXPECT_EQ(data.Position, -32768);
}

}  // namespace
