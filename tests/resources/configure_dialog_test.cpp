// The settings dialog's template: the first three settings lay out the dialog as it has always
// been, and the program's template holds every row of the settings table, each in its frame.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include <windows.h>

#include "resources/dialog_name.h"
#include "resources/settings_dialog_layout.h"

namespace {

using dottime::kSettingRows;

// The defaulted comparison covers every field, so comparing two vectors of controls checks their
// order as well as their contents.
struct Control {
  int id;
  std::string className;
  std::string text;
  int x, y, cx, cy;
  DWORD style;
  bool operator==(const Control&) const = default;
};

// Found by the test framework through the argument's type. The style is printed in hexadecimal to
// match the tables below, and std::dec then restores the stream for the numbers that follow.
void PrintTo(const Control& c, std::ostream* os) {
  *os << "{" << c.id << ", " << c.className << ", \"" << c.text << "\", " << c.x << ", " << c.y
      << ", " << c.cx << ", " << c.cy << ", 0x" << std::hex << c.style << std::dec << "}";
}

// Copies the controls in template order, which the tests rely on: the first test compares by
// position, and Find takes the first match.
std::vector<Control> ControlsOf(const DLGTEMPLATE& dialog) {
  std::vector<Control> controls;
  for (const DLGITEMTEMPLATE& i : dialog.items)
    controls.push_back({i.id, i.className, i.text, i.x, i.y, i.cx, i.cy, i.style});
  return controls;
}

TEST(ConfigureDialogTemplate, TheFirstThreeSettingsGiveTheDialogAsItHasAlwaysBeen) {
  // A span of exactly three rows keeps this test independent of rows added to the table later, and
  // constexpr has the layout worked out while compiling.
  static constexpr auto kLayout = dottime::LayOutSettingsDialog(std::span(kSettingRows).first<3>());
  const DLGTEMPLATE dialog = kLayout.Template();
  EXPECT_STREQ(dialog.className, "bordlg");
  EXPECT_STREQ(dialog.caption, "Kelvo Setting");
  EXPECT_EQ(dialog.style, 0x80C00020u);
  EXPECT_EQ((std::array{dialog.x, dialog.y, dialog.cx, dialog.cy}), (std::array{85, 63, 154, 141}));
  // The rows repeat every 31 units: the frames start at y 6, 37 and 68, the edit boxes at 8, 39
  // and 70. Ids 105 and 106 each occur twice, so an id alone does not identify a control here.
  const std::vector<Control> documented = {
      {1, "BorBtn", "OK", 71, 117, 32, 20, 0x50030001},
      {2, "BorBtn", "Cancel", 115, 117, 32, 20, 0x50030001},
      {101, "EDIT", "", 106, 8, 34, 12, 0x50810000},
      {102, "SCROLLBAR", "", 15, 22, 125, 9, 0x50000000},
      {103, "EDIT", "", 106, 39, 34, 12, 0x50810000},
      {104, "SCROLLBAR", "", 15, 53, 125, 9, 0x50000000},
      {105, "EDIT", "", 106, 70, 34, 12, 0x50810000},
      {106, "SCROLLBAR", "", 15, 84, 125, 9, 0x50000000},
      {105, "BorShade", "", 9, 6, 137, 29, 0x50000001},
      {106, "BorShade", "", 9, 37, 137, 29, 0x50000001},
      {107, "BorShade", "", 9, 68, 137, 29, 0x50000001},
      {-1, "STATIC", "Moving Speed", 15, 9, 89, 11, 0x50020000},
      {-1, "STATIC", "Rotation Angle", 15, 40, 89, 11, 0x50020000},
      {-1, "STATIC", "Rotation Speed", 15, 71, 89, 11, 0x50020000},
      {-1, "STATIC", "Kelvo: a dot-matrix clock", 12, 102, 132, 10, 0x50020000},
      {108, "BorShade", "", 9, 101, 137, 12, 0x50000001},
  };
  EXPECT_EQ(ControlsOf(dialog), documented);
}

// Shared edges count as inside. The first edit box ends at x 106 + 34 = 140, within its frame's
// right edge at 9 + 137 = 146.
bool Inside(const Control& inner, const Control& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
         inner.y + inner.cy <= outer.y + outer.cy;
}
// The strict comparisons let controls touch: one that ends at x 103 does not overlap one that
// starts there.
bool Overlap(const Control& a, const Control& b) {
  return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

// The first control of the template with that id, as a look-up by id finds it.
const Control& Find(const std::vector<Control>& controls, int id) {
  for (const Control& c : controls)
    if (c.id == id) return c;
  // Records the failure but still has to return a reference, so the caller goes on with the first
  // control; the list must not be empty.
  ADD_FAILURE() << "no control " << id;
  return controls.front();
}

TEST(ConfigureDialogTemplate, EveryRowHasItsControlsInItsFrameAndNothingOverlaps) {
  const DLGTEMPLATE* dialog =
      FindDialogTemplate(LoadModule(&ProgramModule), dottime::kConfigureDialogName);
  // Stops the test here, since the template is dereferenced next.
  ASSERT_NE(dialog, nullptr);
  const std::vector<Control> controls = ControlsOf(*dialog);
  // The OK and Cancel buttons, the rows' frames and the credit line's frame.
  std::vector<Control> blocks = {Find(controls, IDOK), Find(controls, IDCANCEL),
                                 Find(controls, dottime::kCreditFrameId)};
  for (const dottime::TSettingRow& row : kSettingRows) {
    SCOPED_TRACE(row.Key);
    const Control& edit = Find(controls, row.EditId);
    const Control& bar = Find(controls, row.BarId);
    EXPECT_EQ(edit.className, "EDIT");
    EXPECT_EQ(bar.className, "SCROLLBAR");
    // A frame is sought by id and class together, because a frame can share its id with an edit
    // box or a scroll bar that comes earlier. Labels all carry the id -1 in the documented layout,
    // so they are told apart by their text.
    Control frame{};
    Control label{};
    for (const Control& c : controls) {
      if (c.id == row.FrameId && c.className == "BorShade") frame = c;
      if (c.className == "STATIC" && c.text == row.Label) label = c;
    }
    // A frame or label that was not found still has an empty class name and ends the test before
    // its zero rectangle is compared.
    ASSERT_EQ(frame.className, "BorShade");
    ASSERT_EQ(label.className, "STATIC");
    for (const Control& c : {edit, bar, label})
      EXPECT_TRUE(Inside(c, frame)) << testing::PrintToString(c);
    EXPECT_FALSE(Overlap(edit, label));
    // Only the frame goes on to the pairwise check; the row's other controls have just been shown
    // to lie inside it.
    blocks.push_back(frame);
  }
  // Control positions are relative to the dialog, so the dialog itself becomes a rectangle at 0,
  // 0.
  const Control whole{0, "", "", 0, 0, dialog->cx, dialog->cy, 0};
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_TRUE(Inside(blocks[i], whole)) << testing::PrintToString(blocks[i]);
    // Starting at i + 1 compares each pair once and no block with itself.
    for (std::size_t j = i + 1; j < blocks.size(); ++j)
      EXPECT_FALSE(Overlap(blocks[i], blocks[j]))
          << testing::PrintToString(blocks[i]) << " and " << testing::PrintToString(blocks[j]);
  }
}

}  // namespace
