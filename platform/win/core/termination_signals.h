// SIGTERM, SIGINT and SIGHUP as a request to end, which the window system turns into close
// requests; once the program has cleaned up, `DieOf` ends it by the signal that asked, as a shell
// or a daemon expects. The handler only notes the signal and writes a byte to a pipe that the
// display's wait watches, so that a blocking wait wakes at once. A signal that the program was
// started with ignored stays ignored (nohup), and each signal has its usual effect again once it
// has been asked for, so a second one still ends a program that is stuck. A program that has not
// ended by itself soon after the first request, as one waiting on an X server that stopped
// answering, is ended by the same signal from a timer that the handler sets.
#pragma once

#include <signal.h>
#include <time.h>

#include <iterator>

namespace kelvo::win {

// One at a time in a process: the signals are the process's.
class TerminationSignals {
 public:
  // How long the program has to end by itself after a request.
  static constexpr int kGraceMilliseconds = 500;

  explicit TerminationSignals(int graceMilliseconds = kGraceMilliseconds);
  // Puts back what the signals did before.
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Readable while a request is pending; -1 when no pipe could be had.
  int WakeDescriptor() const;
  bool Pending() const;
  // True, once, when a request came since the last call.
  bool Take();
  // The signal of the first request; 0 while none came.
  int Received() const;

 private:
  static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
  struct sigaction previous_[std::size(kSignals)] = {};
  bool installed_[std::size(kSignals)] = {};
  struct sigaction previousAlarm_ = {};
  bool timed_ = false;
};

// Ends the process by the signal's default action, as if nobody had handled it. Safe in a signal
// handler.
[[noreturn]] void DieOf(int signal);

}  // namespace kelvo::win
