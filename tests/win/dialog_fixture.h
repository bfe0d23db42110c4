// Modal dialogs from a module of the tests' own, with push buttons of the tests' own, run on the
// headless display. Input is scripted before the run; once it has all been handled the dialog
// comes to rest, `atRest` looks at it and the dialog ends with kAtRest.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include <windows.h>

#include "tests/support/headless_system.h"

namespace dialog_test {

constexpr int kAtRest = 99;
constexpr int kEdit1 = 101;
constexpr int kBar = 102;
constexpr int kEdit2 = 103;
constexpr int kEdit3 = 105;  // a label after it has the same id
constexpr UINT kRestTimer = 0x7E57;

constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT;
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

inline constexpr DLGITEMTEMPLATE kItems[] = {
    {IDOK, "PushButton", "OK", 71, 117, 32, 20, kButton},
    {IDCANCEL, "PushButton", "Cancel", 115, 117, 32, 20, kButton},
    {kEdit1, "EDIT", "abc", 106, 8, 34, 12, kEdit},
    {kBar, "SCROLLBAR", "", 15, 22, 125, 9, WS_CHILD | WS_VISIBLE | SBS_HORZ},
    {kEdit2, "EDIT", "", 106, 39, 34, 12, kEdit},
    {kEdit3, "EDIT", "", 106, 70, 34, 12, kEdit},
    {kEdit3, "STATIC", "Same id", 15, 71, 89, 11, kLabel},
    {-1, "STATIC", "Label", 15, 9, 89, 11, kLabel},
};
inline constexpr DLGTEMPLATE kDialog = {
    nullptr, "Test dialog", WS_POPUP | WS_CAPTION | DS_LOCALEDIT, 10, 20, 154, 141, kItems};
inline constexpr DLGITEMTEMPLATE kBrokenItems[] = {
    {IDOK, "PushButton", "OK", 0, 0, 10, 10, kButton},
    {7, "NoSuchClass", "", 0, 0, 10, 10, WS_CHILD},
};
inline constexpr DLGTEMPLATE kBroken = {nullptr, "Broken", WS_POPUP, 0, 0, 50, 50, kBrokenItems};
inline constexpr MODULEDIALOG kDialogs[] = {{"TESTDIALOG", &kDialog}, {"BROKEN", &kBroken}};
inline constexpr MODULEDEFINITION kModule = {"DLGTEST", "dialog tests", kDialogs};

struct Command {
  WPARAM id;
  WORD code;
  HWND control;
};

class DialogTest : public HeadlessSystem {
 protected:
  DialogTest() {
    current = this;
    module = LoadModule(&kModule);
    WNDCLASS wc{};
    wc.lpfnWndProc = ButtonProc;
    wc.lpszClassName = "PushButton";
    RegisterClass(&wc);
  }
  ~DialogTest() override { current = nullptr; }

  int Run(LPCSTR name = "TESTDIALOG", HWND owner = nullptr, LPARAM init = 0) {
    return DialogBoxParam(module, name, owner, DialogProc, init);
  }
  void Type(const char* text) {
    kelvo::display::Event e{kelvo::display::EventType::Text};
    e.text = text;
    screen.PushEvent(e);
  }
  void Keys(const std::vector<int>& keys, unsigned modifiers = 0) {
    for (int k : keys) {
      Key(k, modifiers);
      Key(k, modifiers, true);
    }
  }
  bool IsDefault(HWND button) const { return defaults.at(button); }
  // The commands of buttons, without the edit boxes' notifications.
  std::vector<Command> Clicks() const {
    std::vector<Command> out;
    for (const Command& c : commands)
      if (c.code == BN_CLICKED) out.push_back(c);
    return out;
  }

  HINSTANCE module = nullptr;
  std::vector<Command> commands;
  WPARAM initFocus = 0;
  LPARAM initParam = 0;
  BOOL initAnswer = TRUE;
  bool buttonsEnd = true;  // OK and Cancel end the dialog with their ids
  std::function<void(HWND)> onInit;
  std::function<void(HWND)> atRest;
  // The answer to a message the dialog procedure takes; null: it takes none but the above.
  std::function<bool(HWND, UINT, WPARAM, LPARAM)> handles;
  std::map<HWND, bool> defaults;  // each push button's look
  std::vector<std::pair<HWND, WPARAM>> restyles;

 private:
  static BOOL DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogTest& t = *current;
    if (t.handles && t.handles(dialog, message, wParam, lParam)) return TRUE;
    switch (message) {
      case WM_INITDIALOG:
        t.initFocus = wParam;
        t.initParam = lParam;
        SetTimer(dialog, kRestTimer, 10000, nullptr);
        if (t.onInit) t.onInit(dialog);
        return t.initAnswer;
      case WM_TIMER:
        if (wParam != kRestTimer) return FALSE;
        if (t.atRest) t.atRest(dialog);
        EndDialog(dialog, kAtRest);
        return TRUE;
      case WM_COMMAND: {
        const Command c{wParam, HIWORD(static_cast<DWORD>(lParam)),
                        kelvo::MakeHandle<HWND>(LOWORD(static_cast<DWORD>(lParam)))};
        t.commands.push_back(c);
        if (t.buttonsEnd && c.code == BN_CLICKED && (c.id == IDOK || c.id == IDCANCEL))
          EndDialog(dialog, static_cast<int>(c.id));
        return TRUE;
      }
      default: return FALSE;
    }
  }

  // A push button as the dialog manager expects one: its look answers WM_GETDLGCODE, and Space
  // clicks it.
  static LRESULT ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogTest& t = *current;
    switch (message) {
      case WM_CREATE:
        t.defaults[button] = (GetWindowStyle(button) & 0x0F) == BS_DEFPUSHBUTTON;
        return 0;
      case WM_GETDLGCODE:
        return DLGC_BUTTON | (t.defaults[button] ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
      case BM_SETSTYLE:
        t.defaults[button] = wParam == BS_DEFPUSHBUTTON;
        t.restyles.emplace_back(button, wParam);
        return 0;
      case WM_KEYUP:
        if (wParam == VK_SPACE)
          SendMessage(GetParent(button), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(button)),
                      MAKELPARAM(kelvo::HandleValue(button), BN_CLICKED));
        return 0;
      default: return DefWindowProc(button, message, wParam, lParam);
    }
  }

  static inline DialogTest* current = nullptr;
};

}  // namespace dialog_test
