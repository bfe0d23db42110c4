/*
 * Drives the settings dialog with window messages and checks that its edit boxes, its scroll bar
 * thumbs and the transfer record agree as they should. A test hands starting values to Open, which
 * turns them into a record, lends it to the dialog and runs a script while the dialog is up. The
 * script types, scrolls and looks at the controls, then closes with OK or Cancel. Checks after
 * Open read the record, which OK refills from the controls and Cancel leaves alone. A scroll
 * action moves only the thumb, and its text follows on SB_ENDSCROLL, so the tests send the two
 * separately.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "resources/dialog_name.h"
#include "settings/settings_dialog.h"
#include "tests/owl/dialog_fixture.h"
#include "tests/settings/setting_values.h"
#include "tests/support/scroll_code_name.h"

namespace {

using dottime::kSettingRows;
using dottime::MakeSettingsTransfer;
using dottime::TSettings;
using TProbe = TProbed<TSettingsDialog>;

// One row of the dialog, as the tests walk it.
struct RowOf {
  const char* name;
  // Pointers to members let a row be described before any dialog exists and then be applied to the
  // one that is open.
  TEdit* TSettingsDialog::*edit;
  TScrollBar* TSettingsDialog::*bar;
  std::int16_t TSettings::*value;
  int high;
};

// The high ends here and in the next two rows are written out, not taken from kSettingRows, so a
// changed range in the table makes the opening test fail.
constexpr RowOf kMoveSpeed{"MoveSpeed", &TSettingsDialog::MoveSpeedEdit,
                           &TSettingsDialog::MoveSpeedBar, &TSettings::MoveSpeed, 10};
constexpr RowOf kAngle{"Angle", &TSettingsDialog::AngleEdit, &TSettingsDialog::AngleBar,
                       &TSettings::Angle, 90};
constexpr RowOf kRotateSpeed{"RotateSpeed", &TSettingsDialog::RotateSpeedEdit,
                             &TSettingsDialog::RotateSpeedBar, &TSettings::RotateSpeed, 30};

// These values in the first three rows, the dialog's defaults in any further one.
TSettings Settings(std::int16_t moveSpeed, std::int16_t angle, std::int16_t rotateSpeed) {
  TSettings settings = kelvo::testing::SettingsWith(
      [](const dottime::TSettingRow& row, std::size_t) { return row.DialogDefault; });
  settings.MoveSpeed = moveSpeed;
  settings.Angle = angle;
  settings.RotateSpeed = rotateSpeed;
  return settings;
}

class SettingsDialog : public DialogFixture {
 protected:
  // Opens the dialog on `values`, runs `script` inside it and returns how the run ended; the
  // record is left in `transfer`.
  int Open(TSettings values, TProbe::Script script) {
    transfer = MakeSettingsTransfer(values);
    auto* dialog = new (std::nothrow) TProbe(dottime::kConfigureDialogName, std::move(script));
    dialog->TransferBuffer = &transfer;
    return app.ExecDialog(dialog);
  }

  static std::string Text(TEdit* edit) { return TextOf(edit->HWindow); }
  // Types into the box as the keyboard does, over the whole text.
  static void Type(TEdit* edit, const std::string& text) {
    // This is the 16-bit form of the message: lParam holds the start in its low word and the end
    // in its high word, so 0 and 0xFFFF select the whole text.
    SendMessage(edit->HWindow, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    // Backspace deletes the selection before the first character arrives. Without it, typing an
    // empty text would leave the old one in the box.
    SendMessage(edit->HWindow, WM_CHAR, VK_BACK, 1);
    // The characters go one by one, so the box's length limit and the thumb react to each. The
    // cast through unsigned char keeps a character above 127 from being sign-extended in wParam.
    for (char c : text)
      SendMessage(edit->HWindow, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1);
  }
  // What the scroll bar control sends its dialog for one action, ended or not.
  static void Scroll(TProbe& d, TScrollBar* bar, WPARAM code, int thumb = 0) {
    // wParam is the scroll code, and lParam packs the thumb position in its low word and the bar's
    // handle in its high word. Nothing sends the release by itself, so a test can look at the text
    // in between.
    SendMessage(d.HWindow, WM_HSCROLL, code,
                MAKELPARAM(static_cast<WORD>(thumb), kelvo::HandleValue(bar->HWindow)));
  }
  static void EndScroll(TProbe& d, TScrollBar* bar) { Scroll(d, bar, SB_ENDSCROLL); }

  // The dialog holds a pointer to this, so it has to outlive the run. As a member of the fixture
  // it can also be read once Open has returned.
  TSettingsTransfer transfer{};
};

// A row's part of the record as the class library walks it: the text, then the bar's data.
struct RecordRow {
  std::string text;
  TScrollBarData data;
};
// Row k starts at k * (9 + sizeof(TScrollBarData)): 9 bytes of text, room for eight characters and
// the null, then the bar's data. This works only while the record has no padding between its
// members.
RecordRow RowOfRecord(const TSettingsTransfer& transfer, std::size_t row) {
  const char* at = reinterpret_cast<const char*>(&transfer) + row * (9 + sizeof(TScrollBarData));
  // Bounded by the field, so a text without its null does not run on into the bar's data.
  RecordRow part{std::string(at, strnlen(at, 9)), {}};
  // The data starts at an odd offset, 9 in the first row, so it is copied out instead of being
  // read through a cast, possibly misaligned, pointer.
  std::memcpy(&part.data, at + 9, sizeof part.data);
  return part;
}

TEST(SettingsTransfer, FillsRangesValuesAndDecimalTexts) {
  constexpr std::int16_t kValues[] = {-32768, 40, 32767};  // as read, not clamped
  TSettings values{};
  for (std::size_t i = 0; i < dottime::kSettingCount; ++i)
    values.*kSettingRows[i].Value = kValues[i % 3];
  const TSettingsTransfer t = MakeSettingsTransfer(values);
  for (std::size_t i = 0; i < dottime::kSettingCount; ++i) {
    SCOPED_TRACE(kSettingRows[i].Key);
    const RecordRow row = RowOfRecord(t, i);
    // Text and position come from the same unclamped value: the first row gets "-32768" and -32768
    // although its range starts at 0. Clamping is left to the bar when the dialog opens.
    EXPECT_EQ(row.text, std::to_string(kValues[i % 3]));
    EXPECT_EQ(row.data.LowValue, kSettingRows[i].LowValue);
    EXPECT_EQ(row.data.HighValue, kSettingRows[i].HighValue);
    EXPECT_EQ(row.data.Position, kValues[i % 3]);
  }
}

// Text and thumb may disagree from the start: 25 is above MoveSpeed's high end of 10, so the box
// shows 25 while the thumb stands at 10. OK stores each control as it is, hence text "25" beside
// position 10.
TEST_F(SettingsDialog, OpensOnTheValuesWithThumbsClampedAndOkStoresTheTextsAgain) {
  const int result = Open(Settings(25, 40, 5), [](TProbe& d) {
    EXPECT_EQ(Text(d.MoveSpeedEdit), "25");
    EXPECT_EQ(Text(d.AngleEdit), "40");
    EXPECT_EQ(Text(d.RotateSpeedEdit), "5");
    EXPECT_EQ(d.MoveSpeedBar->GetPosition(), 10);
    EXPECT_EQ(d.AngleBar->GetPosition(), 40);
    EXPECT_EQ(d.RotateSpeedBar->GetPosition(), 5);
    for (const RowOf& row : {kMoveSpeed, kAngle, kRotateSpeed}) {
      // Neither -1 is an expected end, so a GetRange that leaves its arguments alone fails the
      // checks.
      int low = -1, high = -1;
      (d.*row.bar)->GetRange(low, high);
      EXPECT_EQ(low, 0) << row.name;
      EXPECT_EQ(high, row.high) << row.name;
    }
    d.Click(IDOK);
  });
  ASSERT_EQ(result, IDOK);
  EXPECT_STREQ(transfer.MoveSpeedText, "25");
  EXPECT_STREQ(transfer.AngleText, "40");
  EXPECT_STREQ(transfer.RotateSpeedText, "5");
  EXPECT_EQ(transfer.MoveSpeedData.Position, 10);
}

// The thumb is already at 10, so the arrow cannot move it. The release copies the thumb's position
// into the box all the same, and the out-of-range 25 becomes 10.
TEST_F(SettingsDialog, AnArrowAtTheEndKeepsTheThumbAndTheReleaseRewritesTheText) {
  Open(Settings(25, 40, 5), [](TProbe& d) {
    Scroll(d, d.MoveSpeedBar, SB_LINEDOWN);
    EXPECT_EQ(Text(d.MoveSpeedEdit), "25") << "the box follows only on release";
    EndScroll(d, d.MoveSpeedBar);
    EXPECT_EQ(d.MoveSpeedBar->GetPosition(), 10);
    EXPECT_EQ(Text(d.MoveSpeedEdit), "10");
    d.Click(IDOK);
  });
  EXPECT_STREQ(transfer.MoveSpeedText, "10");
}

struct Typed {
  const char* name;
  const char* text;
  int thumb;  // in the MoveSpeed row, 0 ... 10
};

// PrintToStringParamName makes the test's name from this, so the names must be unique in the suite
// and hold only letters, digits and underscores.
void PrintTo(const Typed& c, std::ostream* os) { *os << c.name; }

class TypedText : public SettingsDialog, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedText, PutsTheThumbAtTheClampedNumberAndIsStoredAsTyped) {
  // The thumb starts at 5, a position none of the cases expects, so a thumb that ignores the
  // typing is noticed.
  Open(Settings(5, 40, 5), [](TProbe& d) {
    Type(d.MoveSpeedEdit, GetParam().text);
    EXPECT_EQ(d.MoveSpeedBar->GetPosition(), GetParam().thumb);
    EXPECT_EQ(Text(d.MoveSpeedEdit), GetParam().text);
    d.Click(IDOK);
  });
  EXPECT_STREQ(transfer.MoveSpeedText, GetParam().text);
  EXPECT_STREQ(transfer.AngleText, "40");
}

// The leading number is wrapped to 16 bits first and clamped to 0 ... 10 afterwards. The order
// matters: "32768" becomes -32768 and then 0, where clamping first would give 10. "65535" becomes
// -1 and then 0. "00000009" fills the box's eight characters and is read as decimal.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedText,
    ::testing::Values(Typed{"TrailingLetter", "7x", 7}, Typed{"Negative", "-3", 0},
                      Typed{"Empty", "", 0}, Typed{"AboveTheRange", "15", 10},
                      Typed{"Letters", "abc", 0}, Typed{"BlankAndPlus", " +4", 4},
                      Typed{"WrapsToTheLowest", "32768", 0},  // 2^15 wraps to -32768
                      Typed{"WrapsToMinusOne", "65535", 0},
                      Typed{"WrapsPast16Bits", "65537", 1},  // 2^16 + 1
                      Typed{"LeadingZeros", "00000009", 9}),
    ::testing::PrintToStringParamName());

TEST_F(SettingsDialog, TheBoxTakesEightCharactersAtMost) {
  Open(Settings(5, 40, 5), [](TProbe& d) {
    // The ninth digit is refused. Eight characters and the null are just what the record's 9 bytes
    // hold.
    Type(d.AngleEdit, "123456789");
    EXPECT_EQ(Text(d.AngleEdit), "12345678");
    d.Click(IDOK);
  });
  EXPECT_STREQ(transfer.AngleText, "12345678");
}

TEST_F(SettingsDialog, APasteIsTypedTextAndAWheelNotchIsAnArrow) {
  screen.SetClipboardText("123456789");
  Open(Settings(5, 40, 5), [](TProbe& d) {
    SendMessage(d.AngleEdit->HWindow, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SendMessage(d.AngleEdit->HWindow, WM_PASTE, 0, 0);
    EXPECT_EQ(Text(d.AngleEdit), "12345678");
    // The paste is cut to 12345678, which wraps to 24910 in 16 bits and is then clamped to 90.
    EXPECT_EQ(d.AngleBar->GetPosition(), 90);
    // Two notches towards the user are two steps down, 5 to 7. The box shows 7 with no
    // SB_ENDSCROLL from the test, so the wheel brings its own release.
    SendMessage(d.RotateSpeedBar->HWindow, WM_MOUSEWHEEL, static_cast<WPARAM>(-2 * WHEEL_DELTA), 0);
    EXPECT_EQ(d.RotateSpeedBar->GetPosition(), 7);
    EXPECT_EQ(Text(d.RotateSpeedEdit), "7");
    d.Click(IDOK);
  });
  EXPECT_STREQ(transfer.AngleText, "12345678");
  EXPECT_STREQ(transfer.RotateSpeedText, "7");
}

struct Steps {
  RowOf row;
  int from;
  WPARAM code;
  std::vector<int> positions;  // after each of as many actions
};

// The name joins row, scroll code and start, so two cases must differ in at least one of them.
void PrintTo(const Steps& c, std::ostream* os) {
  *os << c.row.name << kelvo::test::ScrollCodeName(c.code) << "From" << c.from;
}

class ScrollSteps : public SettingsDialog, public ::testing::WithParamInterface<Steps> {};

TEST_P(ScrollSteps, MoveByTheRowsStepsClampedAndShowOnRelease) {
  const Steps& s = GetParam();
  TSettings values = Settings(5, 40, 5);
  // Replaces only the row under test; the other two keep their ordinary values.
  values.*s.row.value = static_cast<std::int16_t>(s.from);
  // Capturing by reference is enough, since the script has finished when Open returns.
  Open(values, [&](TProbe& d) {
    TScrollBar* bar = d.*s.row.bar;
    TEdit* edit = d.*s.row.edit;
    for (int expected : s.positions) {
      Scroll(d, bar, s.code);
      EndScroll(d, bar);
      EXPECT_EQ(bar->GetPosition(), expected);
      EXPECT_EQ(Text(edit), std::to_string(expected));
    }
    d.Click(IDCANCEL);
  });
}

// A page is 3 in MoveSpeed (5 to 2, then 0 instead of -1), 10 in Angle and 5 in RotateSpeed; a
// line is 1. Starts such as 9 and 85 lie less than a page from the end, so the step is cut short
// there.
INSTANTIATE_TEST_SUITE_P(Rows, ScrollSteps,
                         ::testing::Values(Steps{kMoveSpeed, 9, SB_PAGEDOWN, {10, 10}},
                                           Steps{kMoveSpeed, 5, SB_PAGEUP, {2, 0}},
                                           Steps{kAngle, 40, SB_PAGEDOWN, {50, 60}},
                                           Steps{kAngle, 85, SB_PAGEDOWN, {90}},
                                           Steps{kRotateSpeed, 5, SB_PAGEDOWN, {10, 15}},
                                           Steps{kRotateSpeed, 5, SB_PAGEUP, {0, 0}},
                                           Steps{kMoveSpeed, 5, SB_LINEDOWN, {6, 7}},
                                           Steps{kAngle, 40, SB_LINEUP, {39}},
                                           Steps{kRotateSpeed, 30, SB_LINEDOWN, {30}},
                                           Steps{kAngle, 40, SB_BOTTOM, {90}},
                                           Steps{kAngle, 40, SB_TOP, {0}}),
                         ::testing::PrintToStringParamName());

TEST_F(SettingsDialog, ADragKeepsTheOldTextUntilRelease) {
  Open(Settings(5, 40, 5), [](TProbe& d) {
    for (int thumb : {12, 20, 33}) {
      Scroll(d, d.RotateSpeedBar, SB_THUMBTRACK, thumb);
      // 33 is past the high end, so the thumb stays at 30.
      EXPECT_EQ(d.RotateSpeedBar->GetPosition(), std::min(thumb, 30));
      EXPECT_EQ(Text(d.RotateSpeedEdit), "5");
    }
    // Dropping the thumb is not yet the release: the box still says 5 until SB_ENDSCROLL arrives.
    Scroll(d, d.RotateSpeedBar, SB_THUMBPOSITION, 33);
    EXPECT_EQ(Text(d.RotateSpeedEdit), "5");
    EndScroll(d, d.RotateSpeedBar);
    EXPECT_EQ(Text(d.RotateSpeedEdit), "30");
    d.Click(IDOK);
  });
  EXPECT_STREQ(transfer.RotateSpeedText, "30");
}

TEST_F(SettingsDialog, CancelAfterEditingLeavesTheRecordAsFilled) {
  const TSettingsTransfer filled = MakeSettingsTransfer(Settings(5, 40, 5));
  EXPECT_EQ(Open(Settings(5, 40, 5),
                 [](TProbe& d) {
                   Type(d.MoveSpeedEdit, "9");
                   Scroll(d, d.AngleBar, SB_PAGEDOWN);
                   EndScroll(d, d.AngleBar);
                   d.Click(IDCANCEL);
                 }),
            IDCANCEL);
  // By now the controls hold 9 and an Angle of 50. Comparing the whole record covers texts, ranges
  // and positions at once; `filled` must be built from the same values that Open gets.
  EXPECT_EQ(std::memcmp(&transfer, &filled, sizeof transfer), 0);
}

// GetDlgItem returns the first child with a given id, so the third row's controls have to come
// before the frames in the dialog's order. The typing and scrolling then show that the objects
// really answer for these windows.
TEST_F(SettingsDialog, Ids105And106AreTheThirdRowNotTheFramesThatShareThem) {
  Open(Settings(5, 40, 5), [](TProbe& d) {
    EXPECT_EQ(d.RotateSpeedEdit->HWindow, GetDlgItem(d.HWindow, 105));
    EXPECT_EQ(d.RotateSpeedBar->HWindow, GetDlgItem(d.HWindow, 106));
    Type(d.RotateSpeedEdit, "17");
    EXPECT_EQ(d.RotateSpeedBar->GetPosition(), 17);
    Scroll(d, d.RotateSpeedBar, SB_LINEDOWN);
    EndScroll(d, d.RotateSpeedBar);
    EXPECT_EQ(Text(d.RotateSpeedEdit), "18");
    EXPECT_EQ(Text(d.MoveSpeedEdit), "5");
    EXPECT_EQ(Text(d.AngleEdit), "40");
    d.Click(IDCANCEL);
  });
}

}  // namespace
