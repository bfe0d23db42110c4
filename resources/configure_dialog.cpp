// The settings dialog's template, in dialog units.
#include "resources/configure_dialog.h"

#include "settings/settings_table.h"

namespace {

using dottime::kSettingRows;

constexpr DWORD kButton = 0x50030001;  // child, visible, group, tab stop, default push button
constexpr DWORD kEdit = 0x50810000;    // child, visible, border, tab stop; single line, left
constexpr DWORD kScrollBar = 0x50000000;  // child, visible; horizontal
constexpr DWORD kShade = 0x50000001;   // child, visible; recessed frame
constexpr DWORD kLabel = 0x50020000;   // child, visible, group; left-aligned text

constexpr DLGITEMTEMPLATE kItems[] = {
    {1, "BorBtn", "OK", 71, 117, 32, 20, kButton},
    {2, "BorBtn", "Cancel", 115, 117, 32, 20, kButton},
    {kSettingRows[0].EditId, "EDIT", "", 106, 8, 34, 12, kEdit},
    {kSettingRows[0].BarId, "SCROLLBAR", "", 15, 22, 125, 9, kScrollBar},
    {kSettingRows[1].EditId, "EDIT", "", 106, 39, 34, 12, kEdit},
    {kSettingRows[1].BarId, "SCROLLBAR", "", 15, 53, 125, 9, kScrollBar},
    {kSettingRows[2].EditId, "EDIT", "", 106, 70, 34, 12, kEdit},
    {kSettingRows[2].BarId, "SCROLLBAR", "", 15, 84, 125, 9, kScrollBar},
    // The first two frames share their ids with the third row's controls, which come first.
    {105, "BorShade", "", 9, 6, 137, 29, kShade},
    {106, "BorShade", "", 9, 37, 137, 29, kShade},
    {107, "BorShade", "", 9, 68, 137, 29, kShade},
    {-1, "STATIC", kSettingRows[0].Label, 15, 9, 89, 11, kLabel},
    {-1, "STATIC", kSettingRows[1].Label, 15, 40, 89, 11, kLabel},
    {-1, "STATIC", kSettingRows[2].Label, 15, 71, 89, 11, kLabel},
    {-1, "STATIC", "Kelvo: a dot-matrix clock", 12, 102, 132, 10, kLabel},
    {108, "BorShade", "", 9, 101, 137, 12, kShade},
};

}  // namespace

const DLGTEMPLATE ConfigureDialogTemplate = {
    "bordlg", "Kelvo Setting", 0x80C00020,  // popup, caption, local edit; no system menu
    85, 63, 154, 141, kItems,
};
