// The library's controls on a plain parent window of the headless system, which records the
// commands its children send it.
#pragma once

#include <utility>
#include <vector>

#include <windows.h>

#include "platform/bwcc/bwcc.h"
#include "tests/support/headless_system.h"

// Construction empties the command log, registers the library's classes and a parent class with a
// black background, then opens the parent. Child puts a control on that parent and paints both, so
// that the pixel readers find finished output. ParentProc is a static callback with no fixture
// object at hand, which is why the log sits in a function's static variable, shared between tests,
// and not in a member.
class ControlsFixture : public HeadlessSystem {
 protected:
  // The constructor passes right and bottom as width and height, which fits only while left and
  // top are 0.
  static constexpr RECT kParentArea{0, 0, 240, 120};

  ControlsFixture() {
    // The log outlives the fixture object; without this a test would begin with the commands of
    // the one before.
    Commands().clear();
    BWCCRegisterClasses();
    WNDCLASS parentClass{};
    parentClass.lpfnWndProc = &ParentProc;
    parentClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    parentClass.lpszClassName = "ControlsParent";
    RegisterClass(&parentClass);
    parent = CreateWindow("ControlsParent", "parent", WS_POPUP | WS_VISIBLE, kParentArea.left,
                          kParentArea.top, kParentArea.right, kParentArea.bottom, nullptr, nullptr,
                          nullptr);
  }

  HWND Child(LPCSTR className, int id, LPCSTR text, DWORD style, RECT area) {
    const HWND child = CreateWindow(
        className, text, WS_CHILD | WS_VISIBLE | style, area.left, area.top, area.right - area.left,
        area.bottom - area.top, parent, kelvo::MakeHandle<HMENU>(static_cast<WORD>(id)), nullptr);
    // Both paint at once, without a message loop. The parent goes first, so that its background
    // lies under a child that leaves part of itself unpainted.
    UpdateWindow(parent);
    UpdateWindow(child);
    return child;
  }

  // A pixel of a window's client area as it stands on the screen.
  static COLORREF Pixel(HWND window, int x, int y) {
    const HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
  }

  static int CountPixels(HWND window, COLORREF colour) {
    RECT client;
    GetClientRect(window, &client);
    const HDC dc = GetDC(window);
    int count = 0;
    for (int y = 0; y < client.bottom; ++y)
      for (int x = 0; x < client.right; ++x) count += GetPixel(dc, x, y) == colour;
    ReleaseDC(window, dc);
    return count;
  }

  // Row by row from the top: pixel (x, y) is at index y * client.right + x.
  static std::vector<COLORREF> Picture(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const HDC dc = GetDC(window);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y)
      for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(window, dc);
    return pixels;
  }

  // (id, lParam) of each WM_COMMAND the parent received.
  static std::vector<std::pair<WPARAM, LPARAM>>& Commands() {
    static std::vector<std::pair<WPARAM, LPARAM>> commands;
    return commands;
  }

  HWND parent = nullptr;

 private:
  static LRESULT ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) Commands().emplace_back(wParam, lParam);
    return DefWindowProc(window, message, wParam, lParam);
  }
};
