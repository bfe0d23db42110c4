// Changing an edit box's text and selection, and telling its parent.
#include <algorithm>
#include <new>
#include <string>

#include "platform/win/controls/edit.h"
#include "platform/win/controls/test_hooks.h"
#include "platform/win/controls/text_ruler.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

int TextLength(HWND edit) { return GetWindowTextLength(edit); }

// Room for `size` characters, or false when memory is short.
bool Reserve(std::string& text, std::size_t size, bool grows) {
  // `grows` is tested first, so an edit that keeps or shortens the text does not use up a failure
  // that a test has ordered.
  if (grows && test::TakeTextGrowthFailure()) return false;
  try {
    text.reserve(size);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// The text has changed: shown again, and the parent told before and after it is drawn.
void Changed(HWND edit) {
  KeepCaretVisible(edit);
  InvalidateRect(edit, nullptr, FALSE);
  NotifyParent(edit, EN_UPDATE);
  // The parent handles EN_UPDATE inside SendMessage and may destroy the edit box there, so the
  // handle is checked before the box is drawn and EN_CHANGE is sent.
  if (!IsWindow(edit)) return;
  UpdateWindow(edit);
  NotifyParent(edit, EN_CHANGE);
}

}  // namespace

namespace kelvo::win {

void NotifyParent(HWND edit, WORD code) {
  SendMessage(GetParent(edit), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(edit)),
              MAKELPARAM(HandleValue(edit), code));
}

void ReplaceSelection(HWND edit, std::string_view insert, bool typed) {
  EditState* e = EditOf(edit);
  if (!e) return;
  const std::string text = TextOf(edit);
  const auto start = static_cast<std::size_t>(e->Start());
  const auto end = static_cast<std::size_t>(e->End());
  if (start == end && insert.empty()) return;
  // With "abcdef", 2 to 4 selected and "XYZ" inserted, this is 6 - 2 + 3 = 7: the text becomes
  // "abXYZef" and the caret lands at 5.
  const std::size_t size = text.size() - (end - start) + insert.size();
  std::string next;
  if (!Reserve(next, size, size > text.size())) {
    NotifyParent(edit, EN_ERRSPACE);
    return;
  }
  next.append(text, 0, start).append(insert).append(text, end);
  // The limit stops growth only: a text already longer than it can still be shortened or
  // overwritten at equal length.
  const bool tooLong = static_cast<int>(size) > e->limit && size > text.size();
  const auto style = GetWindowStyle(edit);
  // Only typed input is refused here; PasteText trims its text beforehand and passes false.
  if (typed && (tooLong || (!(style & ES_AUTOHSCROLL) && !FitsWidth(edit, next)))) {
    NotifyParent(edit, EN_MAXTEXT);
    return;
  }
  e->replacing = true;
  SetWindowText(edit, next.c_str());
  e->replacing = false;
  // Set after SetWindowText, so that whatever the call does to caret and anchor is overwritten.
  e->anchor = e->caret = static_cast<int>(start + insert.size());
  Changed(edit);
}

void PasteText(HWND edit, std::string_view text) {
  EditState* e = EditOf(edit);
  if (!e) return;
  // Only the first line is pasted: "one\r\ntwo" gives "one". Without a line break the search
  // returns npos and the whole text is taken.
  std::string_view insert = text.substr(0, text.find_first_of("\r\n"));
  const std::string current = TextOf(edit);
  const std::size_t kept = current.size() - static_cast<std::size_t>(e->End() - e->Start());
  // The selected characters make room, as they are replaced: limit 10, 8 characters and 3 selected
  // leave 10 - 5 = 5. The comparison comes first because the unsigned subtraction would wrap.
  const std::size_t room = static_cast<std::size_t>(e->limit) > kept ? e->limit - kept : 0;
  std::size_t fits = std::min(insert.size(), room);
  if (!(GetWindowStyle(edit) & ES_AUTOHSCROLL)) {
    const auto with = [&](std::size_t n) {
      return std::string(current, 0, e->Start())
          .append(insert.substr(0, n))
          .append(current, e->End());
    };
    while (fits > 0 && !FitsWidth(edit, with(fits))) --fits;
  }
  if (fits < insert.size()) NotifyParent(edit, EN_MAXTEXT);
  // The state is looked up again since the parent may have destroyed the box on EN_MAXTEXT. When
  // nothing fits, the selection stays.
  if (fits > 0 && EditOf(edit)) ReplaceSelection(edit, insert.substr(0, fits), false);
}

void TextWasSet(HWND edit) {
  EditState* e = EditOf(edit);
  if (!e) return;
  e->anchor = e->caret = e->scroll = 0;
  Changed(edit);
}

void MoveCaret(HWND edit, int index, bool extend) {
  EditState* e = EditOf(edit);
  if (!e) return;
  e->caret = std::clamp(index, 0, TextLength(edit));
  if (!extend) e->anchor = e->caret;
  KeepCaretVisible(edit);
  InvalidateRect(edit, nullptr, FALSE);
}

void SetSelection(HWND edit, int start, int end) {
  EditState* e = EditOf(edit);
  if (!e) return;
  const int length = TextLength(edit);
  if (start < 0) {
    e->anchor = e->caret;
  } else {
    // Order is kept: 5 and 2 put the anchor at 5 and the caret at 2. A negative start drops the
    // selection at the caret, a negative end reaches to the end of the text.
    e->anchor = std::min(start, length);
    e->caret = end < 0 ? length : std::min(end, length);
  }
  KeepCaretVisible(edit);
  InvalidateRect(edit, nullptr, FALSE);
}

}  // namespace kelvo::win
