#include "settings/settings_dialog.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

using dottime::kLibraryPageStep;
using dottime::kSettingCount;
using dottime::kSettingRows;
using dottime::TSettingRow;

constexpr WORD kTextLen = 9;     // 8 characters and a terminator
constexpr int kTextBuffer = 12;  // room for any 16-bit value in decimal

// Each row of the settings table bound to its controls and to its fields of the record.
struct Binding {
  TEdit* TSettingsDialog::*edit;
  TScrollBar* TSettingsDialog::*bar;
  char (TSettingsTransfer::*text)[kTextLen];
  TScrollBarData TSettingsTransfer::*data;
};

// In the table's order, which is also the order in which the control objects are made.
constexpr Binding kBindings[] = {
    {&TSettingsDialog::MoveSpeedEdit, &TSettingsDialog::MoveSpeedBar,
     &TSettingsTransfer::MoveSpeedText, &TSettingsTransfer::MoveSpeedData},
    {&TSettingsDialog::AngleEdit, &TSettingsDialog::AngleBar, &TSettingsTransfer::AngleText,
     &TSettingsTransfer::AngleData},
    {&TSettingsDialog::RotateSpeedEdit, &TSettingsDialog::RotateSpeedBar,
     &TSettingsTransfer::RotateSpeedText, &TSettingsTransfer::RotateSpeedData},
};
static_assert(std::size(kBindings) == kSettingCount, "a binding per row of the settings table");

constexpr const TSettingRow& kMoveSpeed = kSettingRows[0];
constexpr const TSettingRow& kAngle = kSettingRows[1];
constexpr const TSettingRow& kRotateSpeed = kSettingRows[2];

// The box's number, as the C runtime reads it, cut to 16 bits; the text stays as it is. Eight
// characters hold at most eight digits, so the number always fits 32 bits.
void EditToBar(TEdit& edit, TScrollBar& bar) {
  char text[kTextBuffer] = "";
  GetWindowText(edit.HWindow, text, kTextLen);
  const auto low16 = static_cast<std::uint16_t>(
      static_cast<std::uint32_t>(std::strtol(text, nullptr, 10)) & 0xFFFF);
  bar.SetPosition(static_cast<std::int16_t>(low16));
}

// Setting the text makes the box notify at once, so EditToBar runs inside this and finds the
// same number.
void BarToEdit(TScrollBar& bar, TEdit& edit) {
  char text[kTextBuffer];
  std::snprintf(text, sizeof text, "%d", bar.GetPosition());
  SetWindowText(edit.HWindow, text);
}

}  // namespace

DEFINE_RESPONSE_TABLE(TSettingsDialog, TDialog,
                      Response(ID_FIRST + kMoveSpeed.EditId, &TSettingsDialog::HandleMoveSpeedEdit),
                      Response(ID_FIRST + kMoveSpeed.BarId, &TSettingsDialog::HandleMoveSpeedBar),
                      Response(ID_FIRST + kAngle.EditId, &TSettingsDialog::HandleAngleEdit),
                      Response(ID_FIRST + kAngle.BarId, &TSettingsDialog::HandleAngleBar),
                      Response(ID_FIRST + kRotateSpeed.EditId,
                               &TSettingsDialog::HandleRotateSpeedEdit),
                      Response(ID_FIRST + kRotateSpeed.BarId,
                               &TSettingsDialog::HandleRotateSpeedBar))

namespace dottime {

TSettingsTransfer MakeSettingsTransfer(const TSettings& settings) {
  TSettingsTransfer transfer{};
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    (transfer.*kBindings[i].data).LowValue = kSettingRows[i].LowValue;
    (transfer.*kBindings[i].data).HighValue = kSettingRows[i].HighValue;
  }
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    const std::int16_t value = settings.*kSettingRows[i].Value;
    (transfer.*kBindings[i].data).Position = value;
    char scratch[kTextBuffer];
    std::snprintf(scratch, sizeof scratch, "%d", value);
    std::memcpy(transfer.*kBindings[i].text, scratch, std::strlen(scratch) + 1);
  }
  return transfer;
}

TSettingTexts SettingTextsOf(const TSettingsTransfer& transfer) {
  TSettingTexts texts{};
  for (std::size_t i = 0; i < kSettingCount; ++i) texts[i] = transfer.*kBindings[i].text;
  return texts;
}

}  // namespace dottime

// A control object that cannot be made stays null and is not touched; the class library's
// check of the dialog then rejects it as out of memory.
TSettingsDialog::TSettingsDialog(TWindowsObject* parent, LPCSTR name, TModule* module)
    : TDialog(parent, name, module) {
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    const TSettingRow& row = kSettingRows[i];
    this->*kBindings[i].edit = new (std::nothrow) TEdit(this, row.EditId, kTextLen);
    TScrollBar* bar = this->*kBindings[i].bar = new (std::nothrow) TScrollBar(this, row.BarId);
    if (bar && row.PageMagnitude != kLibraryPageStep) bar->PageMagnitude = row.PageMagnitude;
  }
}

TSettingsDialog::~TSettingsDialog() = default;

void TSettingsDialog::HandleMoveSpeedEdit(RTMessage) { EditToBar(*MoveSpeedEdit, *MoveSpeedBar); }
void TSettingsDialog::HandleMoveSpeedBar(RTMessage) { BarToEdit(*MoveSpeedBar, *MoveSpeedEdit); }
void TSettingsDialog::HandleAngleEdit(RTMessage) { EditToBar(*AngleEdit, *AngleBar); }
void TSettingsDialog::HandleAngleBar(RTMessage) { BarToEdit(*AngleBar, *AngleEdit); }
void TSettingsDialog::HandleRotateSpeedEdit(RTMessage) {
  EditToBar(*RotateSpeedEdit, *RotateSpeedBar);
}
void TSettingsDialog::HandleRotateSpeedBar(RTMessage) {
  BarToEdit(*RotateSpeedBar, *RotateSpeedEdit);
}
