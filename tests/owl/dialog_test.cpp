/*
 * Runs modal dialogs through ExecDialog and checks how they open, transfer data, end and report
 * errors. A test builds a dialog object with a script that runs once the window is open, and the
 * script has to bring about the ending, or ExecDialog would not return. ExecDialog also deletes
 * the dialog, so results are read from variables and records outside it. The transfer tests share
 * a record whose layout must match the order in which the child objects are made.
 */
#include <cstring>
#include <string>

#include <owl/edit.h>
#include <owl/scrollba.h>
#include <owl/window.h>

#include "resources/dialog_name.h"
#include "tests/owl/dialog_fixture.h"

namespace {

using TProbeDialog = TProbed<TDialog>;

struct Ending {
  const char* name;
  // Must lead to the end of the dialog, with `result` as the value that ExecDialog returns.
  std::function<void(TProbeDialog&)> end;
  int result;
};

void PrintTo(const Ending& c, std::ostream* os) { *os << c.name; }

class DialogEnding : public DialogFixture, public ::testing::WithParamInterface<Ending> {};

TEST_P(DialogEnding, TheRunAttachesTheWindowEndsWithItsCodeAndDeletesTheObject) {
  bool deleted = false;
  HWND window = nullptr;
  auto* dialog = new (std::nothrow) TProbeDialog(
      dottime::kConfigureDialogName,
      [&](TProbeDialog& d) {
        // Kept outside the dialog object, which is gone by the time IsWindow is asked about it.
        window = d.HWindow;
        EXPECT_EQ(TWindowsObject::FromHandle(d.HWindow), &d);
        EXPECT_EQ(TextOf(d.HWindow), "Kelvo Setting");
        GetParam().end(d);
      },
      &deleted);
  EXPECT_EQ(app.ExecDialog(dialog), GetParam().result);
  EXPECT_TRUE(deleted);
  EXPECT_NE(window, nullptr);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(kelvo::win::WindowCount(), 0);
  EXPECT_TRUE(screen.MessageBoxes().empty());
}

// A button click and a bare command with lParam 0 must end the dialog alike. The close request is
// posted, so it is handled by the dialog's own loop after the script has returned.
INSTANTIATE_TEST_SUITE_P(
    Ways, DialogEnding,
    ::testing::Values(
        Ending{"OkButton", [](TProbeDialog& d) { d.Click(IDOK); }, IDOK},
        Ending{"CancelButton", [](TProbeDialog& d) { d.Click(IDCANCEL); }, IDCANCEL},
        Ending{"OkCommandWithoutControl",
               [](TProbeDialog& d) { SendMessage(d.HWindow, WM_COMMAND, IDOK, 0); }, IDOK},
        Ending{"CancelCommandWithoutControl",
               [](TProbeDialog& d) { SendMessage(d.HWindow, WM_COMMAND, IDCANCEL, 0); }, IDCANCEL},
        Ending{"CloseRequest", [](TProbeDialog& d) { PostMessage(d.HWindow, WM_CLOSE, 0, 0); },
               IDCANCEL}),
    ::testing::PrintToStringParamName());

TEST_F(DialogFixture, EscapeAndEnterFromTheKeyboardReachCancelAndOk) {
  for (auto [key, result] : {std::pair{VK_ESCAPE, IDCANCEL}, std::pair{VK_RETURN, IDOK}}) {
    auto* dialog = new (std::nothrow) TProbeDialog(dottime::kConfigureDialogName, nullptr);
    // The keys are queued before the dialog exists because ExecDialog blocks until it ends. With
    // no script, they are all that can close it.
    Key(key);
    Key(key, 0, true);
    EXPECT_EQ(app.ExecDialog(dialog), result) << key;
  }
}

// Two edit boxes round a scroll bar, as their record lies.
struct Record {
  char first[9];
  TScrollBarData bar;
  char second[9];
};
// 9 + 6 + 9 bytes, so there is no padding. If the bar's data were aligned to two bytes, it would
// start at offset 10 and the record would grow to 26.
static_assert(sizeof(Record) == 24);

class DialogTransfer : public DialogFixture {
 protected:
  TProbeDialog* Make(TProbeDialog::Script script) {
    auto* dialog =
        new (std::nothrow) TProbeDialog(dottime::kConfigureDialogName, std::move(script));
    // The order of these children is the order of the fields in Record. The plain window between
    // them takes no bytes, so box 103 still finds its text right behind the bar's data.
    new (std::nothrow) TEdit(dialog, 101, 9);
    new (std::nothrow) TScrollBar(dialog, 102);
    new (std::nothrow) TWindow(dialog, "not a control: no transfer");
    new (std::nothrow) TEdit(dialog, 103, 9);
    dialog->TransferBuffer = &record;
    return dialog;
  }
  // The bar's values are its low end, high end and position. The record belongs to the fixture and
  // so outlives the dialog that points to it.
  Record record{"first", {0, 50, 20}, "second"};
};

TEST_F(DialogTransfer, OpeningFillsTheControlsInChildOrderAndOkReadsThemBack) {
  auto* dialog = Make([](TProbeDialog& d) {
    EXPECT_EQ(TextOf(GetDlgItem(d.HWindow, 101)), "first");
    EXPECT_EQ(TextOf(GetDlgItem(d.HWindow, 103)), "second");
    const HWND bar = GetDlgItem(d.HWindow, 102);
    int low = -1, high = -1;
    GetScrollRange(bar, SB_CTL, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 50);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 20);
    // Eight characters and the terminating zero fill the field of 9 completely, and the empty text
    // below tests the other extreme.
    SetWindowText(GetDlgItem(d.HWindow, 101), "12345678");
    SetScrollPos(bar, SB_CTL, 33, TRUE);
    SetWindowText(GetDlgItem(d.HWindow, 103), "");
    d.Click(IDOK);
  });
  ASSERT_EQ(app.ExecDialog(dialog), IDOK);
  EXPECT_STREQ(record.first, "12345678");
  EXPECT_EQ(record.bar.LowValue, 0);
  EXPECT_EQ(record.bar.HighValue, 50);
  EXPECT_EQ(record.bar.Position, 33);
  EXPECT_STREQ(record.second, "");
}

TEST_F(DialogTransfer, CancelLeavesTheRecordAsItWas) {
  const Record before = record;
  auto* dialog = Make([](TProbeDialog& d) {
    SetWindowText(GetDlgItem(d.HWindow, 101), "changed");
    SetScrollPos(GetDlgItem(d.HWindow, 102), SB_CTL, 1, TRUE);
    d.Click(IDCANCEL);
  });
  ASSERT_EQ(app.ExecDialog(dialog), IDCANCEL);
  // Compares raw bytes, including those behind the texts' terminating zeros, which is sound
  // because the record has no padding.
  EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

TEST_F(DialogFixture, ATemplateThatCannotBeFoundIsReportedAsMinusFive) {
  bool deleted = false;
  bool ran = false;
  auto* dialog = new (std::nothrow) TProbeDialog(
      "NOSUCHDIALOG", [&](TProbeDialog&) { ran = true; }, &deleted);
  // A dialog that couldn't be opened gives a negative result, whereas one rejected beforehand, as
  // in the tests below, gives IDCANCEL.
  EXPECT_LT(app.ExecDialog(dialog), 0);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorText(-5)});
}

TEST_F(DialogFixture, AControlObjectThatCannotBeMadeRejectsTheDialogAsMinusSix) {
  bool deleted = false;
  bool ran = false;
  auto* dialog = new (std::nothrow) TProbeDialog(
      dottime::kConfigureDialogName, [&](TProbeDialog&) { ran = true; }, &deleted);
  // Armed only after the dialog has been made, so that the next allocation, the edit box, is the
  // one that fails.
  owl::test::FailAllocation(1);
  EXPECT_EQ(new (std::nothrow) TEdit(dialog, 101, 9), nullptr);
  EXPECT_EQ(app.ExecDialog(dialog), IDCANCEL);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorText(-6)});
  // Reporting the error has cleared the low memory state, so a later dialog isn't rejected for
  // this failure.
  EXPECT_FALSE(app.LowMemory());
}

TEST_F(DialogFixture, ABadStatusIsReportedAndTheDialogNotRun) {
  bool ran = false;
  auto* dialog = new (std::nothrow)
      TProbeDialog(dottime::kConfigureDialogName, [&](TProbeDialog&) { ran = true; });
  // Marks the object as failed before it runs, and the same code must appear in the error box.
  dialog->Status = EM_INVALIDMODULE;
  EXPECT_EQ(app.ExecDialog(dialog), IDCANCEL);
  EXPECT_FALSE(ran);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorText(EM_INVALIDMODULE)});
}

TEST_F(DialogFixture, NoObjectOrOneThatIsNoDialogRunsNothing) {
  EXPECT_EQ(app.ExecDialog(nullptr), IDCANCEL);
  // Checked between the two calls, so the one box found below can only come from the window that
  // is no dialog.
  EXPECT_TRUE(screen.MessageBoxes().empty());
  EXPECT_EQ(app.ExecDialog(new (std::nothrow) TWindow(nullptr, "window")), IDCANCEL);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{ErrorText(EM_INVALIDWINDOW)});
}

}  // namespace
