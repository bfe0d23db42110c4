// Controls on a plain parent window that records what they tell it, on the headless display.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "tests/support/headless_system.h"

// lParam arrives split into its words: for WM_COMMAND, `low` is the control's handle and `high`
// the notification code. A scroll message has its code in `wParam`.
struct Notice {
  UINT message;  // WM_COMMAND or WM_HSCROLL
  WPARAM wParam;
  WORD low;
  WORD high;
  std::int64_t when;  // display clock, microseconds
};

class ControlTest : public HeadlessSystem {
 protected:
  // `current` is set before the window exists, because ParentProc may already run inside
  // CreateWindow.
  ControlTest() {
    current = this;
    WNDCLASS wc{};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = "Parent";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterClass(&wc);
    parent = CreateWindow("Parent", "parent", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr,
                          nullptr, nullptr);
  }
  // After this ParentProc hands everything to DefWindowProc, so a late message can't touch a
  // destroyed fixture.
  ~ControlTest() override { current = nullptr; }

  HWND Child(LPCSTR className, LPCSTR text, DWORD style, int x, int y, int width, int height,
             int id) {
    return CreateWindow(className, text, style | WS_CHILD | WS_VISIBLE, x, y, width, height, parent,
                        kelvo::MakeHandle<HMENU>(static_cast<WORD>(id)), nullptr);
  }
  // Only queues the text; a control sees it once Pump or RunUntil takes messages.
  void Type(const std::string& text) {
    kelvo::display::Event e{kelvo::display::EventType::Text};
    e.text = text;
    screen.PushEvent(e);
  }
  void Press(int x, int y, unsigned modifiers = 0) {
    Mouse(kelvo::display::EventType::ButtonDown, x, y, modifiers | kelvo::display::kLeftButton);
  }
  void Release(int x, int y) { Mouse(kelvo::display::EventType::ButtonUp, x, y); }
  // Dispatches what is queued, the pending input included, without letting time pass.
  void Pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  // Takes and dispatches messages, waiting as GetMessage does, until `done` says so.
  void RunUntil(const std::function<bool()>& done, int limit = 1000) {
    MSG msg;
    // `done` is asked before each message, and `limit` ends the loop if it never comes true. A
    // WM_QUIT uses up a turn without being dispatched.
    for (int i = 0; i < limit && !done(); ++i)
      if (GetMessage(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
      }
  }
  // The codes of one kind of message in order of arrival, read from whichever field carries them.
  std::vector<WORD> Codes(UINT message) const {
    std::vector<WORD> out;
    for (const Notice& n : notices)
      if (n.message == message)
        out.push_back(message == WM_COMMAND ? n.high : static_cast<WORD>(n.wParam));
    return out;
  }
  // Text past 255 characters is cut off to leave room for the terminator.
  std::string Text(HWND window) {
    char buffer[256];
    GetWindowText(window, buffer, sizeof buffer);
    return buffer;
  }

  HWND parent = nullptr;
  std::vector<Notice> notices;
  // Runs inside a notification, as a parent's answer would.
  std::function<void(const Notice&)> onNotice;

 private:
  static LRESULT ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (current && (message == WM_COMMAND || message == WM_HSCROLL)) {
      const Notice n{message, wParam, LOWORD(static_cast<DWORD>(lParam)),
                     HIWORD(static_cast<DWORD>(lParam)), current->screen.NowMicroseconds()};
      // Recorded first, so `onNotice` finds this notice already in the list. `n` is a separate
      // copy, so the callback may clear `notices`.
      current->notices.push_back(n);
      if (current->onNotice) current->onNotice(n);
      return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
  }
  // Static because a window procedure gets no `this`; it serves one fixture at a time.
  static inline ControlTest* current = nullptr;
};
