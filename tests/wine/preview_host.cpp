// A stand-in for the screen-saver settings' preview: a white window of the given size at 200, 150
// whose handle it prints, which goes away when the named file appears.
//   preview_host WIDTH HEIGHT STOPFILE
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

const char* stopFile = nullptr;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && GetFileAttributesA(stopFile) != INVALID_FILE_ATTRIBUTES) {
    DestroyWindow(window);
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  stopFile = argv[3];
  WNDCLASSA host{};
  host.lpfnWndProc = HostProc;
  host.hInstance = GetModuleHandleA(nullptr);
  host.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  host.lpszClassName = "KelvoPreviewHost";
  RegisterClassA(&host);
  const HWND window = CreateWindowExA(0, host.lpszClassName, "Preview host", WS_POPUP | WS_VISIBLE, 200,
                                      150, std::atoi(argv[1]), std::atoi(argv[2]), nullptr, nullptr,
                                      host.hInstance, nullptr);
  if (!window) return 1;
  SetTimer(window, 1, 50, nullptr);
  std::printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(window)));
  std::fflush(stdout);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}
