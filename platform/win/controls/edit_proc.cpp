// The EDIT control's window procedure: keys, typed characters, the mouse, the clipboard and its
// messages.
#include "platform/win/controls/control_proc.h"
#include "platform/win/controls/edit.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

// The limit that EM_LIMITTEXT sets when it is given 0.
constexpr WORD kMaxLimit = 0xFFFF;

// GetKeyState sets the top bit of its 16-bit result while a key is down, which makes it negative.
bool ShiftHeld() { return GetKeyState(VK_SHIFT) < 0; }
bool ControlHeld() { return GetKeyState(VK_CONTROL) < 0; }

// The clipboard's keys, both the old and the common ones; the first that matches counts.
struct ClipboardKey {
  int key;
  bool control;  // otherwise Shift
  UINT message;
};
// Order matters when both modifiers are held: Ctrl+Shift+Insert matches the WM_COPY row before the
// WM_PASTE one.
constexpr ClipboardKey kClipboardKeys[] = {
    {'C', true, WM_COPY},       {VK_INSERT, true, WM_COPY}, {'X', true, WM_CUT},
    {VK_DELETE, false, WM_CUT}, {'V', true, WM_PASTE},      {VK_INSERT, false, WM_PASTE},
};

bool ClipboardKeyPressed(HWND edit, WPARAM key) {
  for (const ClipboardKey& k : kClipboardKeys)
    if (static_cast<int>(key) == k.key && (k.control ? ControlHeld() : ShiftHeld())) {
      // Sent as a message, so that the key takes the same way as a program's own WM_COPY, WM_CUT
      // or WM_PASTE.
      SendMessage(edit, k.message, 0, 0);
      return true;
    }
  return false;
}

// The word is signed: during a drag the mouse may be left of the box, and 0xFFFB then means -5.
int ClientX(LPARAM lParam) { return static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))); }

void Key(HWND edit, EditState& e, WPARAM key) {
  // Goes first, so that Shift+Delete cuts and does not reach the plain Delete below.
  if (ClipboardKeyPressed(edit, key)) return;
  const bool extend = ShiftHeld();
  const bool selection = e.Start() != e.End();
  switch (key) {
    // Without Shift an arrow key ends a selection at its edge on that side: from 2 to 5, Left goes
    // to 2 and Right to 5, wherever the caret was.
    case VK_LEFT: MoveCaret(edit, selection && !extend ? e.Start() : e.caret - 1, extend); break;
    case VK_RIGHT: MoveCaret(edit, selection && !extend ? e.End() : e.caret + 1, extend); break;
    case VK_HOME: MoveCaret(edit, 0, extend); break;
    case VK_END: MoveCaret(edit, GetWindowTextLength(edit), extend); break;
    case VK_DELETE:
      // With no selection, the next character is selected first, so that one call removes either.
      if (!selection) MoveCaret(edit, e.caret + 1, true);
      ReplaceSelection(edit, {}, false);
      break;
    default: break;
  }
}

// Backspace works like Delete, but selects the character before the caret. Other codes below 0x20
// are dropped, such as the 3 that Ctrl+C yields, because the clipboard keys are served at
// WM_KEYDOWN.
void Char(HWND edit, EditState& e, WPARAM code) {
  if (code == VK_BACK) {
    if (e.Start() == e.End()) MoveCaret(edit, e.caret - 1, true);
    ReplaceSelection(edit, {}, false);
  } else if (code >= 0x20 && code <= 0xFF) {
    const char c = static_cast<char>(code);
    // Marked as typed, so that the limit and the box's width apply.
    ReplaceSelection(edit, std::string_view(&c, 1), true);
  }
}

void Focus(HWND edit, EditState& e, bool gained) {
  e.focused = gained;
  // Losing the focus in the middle of a drag ends the drag; otherwise later mouse moves would go
  // on changing the selection.
  if (!gained && e.selecting) {
    e.selecting = false;
    ReleaseCapture();
  }
  // The caret and the highlight are drawn only with the focus, so both changes need a repaint.
  InvalidateRect(edit, nullptr, FALSE);
  // Last, because the parent may destroy the box in its answer, and e with it.
  NotifyParent(edit, gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

// Takes no state reference, since the state may be gone after SetFocus; it is looked up again
// instead.
void Press(HWND edit, WPARAM keys, LPARAM where) {
  if (GetFocus() != edit) SetFocus(edit);
  if (!EditOf(edit)) return;  // the parent's answer to EN_SETFOCUS may have destroyed it
  MoveCaret(edit, IndexAt(edit, ClientX(where)), keys & MK_SHIFT);
  EditOf(edit)->selecting = true;
  // With the capture, moves and the button's release reach the box even outside its area.
  SetCapture(edit);
}

LRESULT EditMessage(HWND edit, EditState& e, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      // When the box sets its own text, the editing code places the caret itself, so the reset to
      // the start is skipped.
      if (!e.replacing) TextWasSet(edit);
      return TRUE;
    // Keeps characters and arrow keys from the dialog's own handling; Tab is not asked for and
    // still moves between controls.
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFOCUS: Focus(edit, e, true); return 0;
    case WM_KILLFOCUS: Focus(edit, e, false); return 0;
    case WM_KEYDOWN: Key(edit, e, wParam); return 0;
    case WM_CHAR: Char(edit, e, wParam); return 0;
    case WM_LBUTTONDOWN: Press(edit, wParam, lParam); return 0;
    case WM_MOUSEMOVE:
      if (e.selecting) MoveCaret(edit, IndexAt(edit, ClientX(lParam)), true);
      return 0;
    case WM_LBUTTONUP:
      if (e.selecting) {
        e.selecting = false;
        ReleaseCapture();
      }
      return 0;
    case WM_COPY: CopySelection(edit); return 0;
    case WM_CUT:
      CopySelection(edit);
      ReplaceSelection(edit, {}, false);
      return 0;
    case WM_PASTE: PasteClipboard(edit); return 0;
    case EM_SETSEL:
      // Start is the low word and end the high word, both signed: 0xFFFF0000 gives 0 and -1, which
      // selects everything.
      SetSelection(edit, static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(lParam))),
                   static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(lParam))));
      return TRUE;
    // Packed the same way: a selection from 2 to 5 gives 0x00050002.
    case EM_GETSEL: return MAKELONG(static_cast<WORD>(e.Start()), static_cast<WORD>(e.End()));
    case EM_LIMITTEXT: e.limit = wParam ? wParam : kMaxLimit; return 0;
    default: return DefWindowProc(edit, message, wParam, lParam);
  }
}

}  // namespace

namespace kelvo::win {

// Null when the window has no edit state, as before WM_CREATE, so callers test it.
EditState* EditOf(HWND edit) { return ControlStateOf<EditState>(edit); }

// The shared procedure makes the state and serves painting and enabling; the other messages reach
// EditMessage.
LRESULT EditWindowProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  return ControlWindowProc<EditState, PaintEdit, EditMessage>(edit, message, wParam, lParam);
}

}  // namespace kelvo::win
