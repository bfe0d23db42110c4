// The settings dialog: a row per setting of an edit box and a scroll bar kept in step, filled
// from and read back into a TSettingsTransfer.
#pragma once

#include <cstddef>

#include <owl/dialog.h>
#include <owl/edit.h>
#include <owl/scrollba.h>

#include "settings/settings_store.h"

// What the class library walks in child order: a 9-byte text per edit box, a TScrollBarData
// per scroll bar, no gaps.
struct TSettingsTransfer {
  char MoveSpeedText[9];
  TScrollBarData MoveSpeedData;
  char AngleText[9];
  TScrollBarData AngleData;
  char RotateSpeedText[9];
  TScrollBarData RotateSpeedData;
};
static_assert(sizeof(TSettingsTransfer) == 45);
static_assert(offsetof(TSettingsTransfer, MoveSpeedData) == 9);
static_assert(offsetof(TSettingsTransfer, AngleText) == 15);
static_assert(offsetof(TSettingsTransfer, AngleData) == 24);
static_assert(offsetof(TSettingsTransfer, RotateSpeedText) == 30);
static_assert(offsetof(TSettingsTransfer, RotateSpeedData) == 39);

static_assert(sizeof(TSettingsTransfer) == dottime::kSettingCount * (9 + sizeof(TScrollBarData)),
              "a text and a TScrollBarData per row of the settings table");

namespace dottime {

// The record as the dialog opens on these values: each row's range, the value as its thumb's
// position and the value in decimal as its text.
TSettingsTransfer MakeSettingsTransfer(const TSettings& settings);
// The record's texts, a row each, as the store takes them.
TSettingTexts SettingTextsOf(const TSettingsTransfer& transfer);

}  // namespace dottime

class TSettingsDialog : public TDialog {
 public:
  TSettingsDialog(TWindowsObject* parent, LPCSTR name, TModule* module = nullptr);
  ~TSettingsDialog() override;

  TEdit* MoveSpeedEdit;
  TScrollBar* MoveSpeedBar;
  TEdit* AngleEdit;
  TScrollBar* AngleBar;
  TEdit* RotateSpeedEdit;
  TScrollBar* RotateSpeedBar;

  void HandleMoveSpeedEdit(RTMessage msg);
  void HandleMoveSpeedBar(RTMessage msg);
  void HandleAngleEdit(RTMessage msg);
  void HandleAngleBar(RTMessage msg);
  void HandleRotateSpeedEdit(RTMessage msg);
  void HandleRotateSpeedBar(RTMessage msg);

  DECLARE_RESPONSE_TABLE(TSettingsDialog)
};
