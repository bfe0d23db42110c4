// Display events become messages: keys and typed text go to the focus window, the mouse to the
// window under it (or the one that captured it), focus changes to the top-level window.
#include <cstdio>

#include "platform/win/system_state.h"
#include "platform/windef/rect.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

HWND TopLevelForSurface(display::SurfaceId surface) {
  HWND found = nullptr;
  State().windows.ForEach([&](std::uint16_t h, const Window& w) {
    if (surface && w.surface == surface) found = MakeHandle<HWND>(h);
  });
  return found;
}

// The deepest visible, enabled window under a point given in surface coordinates.
HWND WindowAt(HWND top, POINT p) {
  // Goes down one level per round and stops when no child contains the point, so the result is at
  // least the top-level window itself.
  HWND hit = top;
  for (bool descended = true; descended;) {
    descended = false;
    const Window* w = FindWindow(hit);
    // Children are tried from the last created to the first, so the later one wins where siblings
    // overlap. A hidden or disabled child is skipped with everything inside it, and the point
    // falls to a sibling or to the parent.
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
      const Window* c = FindWindow(*it);
      if (!c || !c->visible || (c->style & WS_DISABLED)) continue;
      RECT r;
      GetClientRect(*it, &r);
      const POINT origin = SurfaceOrigin(*it);
      OffsetRect(&r, origin.x, origin.y);
      if (PtInRect(&r, p)) {
        hit = *it;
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

// A first press without Alt gives 1, a held key adds bit 30, and a release sets bits 30 and 31:
// 0xC0000001.
LPARAM KeyData(const display::Event& e, bool up) {
  DWORD data = 1;  // repeat count
  if (e.modifiers & display::kAlt) data |= 1u << 29;
  if (e.repeat || up) data |= 1u << 30;
  if (up) data |= 1u << 31;
  return static_cast<LPARAM>(data);
}

void PostKey(const display::Event& e) {
  SystemState& s = State();
  // Without a focus window keys go to the active window; with neither they are dropped.
  const HWND target = s.focus ? s.focus : s.active;
  if (!target) return;
  const bool up = e.type == display::EventType::KeyUp;
  // Any key pressed with Alt, Alt itself and F10 become WM_SYSKEY messages. That is how Alt+F4
  // reaches the WM_SYSKEYDOWN case of DefWindowProc.
  const bool system = (e.modifiers & display::kAlt) || e.virtualKey == VK_MENU ||
                      e.virtualKey == VK_F1 + 9;  // F10 is the system's key too
  const UINT message = up ? (system ? WM_SYSKEYUP : WM_KEYUP) : (system ? WM_SYSKEYDOWN : WM_KEYDOWN);
  PostMessage(target, message, static_cast<WPARAM>(e.virtualKey), KeyData(e, up));
}

void PostText(const display::Event& e) {
  SystemState& s = State();
  const HWND target = s.focus ? s.focus : s.active;
  if (!target) return;
  // The system's character set is Latin-1: other characters cannot be typed.
  const std::string& t = e.text;
  for (std::size_t i = 0; i < t.size(); ++i) {
    unsigned c = static_cast<unsigned char>(t[i]);
    if (c >= 0x80) {
      // Only two-byte UTF-8 sequences can hold a Latin-1 character. For any other lead byte, or
      // one that ends the text, the continuation bytes after it are skipped too, so they are not
      // read as characters.
      if ((c & 0xE0) != 0xC0 || i + 1 >= t.size()) {
        while (i + 1 < t.size() && (static_cast<unsigned char>(t[i + 1]) & 0xC0) == 0x80) ++i;
        continue;
      }
      // The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9, which is posted; C4 80 gives 0x100, which is
      // past Latin-1 and dropped.
      c = ((c & 0x1F) << 6) | (static_cast<unsigned char>(t[++i]) & 0x3F);
      if (c > 0xFF) continue;
    }
    // Control characters are not posted as WM_CHAR from here.
    if (c >= 0x20) PostMessage(target, WM_CHAR, static_cast<WPARAM>(c), 1);
  }
}

void PostMouse(const display::Event& e) {
  SystemState& s = State();
  const HWND top = TopLevelForSurface(e.surface);
  if (!top) return;
  const POINT p{e.x, e.y};
  const HWND target = s.capture ? s.capture : WindowAt(top, p);
  const POINT origin = SurfaceOrigin(target);
  // The position is relative to the target's client area. It can be negative while the mouse is
  // captured: -5 is stored as 0xFFFB, so a reader must take each half as a signed 16-bit value.
  const LPARAM where = MAKELPARAM(static_cast<WORD>(p.x - origin.x), static_cast<WORD>(p.y - origin.y));
  UINT message = WM_MOUSEMOVE;
  if (e.type != display::EventType::MouseMove) {
    const bool down = e.type == display::EventType::ButtonDown;
    switch (e.button) {
      case display::MouseButton::Left: message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
      case display::MouseButton::Right: message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
      case display::MouseButton::Middle: message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
    }
  }
  PostMessage(target, message, MouseKeyFlags(e.modifiers), where);
}

void FocusLost(const display::Event& e) {
  SystemState& s = State();
  const HWND top = TopLevelForSurface(e.surface);
  if (!top || s.active != top) return;
  // Cleared before any message goes out, so a handler already finds the window inactive. The focus
  // is kept until after WM_ACTIVATE, because DefDlgProc saves the control that GetFocus() returns
  // while handling it.
  s.active = nullptr;
  SendMessage(top, WM_ACTIVATE, WA_INACTIVE, 0);
  SendMessage(top, WM_ACTIVATEAPP, 0, 0);
  // Read again here, since the handlers just run may have moved the focus.
  if (s.focus) {
    const HWND previous = s.focus;
    s.focus = nullptr;
    SendMessage(previous, WM_KILLFOCUS, 0, 0);
  }
}

void FocusGained(const display::Event& e) {
  SystemState& s = State();
  const HWND top = TopLevelForSurface(e.surface);
  if (!top || s.active == top) return;
  s.active = top;
  SendMessage(top, WM_ACTIVATEAPP, 1, 0);
  SendMessage(top, WM_ACTIVATE, WA_ACTIVE, 0);
  // The handlers may have set a focus of their own, which is kept, or destroyed the window, so
  // both are checked first.
  if (!s.focus && IsWindow(top)) SetFocus(top);
}

void Exposed(const display::Event& e) {
  const HWND top = TopLevelForSurface(e.surface);
  // Nothing is repainted: the whole surface, moved to a (0, 0) origin, is only marked to be
  // presented again.
  if (Window* w = FindWindow(top)) AddPendingPresent(*w, {0, 0, w->rect.right - w->rect.left,
                                                          w->rect.bottom - w->rect.top});
}

// Without a screen nothing can go on: every top-level window is asked to close.
void DisplayLost() {
  SystemState& s = State();
  // The loss is reported and acted on once, however often the event comes.
  if (s.displayLost) return;
  s.displayLost = true;
  std::fprintf(stderr, "kelvo: the connection to the display was lost\n");
  s.windows.ForEach([&](std::uint16_t h, const Window& w) {
    // Posted, not sent: a close handled at once could remove windows from the table during this
    // walk.
    if (!w.parent && w.visible) PostMessage(MakeHandle<HWND>(h), WM_CLOSE, 0, 0);
  });
}

}  // namespace

namespace kelvo::win {

// Drains the display's events until none is left. Keys, text, mouse input and close requests are
// queued, but focus changes are sent directly, so window procedures can run inside this loop. The
// screen must be set before the call.
void PumpDisplayEvents() {
  SystemState& s = State();
  display::Event e;
  while (s.screen->PollEvent(e)) {
    switch (e.type) {
      case display::EventType::KeyDown:
      case display::EventType::KeyUp: PostKey(e); break;
      case display::EventType::Text: PostText(e); break;
      case display::EventType::ButtonDown:
      case display::EventType::ButtonUp:
      case display::EventType::MouseMove: PostMouse(e); break;
      case display::EventType::FocusLost: FocusLost(e); break;
      case display::EventType::FocusGained: FocusGained(e); break;
      case display::EventType::CloseRequest:
        if (HWND top = TopLevelForSurface(e.surface)) PostMessage(top, WM_CLOSE, 0, 0);
        break;
      case display::EventType::Exposed: Exposed(e); break;
      case display::EventType::DisplayLost: DisplayLost(); break;
    }
  }
}

}  // namespace kelvo::win
