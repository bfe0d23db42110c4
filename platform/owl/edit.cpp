/*
 * Limits an edit box's text and moves it to and from a field of TextLen bytes in the parent's
 * transfer buffer.
 */
#include "platform/owl/edit.h"

#include <cstring>
#include <string>

DEFINE_RESPONSE_TABLE(TEdit, TControl, Response(NF_FIRST + EN_ERRSPACE, &TEdit::ENErrSpace))

TEdit::TEdit(TWindowsObject* parent, int resourceId, WORD textLen, TModule* module)
    : TControl(parent, resourceId, module), TextLen(textLen) {
  EnableTransfer();
}

TEdit::~TEdit() = default;

void TEdit::SetupWindow() {
  TControl::SetupWindow();
  // One byte is kept for the terminator: a TextLen of 16 allows 15 characters.
  if (TextLen > 0) SendMessage(HWindow, EM_LIMITTEXT, static_cast<WPARAM>(TextLen - 1), 0);
}

WORD TEdit::Transfer(void* data, WORD direction) {
  char* text = static_cast<char*>(data);
  if (direction == TF_GETDATA && TextLen > 0) {
    text[0] = '\0';
    GetWindowText(HWindow, text, TextLen);
  } else if (direction == TF_SETDATA) {
    // The record's field need not be terminated; the box takes at most its TextLen bytes.
    SetWindowText(HWindow, std::string(text, strnlen(text, TextLen)).c_str());
  }
  // The size is returned for every direction, so the parent's cursor moves on even when nothing is
  // copied.
  return TextLen;
}

LPCSTR TEdit::GetClassName() { return "EDIT"; }

void TEdit::ENErrSpace(RTMessage msg) {
  MessageBeep(0);
  DefNotificationProc(msg);
}
