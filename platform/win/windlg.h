// The window system's services for dialogs: the dialog manager, child controls and their ids,
// window text, painting, mouse capture, timers, scroll bars and the predefined controls'
// messages. Texts travel in the window record, not in messages (LPARAM has 32 bits).
//
// Message layouts are those of Windows 3.1:
//   WM_COMMAND   wParam = control id, lParam = MAKELPARAM(control handle, notification code)
//   WM_HSCROLL   wParam = SB_ code, lParam = MAKELPARAM(thumb position, control handle)
//   WM_CTLCOLOR  wParam = the control's HDC, lParam = MAKELPARAM(control handle, CTLCOLOR_ type);
//                the answer is the brush that paints the control's background
//   EM_SETSEL    lParam = MAKELPARAM(start, end); end -1 is the end of the text, start -1
//                removes the selection; EM_GETSEL answers MAKELONG(start, end)
//   BM_SETSTYLE  wParam = BS_ style, LOWORD(lParam) = redraw
// SetWindowText stores the text and then sends WM_SETTEXT (wParam 0, lParam 0), so that the
// window can show it; an edit box then notifies EN_UPDATE and EN_CHANGE before it returns.
// The dialog manager leaves Space to the focused push button, as Windows does: a button answers
// DLGC_BUTTON with DLGC_DEFPUSHBUTTON or DLGC_UNDEFPUSHBUTTON and clicks itself on Space.
#pragma once

#include "platform/win/winuser.h"
#include "platform/windef/windef.h"

// Messages
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_GETDLGCODE = 0x0087;

// WM_CTLCOLOR types
constexpr WORD CTLCOLOR_EDIT = 1;
constexpr WORD CTLCOLOR_BTN = 3;
constexpr WORD CTLCOLOR_DLG = 4;
constexpr WORD CTLCOLOR_SCROLLBAR = 5;
constexpr WORD CTLCOLOR_STATIC = 6;

// System colours (the default scheme)
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;

// Window words
constexpr int DWL_MSGRESULT = 0;    // a dialog procedure's answer when it returns TRUE
constexpr int DLGWINDOWEXTRA = 30;  // a dialog class's window extra, which the dialog manager uses

// Dialog styles and the dialog manager's messages
constexpr DWORD DS_LOCALEDIT = 0x0020;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;

// WM_GETDLGCODE answers
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// Buttons
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4;
constexpr WORD BN_CLICKED = 0;

// Edit controls
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr UINT EM_GETSEL = WM_USER + 0;
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_LIMITTEXT = WM_USER + 21;  // wParam = characters, 0 = as many as fit 16 bits
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_UPDATE = 0x0400;
constexpr WORD EN_ERRSPACE = 0x0500;
constexpr WORD EN_MAXTEXT = 0x0501;

// Static controls: SS_LEFT wraps its text at word boundaries
constexpr DWORD SS_LEFT = 0x0000;

// Scroll bars (the control is horizontal)
constexpr DWORD SBS_HORZ = 0x0000;
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr WPARAM SB_LINEUP = 0;
constexpr WPARAM SB_LINEDOWN = 1;
constexpr WPARAM SB_PAGEUP = 2;
constexpr WPARAM SB_PAGEDOWN = 3;
constexpr WPARAM SB_THUMBPOSITION = 4;
constexpr WPARAM SB_THUMBTRACK = 5;
constexpr WPARAM SB_TOP = 6;
constexpr WPARAM SB_BOTTOM = 7;
constexpr WPARAM SB_ENDSCROLL = 8;

// MessageBeep
constexpr UINT MB_ICONEXCLAMATION = 0x0030;

using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// The dialog manager. A dialog class's window procedure passes what it does not handle to
// DefDlgProc, which first asks the dialog procedure: TRUE means handled, and the answer is then
// DWL_MSGRESULT (for WM_INITDIALOG and WM_CTLCOLOR the procedure's own result). The system's
// dialog class, used when a template names none, is "#32770".
// DialogBoxParam returns the EndDialog code, IDCANCEL when a WM_QUIT ends it (the quit is posted
// again), -1 when the template is not found or a window cannot be made.
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                   LPARAM initParam);
BOOL EndDialog(HWND dialog, int result);
BOOL IsDialogMessage(HWND dialog, LPMSG msg);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
HWND GetDlgItem(HWND dialog, int id);  // the first control with that id, in template order
int GetDlgCtrlID(HWND control);
BOOL MapDialogRect(HWND dialog, LPRECT rect);
LONG GetDialogBaseUnits();  // low word: average character width; high word: line height

// Window words: a dialog's DWL_MSGRESULT, which its procedure sets.
LONG SetWindowLong(HWND window, int index, LONG value);

// Window text, enabling. GetWindowText copies at most maxCount - 1 characters and a terminator.
int GetWindowText(HWND window, LPSTR buffer, int maxCount);
int GetWindowTextLength(HWND window);
BOOL SetWindowText(HWND window, LPCSTR text);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

// Painting. WM_PAINT is made at the yield point for a visible window that has something to
// paint, parents before children; BeginPaint erases through WM_ERASEBKGND when asked.
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND window);

// Mouse capture and timers. WM_TIMER (wParam = id) comes when the queue is otherwise empty and
// the timer is due; a timer with a procedure calls it from DispatchMessage instead.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
UINT SetTimer(HWND window, UINT id, UINT milliseconds, TIMERPROC proc);
BOOL KillTimer(HWND window, UINT id);

BOOL MessageBeep(UINT type);
// Negative while VK_SHIFT, VK_CONTROL or VK_MENU was held, as of the input message taken last.
int GetKeyState(int virtualKey);
COLORREF GetSysColor(int index);

// Scroll bars (SB_CTL: the scroll bar control itself)
int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
int GetScrollPos(HWND window, int bar);
void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw);
void GetScrollRange(HWND window, int bar, int* minimum, int* maximum);
