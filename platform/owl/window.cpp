/*
 * Makes a window from the attributes in Attr: the constructor fills in defaults, which can be
 * changed until Create registers the class and creates the window. Either step failing leaves
 * EM_INVALIDWINDOW in Status.
 */
#include "platform/owl/window.h"

#include "platform/message_layouts/message_layouts.h"
#include "platform/owl/module.h"

TWindow::TWindow(TWindowsObject* parent, LPCSTR title, TModule* module)
    : TWindowsObject(parent, module) {
  Title = title ? title : "";
  if (parent)
    Attr = {WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, 0};
  else
    Attr = {WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0};
}

TWindow::~TWindow() = default;

BOOL TWindow::Create() {
  if (!Register()) {
    Status = EM_INVALIDWINDOW;
    return FALSE;
  }
  // Messages arrive while the window is still being made, before its handle is returned, so the
  // object is named first. It is cleared even after a failure, lest a later window be taken for
  // this one.
  SetCreationWindow(this);
  const HWND parent = Parent ? Parent->HWindow : nullptr;
  const HWND window = layouts::CreateObjectWindow(
      GetClassName(), Title.c_str(), Attr.Style, Attr.X, Attr.Y, Attr.W, Attr.H, parent,
      layouts::ChildIdHandle(Attr.Id), GetModule() ? GetModule()->hInstance : nullptr);
  SetCreationWindow(nullptr);
  if (!window) {
    Status = EM_INVALIDWINDOW;
    return FALSE;
  }
  return TRUE;
}

LPCSTR TWindow::GetClassName() { return "OWLWindow"; }

void TWindow::GetWindowClass(WNDCLASS& wndClass) {
  TWindowsObject::GetWindowClass(wndClass);
  wndClass.style = CS_HREDRAW | CS_VREDRAW;
  wndClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  wndClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wndClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}
