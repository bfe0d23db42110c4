// The program's start on Windows: the command line the system gives a screen saver, the preview
// window of /p or the dialogs' owner of /c:HWND, then WinMain.
#include <windows.h>

#include <string>

#include "platform/win32/command_line.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow);

int main() {
  std::string arguments(kelvo::win32::ArgumentsOf(GetCommandLineA()));
  if (const unsigned long long preview = kelvo::win32::PreviewWindowOf(arguments)) {
    const HWND window = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(preview));
    if (!IsWindow(window)) return 0;  // gone already: nothing to draw into
    kelvo::win32::UsePreviewScreen(window);
  }
  if (const unsigned long long owner = kelvo::win32::ConfigureOwnerOf(arguments))
    kelvo::win32::UseDialogOwner(reinterpret_cast<HWND>(static_cast<ULONG_PTR>(owner)));
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  GetStartupInfoA(&startup);
  const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
  return WinMain(GetModuleHandleA(nullptr), nullptr, arguments.data(), show);
}
