// A stand-in for the screen-saver settings' preview and page: a white window of the given size at
// 200, 150 whose handle it prints. Whenever FOLDER\probe appears it prints what its child window
// is ("child CLASS X Y WIDTH HEIGHT STYLE PROCESS", the rectangle in its client's coordinates, the
// process "other" or "same"), or else the window it owns ("owned CLASS TITLE, host enabled" or
// "disabled"), or "no child", and deletes the file; when FOLDER\stop appears it goes away.
//   preview_host WIDTH HEIGHT FOLDER
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string probeFile, stopFile;

bool Exists(const std::string& file) {
  return GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES;
}

HWND owned = nullptr;

BOOL CALLBACK FindOwned(HWND candidate, LPARAM owner) {
  if (GetWindow(candidate, GW_OWNER) != reinterpret_cast<HWND>(owner) ||
      !IsWindowVisible(candidate))
    return TRUE;
  owned = candidate;
  return FALSE;
}

void ReportOwned(HWND window) {
  owned = nullptr;
  EnumWindows(FindOwned, reinterpret_cast<LPARAM>(window));
  if (!owned) {
    std::printf("no child\n");
    return;
  }
  char className[64] = {}, title[64] = {};
  GetClassNameA(owned, className, sizeof className);
  GetWindowTextA(owned, title, sizeof title);
  std::printf("owned %s %s, host %s\n", className, title,
              IsWindowEnabled(window) ? "enabled" : "disabled");
}

void ReportChild(HWND window) {
  const HWND child = GetWindow(window, GW_CHILD);
  if (!child) {
    ReportOwned(window);
    return;
  }
  char className[64] = {};
  GetClassNameA(child, className, sizeof className);
  RECT rect{};
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
  DWORD process = 0;
  GetWindowThreadProcessId(child, &process);
  std::printf("child %s %ld %ld %ld %ld %08lX %s\n", className, rect.left, rect.top,
              rect.right - rect.left, rect.bottom - rect.top,
              static_cast<unsigned long>(GetWindowLongA(child, GWL_STYLE)),
              process == GetCurrentProcessId() ? "same" : "other");
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && Exists(probeFile)) {
    ReportChild(window);
    std::fflush(stdout);
    DeleteFileA(probeFile.c_str());
  }
  if (message == WM_TIMER && Exists(stopFile)) {
    DestroyWindow(window);
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  probeFile = std::string(argv[3]) + "\\probe";
  stopFile = std::string(argv[3]) + "\\stop";
  WNDCLASSA host{};
  host.lpfnWndProc = HostProc;
  host.hInstance = GetModuleHandleA(nullptr);
  host.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  host.lpszClassName = "KelvoPreviewHost";
  RegisterClassA(&host);
  const HWND window = CreateWindowExA(0, host.lpszClassName, "Preview host", WS_POPUP | WS_VISIBLE,
                                      200, 150, std::atoi(argv[1]), std::atoi(argv[2]), nullptr,
                                      nullptr, host.hInstance, nullptr);
  if (!window) return 1;
  SetTimer(window, 1, 50, nullptr);
  std::printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(window)));
  std::fflush(stdout);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}
