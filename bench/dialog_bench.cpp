// The dialog services on a headless screen: a whole modal run of the program's settings dialog
// (made, shown, painted, ended by Enter, destroyed), and one character typed into an edit box
// with its notifications and repaint.
#include <benchmark/benchmark.h>

#include <windows.h>

#include "platform/bwcc/bwcc.h"
#include "platform/display/headless/headless_display.h"
#include "platform/win/system.h"
#include "resources/dialog_name.h"

namespace {

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;

// TRUE for WM_INITDIALOG leaves the first focus to the dialog manager. The whole wParam is
// compared with IDOK, so a code packed above the identifier would have to be zero, as BN_CLICKED
// is.
BOOL EndOnOk(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && wParam == IDOK) return EndDialog(dialog, IDOK);
  return FALSE;
}

void BM_ModalDialogRun(benchmark::State& state) {
  kelvo::display::HeadlessDisplay screen(1280, 800);
  kelvo::win::StartSystem(screen);
  BWCCRegisterClasses();
  const HINSTANCE module = LoadModule(&ProgramModule);
  kelvo::display::Event enter{kelvo::display::EventType::KeyDown};
  enter.virtualKey = VK_RETURN;
  for (auto _ : state) {
    // Queued before the dialog exists, because DialogBoxParam returns only once the dialog has
    // ended: with no key waiting, the modal loop would have nothing to end it. Each pass needs an
    // Enter of its own.
    screen.PushEvent(enter);
    benchmark::DoNotOptimize(
        DialogBoxParam(module, dottime::kConfigureDialogName, nullptr, EndOnOk, 0));
  }
  kelvo::win::StopSystem();
}
BENCHMARK(BM_ModalDialogRun);

LRESULT Quiet(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

void BM_TypeIntoEditBox(benchmark::State& state) {
  kelvo::display::HeadlessDisplay screen(640, 480);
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
    // Selects the whole text, start 0 in the low word and end 0xFFFF in the high one, so that the
    // character replaces the last one. Without it the text would grow with every pass and the
    // passes would not be alike.
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    SendMessage(edit, WM_CHAR, '7', 1);
  }
  kelvo::win::StopSystem();
}
BENCHMARK(BM_TypeIntoEditBox);

}  // namespace
