// The message queue. PeekMessage and GetMessage are the system's yield points: there the input
// becomes messages, drawing reaches the screen, windows are painted, timers fire, and an empty
// queue waits for the next refresh or the next timer.
#include <deque>

#include "platform/win/core/focus.h"
#include "platform/win/core/input.h"
#include "platform/win/core/painting.h"
#include "platform/win/core/queue.h"
#include "platform/win/core/refresh_clock.h"
#include "platform/win/core/screen.h"
#include "platform/win/core/timers.h"
#include "platform/win/core/window_dc.h"
#include "platform/win/core/window_record.h"

using namespace kelvo;
using namespace kelvo::win;

namespace {

// As many posted messages as Windows keeps for a thread; a post beyond fails, as there. Input
// has a bound of its own: a flood of it may not crowd out the program's own posts.
constexpr std::size_t kMostPosted = 10000;
constexpr std::size_t kMostInput = 10000;

std::deque<QueuedMessage> queue;
std::size_t postedCount = 0;  // the entries of the queue that were posted, not input
bool quitPending = false;
int quitCode = 0;

bool Matches(const MSG& m, HWND window, UINT filterMin, UINT filterMax) {
  if (window && !IsSelfOrDescendant(m.hwnd, window)) return false;
  if (filterMin == 0 && filterMax == 0) return true;
  return m.message >= filterMin && m.message <= filterMax;
}

DWORD MessageTime() { return static_cast<DWORD>(Screen()->NowMicroseconds() / 1000); }

std::deque<QueuedMessage>::iterator Erase(std::deque<QueuedMessage>::iterator it) {
  if (it->route == InputRoute::None) --postedCount;
  return queue.erase(it);
}

// Input beyond its bound is dropped.
void QueueInput(const QueuedMessage& input) {
  if (queue.size() - postedCount < kMostInput) queue.push_back(input);
}

bool TakeQueued(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  for (auto it = queue.begin(); it != queue.end();) {
    MSG m = it->msg;
    if (it->route != InputRoute::None && !RouteInput(*it, m)) {
      it = Erase(it);
      continue;
    }
    if (!Matches(m, window, filterMin, filterMax)) {
      ++it;
      continue;
    }
    *msg = m;
    if (remove) {
      if (it->route != InputRoute::None) SetHeldKeys(it->held);
      Erase(it);
    }
    return true;
  }
  if (quitPending) {
    *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(quitCode), 0, MessageTime(), {}};
    if (remove) quitPending = false;
    return true;
  }
  return false;
}

// What an otherwise empty queue yields: a window to paint, then a timer that is due.
bool TakeGeneratedMessage(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, bool remove) {
  if (const HWND paint = WindowToPaint(window)) {
    const MSG m{paint, WM_PAINT, 0, 0, MessageTime(), {}};
    if (Matches(m, window, filterMin, filterMax)) {
      *msg = m;
      return true;
    }
  }
  if (Timer* timer = DueTimer(window)) {
    const MSG m{timer->window, WM_TIMER, static_cast<WPARAM>(timer->id), 0, MessageTime(), {}};
    if (Matches(m, window, filterMin, filterMax)) {
      *msg = m;
      if (remove) RestartTimer(*timer);
      return true;
    }
  }
  return false;
}

}  // namespace

namespace kelvo::win {

void PostKeyboardInput(UINT message, WPARAM wParam, LPARAM lParam, unsigned held) {
  QueueInput(
      {MSG{nullptr, message, wParam, lParam, MessageTime(), {}}, InputRoute::Keyboard, held});
}

void PostMouseInput(HWND top, POINT at, UINT message, WPARAM wParam, unsigned held) {
  QueueInput(
      {MSG{nullptr, message, wParam, 0, MessageTime(), {}}, InputRoute::Mouse, held, top, at});
}

bool QueueEmpty() { return queue.empty(); }

int QuitCode() { return quitCode; }

void ForgetQueue() {
  queue.clear();
  postedCount = 0;
  quitPending = false;
  quitCode = 0;
}

}  // namespace kelvo::win

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Screen() || (window && !FindWindow(window)) || postedCount >= kMostPosted) return FALSE;
  queue.push_back({MSG{window, message, wParam, lParam, MessageTime(), {}}});
  ++postedCount;
  return TRUE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindow(window);
  if (!w || !w->proc) return 0;
  return w->proc(window, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  quitPending = true;
  quitCode = exitCode;
}

BOOL PeekMessage(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (!Screen() || !msg) return FALSE;
  const bool remove = removeFlags & PM_REMOVE;
  PumpDisplayEvents();
  if (TakeQueued(msg, window, filterMin, filterMax, remove)) return TRUE;
  PresentPending();
  if (TakeGeneratedMessage(msg, window, filterMin, filterMax, remove)) return TRUE;
  if (!(removeFlags & PM_NOYIELD)) AwaitRefresh();
  PumpDisplayEvents();
  return TakeQueued(msg, window, filterMin, filterMax, remove) ||
         TakeGeneratedMessage(msg, window, filterMin, filterMax, remove);
}

BOOL GetMessage(LPMSG msg, HWND window, UINT filterMin, UINT filterMax) {
  display::Display* screen = Screen();
  if (!screen || !msg) return FALSE;
  for (;;) {
    PumpDisplayEvents();
    if (TakeQueued(msg, window, filterMin, filterMax, true)) return msg->message != WM_QUIT;
    PresentPending();
    if (TakeGeneratedMessage(msg, window, filterMin, filterMax, true)) return TRUE;
    screen->WaitEvent(MillisecondsToNextTimer(window));
  }
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  // Typed text arrives as WM_CHAR from the display; these keys type control characters.
  switch (msg->wParam) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE: break;
    default: return FALSE;
  }
  const UINT charMessage = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  queue.push_front({MSG{msg->hwnd, charMessage, msg->wParam, msg->lParam, msg->time, msg->pt}});
  ++postedCount;
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && CallTimerProc(*msg)) return 0;
  if (!msg->hwnd) return 0;
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}
