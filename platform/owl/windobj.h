// The base of every window, dialog and control object: its window handle, its parent and
// children, its module, message dispatch through response tables, closing and data transfer.
#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "platform/owl/owldefs.h"

class TModule;
class TApplication;

class TWindowsObject {
 public:
  TWindowsObject(TWindowsObject* parent, TModule* module = nullptr);
  virtual ~TWindowsObject();

  // Objects are made with new (std::nothrow) and come back null when memory runs out.
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p) noexcept;
  static void operator delete(void* p, const std::nothrow_t&) noexcept;

  virtual BOOL Create() = 0;
  virtual void Destroy();
  virtual BOOL CanClose();
  virtual void CloseWindow();
  virtual void ShutDownWindow();
  virtual void Show(int showCommand);
  virtual void SetupWindow();
  virtual WORD Transfer(void* data, WORD direction);
  virtual void TransferData(WORD direction);
  // What a message gets when no response member takes it.
  virtual void DefWndProc(RTMessage msg);
  virtual void DefCommandProc(RTMessage msg);
  virtual void DefChildProc(RTMessage msg);
  virtual void DefNotificationProc(RTMessage msg);
  virtual LPCSTR GetClassName() = 0;
  virtual void GetWindowClass(WNDCLASS& wndClass);
  virtual const TResponseTable& GetResponseTable() const { return ResponseTable(); }
  static const TResponseTable& ResponseTable();

  BOOL Register();
  TModule* GetModule() const { return Module; }
  TApplication* GetApplication() const { return Application; }
  TWindowsObject* ChildWithId(int id) const;
  const std::vector<TWindowsObject*>& Children() const { return ChildList; }
  virtual int GetId() const { return 0; }
  void EnableAutoCreate() { AutoCreate = true; }
  void DisableAutoCreate() { AutoCreate = false; }
  void EnableTransfer() { TransferEnabled = true; }
  void DisableTransfer() { TransferEnabled = false; }
  BOOL IsTransferEnabled() const { return TransferEnabled; }

  // Finds the member for `id` in the response tables of the class chain and calls it;
  // otherwise calls `otherwise`.
  void DispatchAMessage(UINT id, RTMessage msg, void (TWindowsObject::*otherwise)(RTMessage));
  // The object of a window, or null.
  static TWindowsObject* FromHandle(HWND window);
  // The window procedure of every class the library registers.
  static LRESULT CALLBACK StdWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  int Status = 0;
  HWND HWindow = nullptr;
  std::string Title;
  TWindowsObject* Parent;
  void* TransferBuffer = nullptr;

 protected:
  // The window being created, which takes the first message its handle receives.
  static void SetCreationWindow(TWindowsObject* windowsObject);
  void Attach(HWND window);
  // Forgets the window: its messages no longer reach this object.
  void Detach();
  virtual void WMCreate(RTMessage msg);
  virtual void WMClose(RTMessage msg);
  virtual void WMDestroy(RTMessage msg);
  virtual void WMNCDestroy(RTMessage msg);
  virtual void WMCommand(RTMessage msg);
  virtual void WMHScroll(RTMessage msg);
  virtual void WMVScroll(RTMessage msg);

  // Children whose windows the class library creates itself (not those of a dialog template).
  BOOL CreateChildren();

 private:
  void WindowProc(RTMessage msg);
  void DispatchScroll(RTMessage msg);

  TModule* Module;
  TApplication* Application;
  std::vector<TWindowsObject*> ChildList;  // in creation order; owned
  bool TransferEnabled = false;
  bool AutoCreate = true;
};
