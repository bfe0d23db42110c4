// The EDIT control: a single line of text, its selection, the clipboard and the notifications
// to its parent.
// The text is the window's own text.
#pragma once

#include <string_view>

#include <windows.h>

#include "platform/win/core/control_state.h"

namespace kelvo::win {

LRESULT EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

struct EditState : WindowExtra {
  static constexpr int kDefaultLimit = 30000;

  int anchor = 0;  // the selection runs from the anchor to the caret
  int caret = 0;
  int limit = kDefaultLimit;
  int scroll = 0;  // pixels of text scrolled out on the left (ES_AUTOHSCROLL)
  bool focused = false;
  bool selecting = false;  // the mouse is dragging a selection
  bool replacing = false;  // the box is setting its own text

  int Start() const { return anchor < caret ? anchor : caret; }
  int End() const { return anchor < caret ? caret : anchor; }
};

EditState* EditOf(HWND edit);

// Editing. Typed text is refused with EN_MAXTEXT when it would pass the limit or, without
// ES_AUTOHSCROLL, the box's width; a text that cannot grow gives EN_ERRSPACE.
void ReplaceSelection(HWND edit, std::string_view insert, bool typed);
// Pasted text: its first line, as much of it as the limit and (without ES_AUTOHSCROLL) the
// box's width leave room for, with EN_MAXTEXT when some is left out; notified as typing is.
void PasteText(HWND edit, std::string_view text);
// After WM_SETTEXT: the caret at the start, the parent notified.
void TextWasSet(HWND edit);
void MoveCaret(HWND edit, int index, bool extend);
// EM_SETSEL's start and end: -1 for the end (start -1: no selection), clamped to the text.
void SetSelection(HWND edit, int start, int end);
void NotifyParent(HWND edit, WORD code);

// The clipboard (CF_TEXT): the selection copied, or the clipboard's text pasted.
void CopySelection(HWND edit);
void PasteClipboard(HWND edit);

// Layout and painting.
void PaintEdit(HWND edit);
// The character boundary nearest to a client x.
int IndexAt(HWND edit, int x);
// Scrolls (ES_AUTOHSCROLL) so that the caret is in view.
void KeepCaretVisible(HWND edit);
// Does the whole text fit the width of the box?
bool FitsWidth(HWND edit, std::string_view text);

}  // namespace kelvo::win
