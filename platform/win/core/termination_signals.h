// SIGTERM, SIGINT and SIGHUP as a request to end, which the window system turns into close
// requests. The handler only notes the signal and writes a byte to a pipe that the display's
// wait watches, so that a blocking wait wakes at once. A signal that the program was started with ignored stays
// ignored (nohup), and each signal has its usual effect again once it has been asked for, so a
// second one still ends a program that is stuck.
#pragma once

#include <signal.h>

#include <iterator>

namespace kelvo::win {

// One at a time in a process: the signals are the process's.
class TerminationSignals {
 public:
  TerminationSignals();
  // Puts back what the signals did before.
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Readable while a request is pending; -1 when no pipe could be had.
  int WakeDescriptor() const;
  bool Pending() const;
  // True, once, when a request came since the last call.
  bool Take();

 private:
  static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
  struct sigaction previous_[std::size(kSignals)] = {};
  bool installed_[std::size(kSignals)] = {};
};

}  // namespace kelvo::win
