/*
 * Ties window handles to objects and routes window messages to member functions. StdWndProc finds
 * the object by its handle, or binds the one waiting in creationWindow, and WindowProc looks the
 * message number up in the class's response tables. Commands and scroll messages from a control go
 * to the child's object first and return to the parent under the control's id when the child has
 * no binding. A parent owns the children in its ChildList, whose order is also the order of
 * creation and transfer.
 */
#include "platform/owl/windobj.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/message_layouts/message_layouts.h"
#include "platform/owl/applicat.h"

namespace {

std::unordered_map<HWND, TWindowsObject*>& Objects() {
  static std::unordered_map<HWND, TWindowsObject*> objects;
  return objects;
}

// The object whose window is about to be created; the first message for an unknown handle takes
// it.
TWindowsObject* creationWindow = nullptr;

}  // namespace

const TResponseTable& TWindowsObject::ResponseTable() {
  static const TResponseEntry entries[] = {
      Response(WM_FIRST + WM_CREATE, &TWindowsObject::WMCreate),
      Response(WM_FIRST + WM_CLOSE, &TWindowsObject::WMClose),
      Response(WM_FIRST + WM_DESTROY, &TWindowsObject::WMDestroy),
      Response(WM_FIRST + WM_NCDESTROY, &TWindowsObject::WMNCDestroy),
      Response(WM_FIRST + WM_COMMAND, &TWindowsObject::WMCommand),
      Response(WM_FIRST + WM_HSCROLL, &TWindowsObject::WMHScroll),
      Response(WM_FIRST + WM_VSCROLL, &TWindowsObject::WMVScroll),
  };
  static const TResponseTable table{nullptr, entries};
  return table;
}

TWindowsObject::TWindowsObject(TWindowsObject* parent, TModule* module)
    : Parent(parent), Application(TApplication::Current()) {
  Module = module ? module : parent ? parent->Module : Application;
  if (Parent) Parent->ChildList.push_back(this);
}

TWindowsObject::~TWindowsObject() {
  Destroy();
  // Children go first, last made first, as their windows already have.
  while (!ChildList.empty()) delete ChildList.back();
  // Unlinking here is what shortens the parent's ChildList, and so what lets the parent's own
  // deletion loop end.
  if (Parent) std::erase(Parent->ChildList, this);
  if (Application && Application->MainWindow == this) Application->MainWindow = nullptr;
}

void TWindowsObject::Destroy() {
  if (HWindow) DestroyWindow(HWindow);
}

BOOL TWindowsObject::CanClose() {
  return std::all_of(ChildList.begin(), ChildList.end(),
                     [](TWindowsObject* child) { return !child->HWindow || child->CanClose(); });
}

void TWindowsObject::CloseWindow() {
  const bool isMain = Application && Application->MainWindow == this;
  // The main window's question goes through the application, so an override of its CanClose can
  // refuse as well.
  if (isMain ? Application->CanClose() : CanClose()) ShutDownWindow();
}

void TWindowsObject::ShutDownWindow() {
  Destroy();
  // The object ends here, so it must come from new, and CloseWindow's callers must not touch it
  // afterwards.
  delete this;
}

void TWindowsObject::Show(int showCommand) {
  if (HWindow) ShowWindow(HWindow, showCommand);
}

void TWindowsObject::SetupWindow() {
  // Children come before the transfer, which writes into their windows. A child that fails sets
  // Status but does not stop the transfer.
  if (!CreateChildren()) Status = EM_INVALIDCHILD;
  if (TransferBuffer) TransferData(TF_SETDATA);
}

BOOL TWindowsObject::CreateChildren() {
  for (TWindowsObject* child : ChildList)
    if (child->AutoCreate && !child->HWindow && !child->Create()) return FALSE;
  return TRUE;
}

WORD TWindowsObject::Transfer(void*, WORD) { return 0; }

void TWindowsObject::TransferData(WORD direction) {
  if (!TransferBuffer) return;
  auto* cursor = static_cast<BYTE*>(TransferBuffer);
  // The enabled children's fields lie back to back in ChildList order: after an edit box with a
  // TextLen of 16, a scroll bar's record starts at offset 16.
  for (TWindowsObject* child : ChildList)
    if (child->TransferEnabled) cursor += child->Transfer(cursor, direction);
}

void TWindowsObject::DefWndProc(RTMessage msg) {
  msg.Result = DefWindowProc(msg.Receiver, msg.Message, msg.WParam, msg.LParam);
}

void TWindowsObject::DefCommandProc(RTMessage msg) { DefWndProc(msg); }

void TWindowsObject::DefChildProc(RTMessage msg) { DefWndProc(msg); }

// A control's notification that it does not handle goes to its parent under the control's id.
void TWindowsObject::DefNotificationProc(RTMessage msg) {
  // The same message record travels on: a control with id 5 is looked up in the parent's tables as
  // 0x8005.
  if (Parent)
    Parent->DispatchAMessage(ID_FIRST + GetId(), msg, &TWindowsObject::DefChildProc);
  else
    DefWndProc(msg);
}

void TWindowsObject::GetWindowClass(WNDCLASS& wndClass) {
  wndClass = WNDCLASS{};
  wndClass.lpfnWndProc = &TWindowsObject::StdWndProc;
  wndClass.hInstance = Module ? Module->hInstance : nullptr;
  wndClass.lpszClassName = GetClassName();
}

BOOL TWindowsObject::Register() {
  WNDCLASS wndClass;
  const HINSTANCE instance = Module ? Module->hInstance : nullptr;
  if (GetClassInfo(instance, GetClassName(), &wndClass)) return TRUE;
  GetWindowClass(wndClass);
  return RegisterClass(&wndClass) != 0;
}

TWindowsObject* TWindowsObject::ChildWithId(int id) const {
  for (TWindowsObject* child : ChildList)
    if (child->GetId() == id) return child;
  return nullptr;
}

void TWindowsObject::DispatchAMessage(UINT id, RTMessage msg,
                                      void (TWindowsObject::*otherwise)(RTMessage)) {
  // Pointers to virtual members still reach overrides: the base table's WMCreate entry runs
  // TDialog's version for a dialog.
  if (const TResponseMember member = GetResponseTable().Find(id))
    (this->*member)(msg);
  else
    (this->*otherwise)(msg);
}

TWindowsObject* TWindowsObject::FromHandle(HWND window) {
  auto it = Objects().find(window);
  return it == Objects().end() ? nullptr : it->second;
}

void TWindowsObject::SetCreationWindow(TWindowsObject* windowsObject) {
  creationWindow = windowsObject;
}

void TWindowsObject::Attach(HWND window) {
  HWindow = window;
  Objects()[window] = this;
}

void TWindowsObject::Detach() {
  // An entry that now belongs to another object stays.
  if (auto it = Objects().find(HWindow); it != Objects().end() && it->second == this)
    Objects().erase(it);
  HWindow = nullptr;
}

LRESULT CALLBACK TWindowsObject::StdWndProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  TWindowsObject* object = FromHandle(window);
  // Messages arrive before the creating call returns a handle, so the waiting object is bound
  // here. The exchange empties the slot, so that a window created while this one is being set up
  // cannot take the same object.
  if (!object && creationWindow) {
    object = std::exchange(creationWindow, nullptr);
    object->Attach(window);
  }
  if (!object || !layouts::HoldsMessageNumber(message))
    return DefWindowProc(window, message, wParam, lParam);
  TMessage msg{window, static_cast<layouts::TMessageNumber>(message), wParam, lParam, 0};
  object->WindowProc(msg);
  // The answer is read from the local record, since the object may have deleted itself in
  // WindowProc, as it can on WM_CLOSE.
  return msg.Result;
}

// Window messages have response members below ID_FIRST only: a message number at or above it
// (WM_APP's range, registered messages) would read as a child's id or a notification.
void TWindowsObject::WindowProc(RTMessage msg) {
  // For example, WM_APP + 5 is 0x8005, the same number as child id 5.
  if (msg.Message >= ID_FIRST - WM_FIRST)
    DefWndProc(msg);
  else
    DispatchAMessage(WM_FIRST + msg.Message, msg, &TWindowsObject::DefWndProc);
}

void TWindowsObject::WMCreate(RTMessage msg) {
  SetupWindow();
  DefWndProc(msg);
}

void TWindowsObject::WMClose(RTMessage) { CloseWindow(); }

void TWindowsObject::WMDestroy(RTMessage msg) {
  // The main window's end stops the message loop, and MessageLoop reads this Status back from
  // WM_QUIT.
  if (Application && Application->MainWindow == this) PostQuitMessage(Application->Status);
  DefWndProc(msg);
}

void TWindowsObject::WMNCDestroy(RTMessage msg) {
  // This is a window's last message, so the binding is dropped only after the default handling.
  // The null handle then makes a later Destroy do nothing.
  DefWndProc(msg);
  Objects().erase(HWindow);
  HWindow = nullptr;
}

// Commands from controls go to the control's object as a notification, or to this object
// under the control's id when the control has none; menu commands go by command id.
void TWindowsObject::WMCommand(RTMessage msg) {
  const layouts::TCommandParts command = layouts::CommandParts(msg.WParam, msg.LParam);
  const auto id = static_cast<UINT>(command.Id);
  if (!command.Control) {
    DispatchAMessage(CM_FIRST + id, msg, &TWindowsObject::DefCommandProc);
  } else if (TWindowsObject* child = FromHandle(command.Control); child && child->Parent == this) {
    child->DispatchAMessage(NF_FIRST + command.Code, msg, &TWindowsObject::DefNotificationProc);
  } else {
    DispatchAMessage(ID_FIRST + id, msg, &TWindowsObject::DefChildProc);
  }
}

void TWindowsObject::WMHScroll(RTMessage msg) { DispatchScroll(msg); }

void TWindowsObject::WMVScroll(RTMessage msg) { DispatchScroll(msg); }

// A scroll bar control's codes go to its object as notifications.
void TWindowsObject::DispatchScroll(RTMessage msg) {
  const layouts::TScrollParts scroll = layouts::ScrollParts(msg.WParam, msg.LParam);
  // A window's own scroll bar, unlike a scroll bar control, comes with no control handle and takes
  // the default route.
  TWindowsObject* child = scroll.Control ? FromHandle(scroll.Control) : nullptr;
  if (child && child->Parent == this)
    child->DispatchAMessage(NF_FIRST + scroll.Code, msg, &TWindowsObject::DefNotificationProc);
  else
    DefWndProc(msg);
}
