#include "settings/settings_dialog.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/crt/crt.h"

namespace {

constexpr int kMoveSpeedEditId = 101;
constexpr int kMoveSpeedBarId = 102;
constexpr int kAngleEditId = 103;
constexpr int kAngleBarId = 104;
constexpr int kRotateSpeedEditId = 105;
constexpr int kRotateSpeedBarId = 106;
constexpr WORD kTextLen = 9;       // 8 characters and a terminator
constexpr int kTextBuffer = 12;    // room for any 16-bit value in decimal
constexpr int kLibraryPageStep = 0;  // the row keeps the scroll bar's own page step

struct Row {
  TEdit* TSettingsDialog::*edit;
  TScrollBar* TSettingsDialog::*bar;
  int editId;
  int barId;
  int pageMagnitude;
  char (TSettingsTransfer::*text)[kTextLen];
  TScrollBarData TSettingsTransfer::*data;
  std::int16_t TSettings::*value;
  std::int16_t low;
  std::int16_t high;
};

// Top to bottom; also the order in which the control objects are made.
constexpr Row kRows[] = {
    {&TSettingsDialog::MoveSpeedEdit, &TSettingsDialog::MoveSpeedBar, kMoveSpeedEditId,
     kMoveSpeedBarId, 3, &TSettingsTransfer::MoveSpeedText, &TSettingsTransfer::MoveSpeedData,
     &TSettings::MoveSpeed, 0, 10},
    {&TSettingsDialog::AngleEdit, &TSettingsDialog::AngleBar, kAngleEditId, kAngleBarId,
     kLibraryPageStep, &TSettingsTransfer::AngleText, &TSettingsTransfer::AngleData,
     &TSettings::Angle, 0, 90},
    {&TSettingsDialog::RotateSpeedEdit, &TSettingsDialog::RotateSpeedBar, kRotateSpeedEditId,
     kRotateSpeedBarId, 5, &TSettingsTransfer::RotateSpeedText, &TSettingsTransfer::RotateSpeedData,
     &TSettings::RotateSpeed, 0, 30},
};

// The box's number, as the C runtime reads it, cut to 16 bits; the text stays as it is.
void EditToBar(TEdit& edit, TScrollBar& bar) {
  char text[kTextBuffer] = "";
  GetWindowText(edit.HWindow, text, kTextLen);
  const auto low16 = static_cast<std::uint16_t>(static_cast<std::uint32_t>(crt::atol(text)) & 0xFFFF);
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
                      Response(ID_FIRST + kMoveSpeedEditId, &TSettingsDialog::HandleMoveSpeedEdit),
                      Response(ID_FIRST + kMoveSpeedBarId, &TSettingsDialog::HandleMoveSpeedBar),
                      Response(ID_FIRST + kAngleEditId, &TSettingsDialog::HandleAngleEdit),
                      Response(ID_FIRST + kAngleBarId, &TSettingsDialog::HandleAngleBar),
                      Response(ID_FIRST + kRotateSpeedEditId, &TSettingsDialog::HandleRotateSpeedEdit),
                      Response(ID_FIRST + kRotateSpeedBarId, &TSettingsDialog::HandleRotateSpeedBar))

TSettingsTransfer MakeSettingsTransfer(const TSettings& settings) {
  TSettingsTransfer transfer{};
  for (const Row& row : kRows) {
    (transfer.*row.data).LowValue = row.low;
    (transfer.*row.data).HighValue = row.high;
  }
  for (const Row& row : kRows) {
    const std::int16_t value = settings.*row.value;
    (transfer.*row.data).Position = value;
    char scratch[kTextBuffer];
    std::snprintf(scratch, sizeof scratch, "%d", value);
    std::memcpy(transfer.*row.text, scratch, std::strlen(scratch) + 1);
  }
  return transfer;
}

// A control object that cannot be made stays null and is not touched; the class library's
// check of the dialog then rejects it as out of memory.
TSettingsDialog::TSettingsDialog(TWindowsObject* parent, LPCSTR name, TModule* module)
    : TDialog(parent, name, module) {
  for (const Row& row : kRows) {
    this->*row.edit = new (std::nothrow) TEdit(this, row.editId, kTextLen);
    TScrollBar* bar = this->*row.bar = new (std::nothrow) TScrollBar(this, row.barId);
    if (bar && row.pageMagnitude != kLibraryPageStep) bar->PageMagnitude = row.pageMagnitude;
  }
}

TSettingsDialog::~TSettingsDialog() = default;

void TSettingsDialog::HandleMoveSpeedEdit(RTMessage) { EditToBar(*MoveSpeedEdit, *MoveSpeedBar); }
void TSettingsDialog::HandleMoveSpeedBar(RTMessage) { BarToEdit(*MoveSpeedBar, *MoveSpeedEdit); }
void TSettingsDialog::HandleAngleEdit(RTMessage) { EditToBar(*AngleEdit, *AngleBar); }
void TSettingsDialog::HandleAngleBar(RTMessage) { BarToEdit(*AngleBar, *AngleEdit); }
void TSettingsDialog::HandleRotateSpeedEdit(RTMessage) { EditToBar(*RotateSpeedEdit, *RotateSpeedBar); }
void TSettingsDialog::HandleRotateSpeedBar(RTMessage) { BarToEdit(*RotateSpeedBar, *RotateSpeedEdit); }
