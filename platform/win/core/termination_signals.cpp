/*
 * Turns a signal into a flag and a byte in a pipe: a waiting loop wakes on WakeDescriptor, and
 * Take clears both. A handler can reach only file-level variables, so the constructor fills these
 * before it installs the handler, and the destructor puts the old handlers back before it clears
 * them. The handler also starts a timer, whose SIGALRM ends the process by the first signal
 * received.
 */
#include "platform/win/core/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace kelvo::win {

namespace {

volatile std::sig_atomic_t requested = 0;
volatile std::sig_atomic_t received = 0;
timer_t graceTimer{};
itimerspec grace{};
volatile std::sig_atomic_t graceTimed = 0;
// The pipe's ends; set before the handler is installed and cleared after it is taken away.
int wakeRead = -1;
volatile std::sig_atomic_t wakeWrite = -1;

extern "C" void OnTerminationSignal(int signal) {
  // The calls below may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  requested = 1;
  if (!received) received = signal;
  const char byte = 0;
  if (wakeWrite >= 0 && write(wakeWrite, &byte, 1) < 0) {
    // A full pipe already wakes the wait.
  }
  if (graceTimed) {
    timer_settime(graceTimer, 0, &grace, nullptr);
  }
  errno = saved;
}

extern "C" void OnGraceOver(int) { DieOf(received); }

void Drain() {
  char bytes[64];
  // The pipe does not block, so reading it empty ends the loop instead of waiting.
  while (wakeRead >= 0 && read(wakeRead, bytes, sizeof bytes) > 0) {
  }
}

}  // namespace

TerminationSignals::TerminationSignals(int graceMilliseconds) {
  // 1500 ms becomes 1 s and 500,000,000 ns; the repeat interval stays zero, so the timer fires
  // once.
  grace.it_value = {graceMilliseconds / 1000, graceMilliseconds % 1000 * 1'000'000L};
  struct sigaction alarm {};
  alarm.sa_handler = OnGraceOver;
  sigemptyset(&alarm.sa_mask);
  sigevent expiry{};
  expiry.sigev_notify = SIGEV_SIGNAL;
  expiry.sigev_signo = SIGALRM;
  timed_ = sigaction(SIGALRM, &alarm, &previousAlarm_) == 0 &&
           timer_create(CLOCK_MONOTONIC, &expiry, &graceTimer) == 0;
  graceTimed = timed_;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeRead = ends[0];
    wakeWrite = ends[1];
  }
  requested = 0;
  received = 0;
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  // Interrupted reads and writes of files go on; only the display's wait is cut short.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    if (sigaction(kSignals[i], nullptr, &previous_[i]) != 0 || previous_[i].sa_handler == SIG_IGN)
      continue;
    installed_[i] = sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

TerminationSignals::~TerminationSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i)
    if (installed_[i]) sigaction(kSignals[i], &previous_[i], nullptr);
  graceTimed = 0;
  if (timed_) timer_delete(graceTimer);
  sigaction(SIGALRM, &previousAlarm_, nullptr);
  const int write = wakeWrite;
  wakeWrite = -1;
  if (write >= 0) close(write);
  if (wakeRead >= 0) close(wakeRead);
  wakeRead = -1;
}

int TerminationSignals::WakeDescriptor() const { return wakeRead; }

bool TerminationSignals::Pending() const { return requested != 0; }

int TerminationSignals::Received() const { return received; }

bool TerminationSignals::Take() {
  if (!requested) return false;
  // Lowered before the pipe is emptied: a signal arriving in between raises it again, so that
  // request is kept even if its byte is drained.
  requested = 0;
  Drain();
  return true;
}

void DieOf(int signal) {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  sigaction(signal, &standard, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  // A blocked signal would only stay pending after raise, and the process would not die of it.
  pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  _exit(128 + signal);  // as a shell reports a death by the signal, should the signal not end it
}

}  // namespace kelvo::win
