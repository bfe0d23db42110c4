// An edit box's selection to the clipboard and the clipboard's text into the box.
#include <cstring>
#include <string>

#include "platform/win/controls/edit.h"
#include "platform/win/controls/text_ruler.h"

using namespace kelvo;
using namespace kelvo::win;

namespace kelvo::win {

void CopySelection(HWND edit) {
  const EditState* e = EditOf(edit);
  // With nothing selected the clipboard keeps what it had.
  if (!e || e->Start() == e->End()) return;
  const std::string selection =
      TextOf(edit).substr(static_cast<std::size_t>(e->Start()), e->End() - e->Start());
  // One byte more than the text, for the terminator that CF_TEXT requires.
  const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(selection.size() + 1));
  char* bytes = static_cast<char*>(GlobalLock(data));
  if (!bytes) {
    GlobalFree(data);
    return;
  }
  std::memcpy(bytes, selection.c_str(), selection.size() + 1);
  GlobalUnlock(data);
  // The block belongs to this function until SetClipboardData accepts it, so a failure before that
  // has to free it.
  if (!OpenClipboard(edit)) {
    GlobalFree(data);
    return;
  }
  EmptyClipboard();
  // On success the clipboard owns the block, which must not be freed here.
  if (!SetClipboardData(CF_TEXT, data)) GlobalFree(data);
  CloseClipboard();
}

void PasteClipboard(HWND edit) {
  if (!OpenClipboard(edit)) return;
  std::string text;
  if (const HGLOBAL data = GetClipboardData(CF_TEXT)) {
    if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
      // The block's size bounds the search, since another program's data may lack a terminator.
      text.assign(bytes, strnlen(bytes, GlobalSize(data)));
      GlobalUnlock(data);
    }
  }
  // Closed before the paste, which notifies the parent; a parent that then opens the clipboard
  // finds it free.
  CloseClipboard();
  PasteText(edit, text);
}

}  // namespace kelvo::win
