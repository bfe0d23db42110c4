// Display events become messages: keys and typed text go to the focus window, the mouse and its
// wheel to the window under it (or the one that captured it), focus changes to the top-level
// window.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/win/core/focus.h"
#include "platform/win/core/input.h"
#include "platform/win/core/screen.h"
#include "platform/win/core/window_dc.h"
#include "platform/win/core/window_record.h"
#include "platform/windef/rect.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

bool displayLost = false;
TerminationSignals* termination = nullptr;

// The deepest visible, enabled window under a point given in surface coordinates. Of siblings
// that overlap, the one made first is on top, as in a dialog template.
HWND WindowAt(HWND top, POINT p) {
  HWND hit = top;
  for (bool descended = true; descended;) {
    descended = false;
    const Window* w = FindWindow(hit);
    for (HWND child : w->children) {
      const Window* c = FindWindow(child);
      if (!c || !c->visible || (c->style & WS_DISABLED)) continue;
      RECT r;
      GetClientRect(child, &r);
      const POINT origin = SurfaceOrigin(child);
      OffsetRect(&r, origin.x, origin.y);
      if (PtInRect(&r, p)) {
        hit = child;
        descended = true;
        break;
      }
    }
  }
  return hit;
}

WPARAM MouseKeyFlags(unsigned modifiers) {
  WPARAM flags = 0;
  if (modifiers & display::kLeftButton) flags |= MK_LBUTTON;
  if (modifiers & display::kRightButton) flags |= MK_RBUTTON;
  if (modifiers & display::kMiddleButton) flags |= MK_MBUTTON;
  if (modifiers & display::kShift) flags |= MK_SHIFT;
  if (modifiers & display::kControl) flags |= MK_CONTROL;
  return flags;
}

LPARAM KeyData(const display::Event& e, bool up) {
  DWORD data = 1;  // repeat count
  if (e.modifiers & display::kAlt) data |= 1u << 29;
  if (e.repeat || up) data |= 1u << 30;
  if (up) data |= 1u << 31;
  return static_cast<LPARAM>(data);
}

void PostKey(const display::Event& e) {
  const bool up = e.type == display::EventType::KeyUp;
  const bool system = (e.modifiers & display::kAlt) || e.virtualKey == VK_MENU ||
                      e.virtualKey == VK_F10;  // the system's key too
  const UINT message =
      up ? (system ? WM_SYSKEYUP : WM_KEYUP) : (system ? WM_SYSKEYDOWN : WM_KEYDOWN);
  PostKeyboardInput(message, static_cast<WPARAM>(e.virtualKey), KeyData(e, up), e.modifiers);
}

void PostText(const display::Event& e) {
  // The system's character set is Latin-1: other characters cannot be typed.
  const std::string& t = e.text;
  for (std::size_t i = 0; i < t.size(); ++i) {
    unsigned c = static_cast<unsigned char>(t[i]);
    if (c >= 0x80) {
      if ((c & 0xE0) != 0xC0 || i + 1 >= t.size()) {
        while (i + 1 < t.size() && (static_cast<unsigned char>(t[i + 1]) & 0xC0) == 0x80) ++i;
        continue;
      }
      c = ((c & 0x1F) << 6) | (static_cast<unsigned char>(t[++i]) & 0x3F);
      if (c > 0xFF) continue;
    }
    if (c >= 0x20) PostKeyboardInput(WM_CHAR, static_cast<WPARAM>(c), 1, e.modifiers);
  }
}

void PostMouse(const display::Event& e) {
  const HWND top = TopLevelForSurface(e.surface);
  if (!top) return;
  UINT message = WM_MOUSEMOVE;
  if (e.type != display::EventType::MouseMove) {
    const bool down = e.type == display::EventType::ButtonDown;
    switch (e.button) {
      case display::MouseButton::Left: message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
      case display::MouseButton::Right: message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
      case display::MouseButton::Middle: message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
    }
  }
  PostMouseInput(top, {e.x, e.y}, message, MouseKeyFlags(e.modifiers), e.modifiers);
}

void PostWheel(const display::Event& e) {
  const HWND top = TopLevelForSurface(e.surface);
  if (!top) return;
  constexpr int kMostSteps = INT16_MAX / WHEEL_DELTA;  // the turn must fit 16 bits
  const auto turn =
      static_cast<std::int16_t>(std::clamp(e.wheelSteps, -kMostSteps, kMostSteps) * WHEEL_DELTA);
  PostMouseInput(top, {e.x, e.y}, WM_MOUSEWHEEL, static_cast<WPARAM>(turn), e.modifiers);
}

void Exposed(const display::Event& e) {
  const HWND top = TopLevelForSurface(e.surface);
  if (Window* w = FindWindow(top)) PresentInk(*w);
}

// A size given from outside (a new screen, a daemon's window): the window takes it and is drawn
// again all over.
void Resized(const display::Event& e) {
  const HWND top = TopLevelForSurface(e.surface);
  const Window* w = FindWindow(top);
  if (!w) return;
  if (e.width == w->rect.right - w->rect.left && e.height == w->rect.bottom - w->rect.top)
    Exposed(e);
  else
    MoveWindow(top, w->rect.left, w->rect.top, e.width, e.height, TRUE);
}

// As their close buttons would: the saver ends as after input, a dialog as after Cancel.
void CloseEveryTopLevelWindow() {
  ForEachWindow([](HWND window, const Window& w) {
    if (!w.parent && w.visible && window != GetDesktopWindow()) PostMessage(window, WM_CLOSE, 0, 0);
  });
}

// Without a screen nothing can go on.
void DisplayLost() {
  if (displayLost) return;
  displayLost = true;
  std::fwrite(display::kDisplayLostLine.data(), 1, display::kDisplayLostLine.size(), stderr);
  CloseEveryTopLevelWindow();
}

}  // namespace

namespace kelvo::win {

bool RouteInput(const QueuedMessage& queued, MSG& msg) {
  if (queued.route == InputRoute::Keyboard) {
    msg.hwnd = GetFocus() ? GetFocus() : GetActiveWindow();
    return msg.hwnd != nullptr;
  }
  const Window* top = FindWindow(queued.top);
  // A disabled window (the owner of a modal dialog) takes no mouse input.
  if (!top || !top->visible || (top->style & WS_DISABLED)) return false;
  msg.hwnd = GetCapture() ? GetCapture() : WindowAt(queued.top, queued.at);
  const POINT origin = SurfaceOrigin(msg.hwnd);
  const POINT client{queued.at.x - origin.x, queued.at.y - origin.y};
  msg.pt = {queued.at.x + top->rect.left, queued.at.y + top->rect.top};
  const POINT at = msg.message == WM_MOUSEWHEEL ? msg.pt : client;
  msg.lParam = MAKELPARAM(static_cast<WORD>(at.x), static_cast<WORD>(at.y));
  return true;
}

void PumpDisplayEvents() {
  if (termination && termination->Take()) CloseEveryTopLevelWindow();
  display::Event e;
  while (Screen()->PollEvent(e)) {
    switch (e.type) {
      case display::EventType::KeyDown:
      case display::EventType::KeyUp: PostKey(e); break;
      case display::EventType::Text: PostText(e); break;
      case display::EventType::ButtonDown:
      case display::EventType::ButtonUp:
      case display::EventType::MouseMove: PostMouse(e); break;
      case display::EventType::Wheel: PostWheel(e); break;
      case display::EventType::FocusLost:
        if (HWND top = TopLevelForSurface(e.surface)) SurfaceFocusLost(top);
        break;
      case display::EventType::FocusGained:
        if (HWND top = TopLevelForSurface(e.surface)) SurfaceFocusGained(top);
        break;
      case display::EventType::CloseRequest:
        if (HWND top = TopLevelForSurface(e.surface)) PostMessage(top, WM_CLOSE, 0, 0);
        break;
      case display::EventType::Exposed: Exposed(e); break;
      case display::EventType::Resized: Resized(e); break;
      case display::EventType::DisplayLost: DisplayLost(); break;
      case display::EventType::EndOfRun: CloseEveryTopLevelWindow(); break;
    }
  }
}

bool InputEnded() { return displayLost && QueueEmpty(); }

void ForgetDisplayLoss() { displayLost = false; }

void ListenForTermination(TerminationSignals* signals) {
  termination = signals;
  Screen()->WakeWhenReadable(signals ? signals->WakeDescriptor() : -1);
}

}  // namespace kelvo::win
