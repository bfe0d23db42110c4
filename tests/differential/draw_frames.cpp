// Draws the time display's first frames at a fixed time of day with given settings and writes the
// window's pixels as a binary PPM file: the same source on the project's window system and on
// Windows, so that the two pictures can be compared pixel by pixel; with `show` it then keeps the
// window on the screen until a key closes it, for a picture of the screen to compare with.
//   draw_frames OUTPUT.ppm HOUR MINUTE SECOND MOVESPEED ANGLE ROTATESPEED FRAMES [show]
#include <cstdio>
#include <new>
#include <string_view>
#include <vector>

#include <owl/applicat.h>

#include "platform/crt/test_hooks.h"
#include "timedisplay/dot_time_window.h"

namespace {

void TakeMessages() {
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

// The window's pixels, copied off the screen first: reading a window pixel by pixel is slow.
bool WritePicture(HWND window, int width, int height, const char* path) {
  const HDC screen = GetDC(window);
  const HDC copy = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ previous = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  std::vector<unsigned char> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const COLORREF colour = GetPixel(copy, x, y);
      pixels.insert(pixels.end(), {GetRValue(colour), GetGValue(colour), GetBValue(colour)});
    }
  SelectObject(copy, previous);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(window, screen);
  std::FILE* out = std::fopen(path, "wb");
  if (!out) return false;
  std::fprintf(out, "P6\n%d %d\n255\n", width, height);
  const bool written = std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
  return std::fclose(out) == 0 && written;
}

}  // namespace

int WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int) {
  char output[512] = {};
  char then[8] = {};
  int hour = 0, minute = 0, second = 0, moveSpeed = 0, angle = 0, rotateSpeed = 0, frames = 0;
  if (!cmdLine || std::sscanf(cmdLine, "%511s %d %d %d %d %d %d %d %7s", output, &hour, &minute,
                              &second, &moveSpeed, &angle, &rotateSpeed, &frames, then) < 8)
    return 2;
  kelvo::crt::test::FixClock(0, hour, minute, second);
  TApplication app("draw_frames", instance, nullptr, "", SW_SHOW);
  auto* window = new (std::nothrow) TDotTimeWindow(nullptr, "ScreenSaver.OWLSample");
  if (!app.MakeWindow(window)) return 1;
  window->MoveSpeed = static_cast<std::int16_t>(moveSpeed);
  window->Angle = static_cast<std::int16_t>(angle);
  window->RotateSpeed = static_cast<std::int16_t>(rotateSpeed);
  window->Show(SW_SHOW);
  for (int frame = 0; frame < frames; ++frame) {
    TakeMessages();
    window->AnimateFrame();
  }
  TakeMessages();
  const HWND shown = window->HWindow;
  if (!WritePicture(shown, window->ScreenWidth, window->ScreenHeight, output)) return 1;
  if (std::string_view(then) != "show") {
    window->ShutDownWindow();
    return 0;
  }
  // The key's close destroys the window and its object.
  MSG msg;
  while (IsWindow(shown) && GetMessage(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return 0;
}
