// The settings dialog's template, laid out from rows of the settings table: per row an edit box,
// a scroll bar, a frame around them and a label, each row 31 dialog units below the one above;
// the credit line, the buttons and the dialog's height follow the last row.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include <windows.h>

#include "settings/settings_table.h"

namespace dottime {

inline constexpr int kCreditFrameId = 108;

template <std::size_t Rows>
struct SettingsDialogLayout {
  // The buttons; each row's edit box and scroll bar; the rows' frames; their labels; the credit
  // line and its frame. A look-up by id finds the first control that has it.
  std::array<DLGITEMTEMPLATE, 4 * Rows + 4> Items;
  int Height;

  // Popup, caption, local edit; no system menu. Valid as long as this layout is.
  constexpr DLGTEMPLATE Template() const {
    return {"bordlg", "Kelvo Setting", 0x80C00020, 85, 63, 154, Height, Items};
  }
};

template <std::size_t Rows>
constexpr SettingsDialogLayout<Rows> LayOutSettingsDialog(std::span<const TSettingRow, Rows> rows) {
  constexpr DWORD kButton = 0x50030001;     // child, visible, group, tab stop, default push button
  constexpr DWORD kEdit = 0x50810000;       // child, visible, border, tab stop; single line, left
  constexpr DWORD kScrollBar = 0x50000000;  // child, visible; horizontal
  constexpr DWORD kShade = 0x50000001;      // child, visible; recessed frame
  constexpr DWORD kLabel = 0x50020000;      // child, visible, group; left-aligned text
  constexpr int kFirstTop = 6;
  constexpr int kRowPitch = 31;
  const auto top = [](std::size_t row) { return kFirstTop + kRowPitch * static_cast<int>(row); };
  const int end = top(Rows);  // where a row after the last would begin

  SettingsDialogLayout<Rows> layout{};
  std::size_t at = 0;
  const auto put = [&](const DLGITEMTEMPLATE& item) { layout.Items[at++] = item; };
  put({IDOK, "BorBtn", "OK", 71, end + 18, 32, 20, kButton});
  put({IDCANCEL, "BorBtn", "Cancel", 115, end + 18, 32, 20, kButton});
  for (std::size_t i = 0; i < Rows; ++i) {
    put({rows[i].EditId, "EDIT", "", 106, top(i) + 2, 34, 12, kEdit});
    put({rows[i].BarId, "SCROLLBAR", "", 15, top(i) + 16, 125, 9, kScrollBar});
  }
  for (std::size_t i = 0; i < Rows; ++i)
    put({rows[i].FrameId, "BorShade", "", 9, top(i), 137, 29, kShade});
  for (std::size_t i = 0; i < Rows; ++i)
    put({-1, "STATIC", rows[i].Label, 15, top(i) + 3, 89, 11, kLabel});
  put({-1, "STATIC", "Kelvo: a dot-matrix clock", 12, end + 3, 132, 10, kLabel});
  put({kCreditFrameId, "BorShade", "", 9, end + 2, 137, 12, kShade});
  layout.Height = end + 42;
  return layout;
}

}  // namespace dottime
