// The dialog services on a headless screen: a whole modal run of a dialog with three rows of an
// edit box, a scroll bar and a label (made, shown, painted, ended by Enter, destroyed), and one
// character typed into an edit box with its notifications and repaint.
#include <benchmark/benchmark.h>

#include <windows.h>

#include "platform/display/headless/headless_display.h"
#include "platform/win/system.h"

namespace {

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
constexpr DWORD kBar = WS_CHILD | WS_VISIBLE;
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP;
constexpr DLGITEMTEMPLATE kItems[] = {
    {101, "EDIT", "5", 106, 8, 34, 12, kEdit},
    {102, "SCROLLBAR", "", 15, 22, 125, 9, kBar},
    {103, "EDIT", "40", 106, 39, 34, 12, kEdit},
    {104, "SCROLLBAR", "", 15, 53, 125, 9, kBar},
    {105, "EDIT", "5", 106, 70, 34, 12, kEdit},
    {106, "SCROLLBAR", "", 15, 84, 125, 9, kBar},
    {-1, "STATIC", "Moving Speed", 15, 9, 89, 11, kLabel},
    {-1, "STATIC", "Rotation Angle", 15, 40, 89, 11, kLabel},
    {-1, "STATIC", "Rotation Speed", 15, 71, 89, 11, kLabel},
};
constexpr DLGTEMPLATE kDialog = {nullptr, "Bench", WS_POPUP | WS_CAPTION, 85, 63, 154, 141, kItems};
constexpr MODULEDIALOG kDialogs[] = {{"BENCH", &kDialog}};
constexpr MODULEDEFINITION kModule = {"BENCH", "dialog benchmark", kDialogs};

BOOL EndOnOk(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && wParam == IDOK) return EndDialog(dialog, IDOK);
  return FALSE;
}

void BM_ModalDialogRun(benchmark::State& state) {
  display::HeadlessDisplay screen(1280, 800);
  kelvo::win::StartSystem(screen);
  const HINSTANCE module = LoadModule(&kModule);
  display::Event enter{display::EventType::KeyDown};
  enter.virtualKey = VK_RETURN;
  for (auto _ : state) {
    screen.PushEvent(enter);
    benchmark::DoNotOptimize(DialogBoxParam(module, "BENCH", nullptr, EndOnOk, 0));
  }
  kelvo::win::StopSystem();
}
BENCHMARK(BM_ModalDialogRun);

LRESULT Quiet(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

void BM_TypeIntoEditBox(benchmark::State& state) {
  display::HeadlessDisplay screen(640, 480);
  kelvo::win::StartSystem(screen);
  WNDCLASS wc{};
  wc.lpfnWndProc = Quiet;
  wc.lpszClassName = "Parent";
  RegisterClass(&wc);
  const HWND parent =
      CreateWindow("Parent", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr);
  const HWND edit =
      CreateWindow("EDIT", "", kEdit, 10, 10, 59, 24, parent, kelvo::MakeHandle<HMENU>(1), nullptr);
  SetFocus(edit);
  for (auto _ : state) {
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SendMessage(edit, WM_CHAR, '7', 1);
  }
  kelvo::win::StopSystem();
}
BENCHMARK(BM_TypeIntoEditBox);

}  // namespace
