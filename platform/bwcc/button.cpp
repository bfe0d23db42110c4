// "BorBtn": a push button that tells its parent when it is clicked (WM_COMMAND, BN_CLICKED),
// by the mouse (pressed and released inside) or by the space bar; the dialog manager does the
// Enter key with the answers to WM_GETDLGCODE.
#include <map>
#include <string>

#include "platform/bwcc/button_face.h"
#include "platform/bwcc/controls.h"
#include "platform/message_layouts/message_layouts.h"

namespace bwcc {
namespace {

// BM_GETSTATE bits
constexpr LRESULT kStatePushed = 0x0004;
constexpr LRESULT kStateFocused = 0x0008;
constexpr DWORD kButtonTypeMask = 0x000F;

// What is drawn and what holds the button down are kept apart: when the mouse is dragged off the
// button, mouseDown stays true while pushed turns false, and dragging back pushes it again.
struct ButtonState {
  bool pushed = false;
  bool focused = false;
  bool isDefault = false;
  bool mouseDown = false;  // pressed by the mouse, which the button holds captured
  bool spaceDown = false;
};

// An entry lives from WM_CREATE to WM_NCDESTROY. References into a std::map survive changes to
// other entries, so ButtonProc may keep one while nested messages create or destroy other buttons.
std::map<HWND, ButtonState>& States() {
  static std::map<HWND, ButtonState> states;
  return states;
}

void Paint(HWND window, HDC dc, const ButtonState& state) {
  RECT client;
  GetClientRect(window, &client);
  // One more than the length, for the terminating zero GetWindowText writes; the resize to the
  // count it returns drops it again. "OK" takes 3 characters, then shrinks to 2.
  std::string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
  PaintButton(dc, client,
              {state.pushed, state.focused, state.isDefault, IsWindowEnabled(window) != FALSE,
               GetDlgCtrlID(window)},
              text);
}

// Paints at once instead of invalidating, so a change shows without waiting for WM_PAINT.
void Redraw(HWND window, const ButtonState& state) {
  if (HDC dc = GetDC(window)) {
    Paint(window, dc, state);
    ReleaseDC(window, dc);
  }
}

void SetPushed(HWND window, ButtonState& state, bool pushed) {
  if (state.pushed == pushed) return;
  state.pushed = pushed;
  Redraw(window, state);
}

// The parent handles this before SendMessage returns and may destroy the button in doing so.
// Callers therefore click last and do not touch their ButtonState afterwards.
void Clicked(HWND window) {
  const layouts::TPackedParams command =
      layouts::CommandParams(GetDlgCtrlID(window), BN_CLICKED, window);
  SendMessage(GetParent(window), WM_COMMAND, command.WParam, command.LParam);
}

bool Inside(HWND window, LPARAM where) {
  RECT client;
  GetClientRect(window, &client);
  // The coordinates are signed: under capture the mouse may be left of or above the button, and
  // 0xFFFB must read as -5.
  const POINT p{static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(where))),
                static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(where)))};
  return PtInRect(&client, p);
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    States()[window] = {
        .isDefault = (layouts::WindowStyle(window) & kButtonTypeMask) == BS_DEFPUSHBUTTON &&
                     ClaimDefault(GetParent(window), static_cast<WORD>(GetDlgCtrlID(window)))};
    return 0;
  }
  auto found = States().find(window);
  // Messages that come before WM_CREATE or after WM_NCDESTROY find no entry and get the default
  // treatment.
  if (found == States().end()) return DefWindowProc(window, message, wParam, lParam);
  ButtonState& state = found->second;
  switch (message) {
    case WM_NCDESTROY: States().erase(found); return 0;
    case WM_ERASEBKGND:  // the face covers it all
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      Paint(window, BeginPaint(window, &paint), state);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_BUTTON | (state.isDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_SETSTYLE:
      state.isDefault = (wParam & kButtonTypeMask) == BS_DEFPUSHBUTTON;
      if (LOWORD(static_cast<DWORD>(lParam))) Redraw(window, state);
      return 0;
    case BM_SETSTATE: SetPushed(window, state, wParam != 0); return 0;
    case BM_GETSTATE:
      return (state.pushed ? kStatePushed : 0) | (state.focused ? kStateFocused : 0);
    case WM_SETFOCUS:
      state.focused = true;
      Redraw(window, state);
      return 0;
    case WM_KILLFOCUS:
      state.focused = false;
      state.spaceDown = false;
      // Losing the focus abandons a press without a click. The flag is cleared before the capture
      // is released, and a later button-up finds it false and does nothing.
      if (state.mouseDown) {
        state.mouseDown = false;
        ReleaseCapture();
      }
      state.pushed = false;
      Redraw(window, state);
      return 0;
    case WM_ENABLE:
    case WM_SETTEXT: {
      // The default handling comes first, since the repaint reads the text and the enabled state
      // back from the window.
      const LRESULT result = DefWindowProc(window, message, wParam, lParam);
      Redraw(window, state);
      return result;
    }
    case WM_LBUTTONDOWN:
      if (GetFocus() != window) SetFocus(window);
      state.mouseDown = true;
      SetCapture(window);
      SetPushed(window, state, true);
      return 0;
    case WM_MOUSEMOVE:
      if (state.mouseDown) SetPushed(window, state, Inside(window, lParam));
      return 0;
    case WM_LBUTTONUP:
      if (!state.mouseDown) return 0;
      state.mouseDown = false;
      ReleaseCapture();
      SetPushed(window, state, false);
      if (Inside(window, lParam)) Clicked(window);
      return 0;
    case WM_KEYDOWN:
      // Holding the key down repeats WM_KEYDOWN, and spaceDown lets only the first through. A
      // space during a mouse press is ignored, so one press cannot click twice.
      if (wParam == VK_SPACE && !state.spaceDown && !state.mouseDown) {
        state.spaceDown = true;
        SetPushed(window, state, true);
      }
      return 0;
    case WM_KEYUP:
      // Skips a release whose press went to another window or was dropped by WM_KILLFOCUS.
      if (wParam != VK_SPACE || !state.spaceDown) return 0;
      state.spaceDown = false;
      SetPushed(window, state, false);
      Clicked(window);
      return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace bwcc
