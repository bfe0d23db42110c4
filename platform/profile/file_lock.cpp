#include "platform/profile/file_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace kelvo::profile {
namespace {

constexpr mode_t kLockFileMode = 0666;  // less the umask
// How often a held lock is tried again: often, since another writer may hold it for most of the
// time and let go only briefly; a signal ends the wait without waiting for the next try.
constexpr std::chrono::milliseconds kRetry{1};
// The signals that ask the program to end.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

using Clock = std::chrono::steady_clock;

// While it lives, the ending signals that are not ignored are held back, so that a wait can see
// them arrive; they are delivered when it goes.
class HeldBackSignals {
 public:
  HeldBackSignals() {
    sigemptyset(&set_);
    for (const int signal : kEndingSignals) {
      struct sigaction action {};
      if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
        sigaddset(&set_, signal);
    }
    pthread_sigmask(SIG_BLOCK, &set_, &previous_);
  }
  ~HeldBackSignals() {
    if (arrived_) raise(*arrived_);  // pending until the mask is put back
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  HeldBackSignals(const HeldBackSignals&) = delete;
  HeldBackSignals& operator=(const HeldBackSignals&) = delete;

  // Waits for at most `time`; true when an ending signal came.
  bool Wait(std::chrono::nanoseconds time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time);
    const timespec span{static_cast<time_t>(seconds.count()),
                        static_cast<long>((time - seconds).count())};
    const int signal = sigtimedwait(&set_, nullptr, &span);
    if (signal > 0) arrived_ = signal;
    return arrived_.has_value();
  }

 private:
  sigset_t set_;
  sigset_t previous_;
  std::optional<int> arrived_;
};

}  // namespace

FileLock::FileLock(const Folder& folder, const std::string& name,
                   std::chrono::milliseconds patience) {
  fd_ = openat(folder.Descriptor(), name.c_str(),
               O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kLockFileMode);
  if (fd_ < 0) {
    failure_ = std::strerror(errno);
    return;
  }
  const auto deadline = Clock::now() + patience;
  std::optional<HeldBackSignals> signals;  // only once the lock is found taken
  for (;;) {
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      outcome_ = LockOutcome::Held;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      failure_ = std::strerror(errno);
      break;
    }
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) {
      outcome_ = LockOutcome::TimedOut;
      failure_ = "another program keeps it locked";
      break;
    }
    if (!signals) signals.emplace();
    if (signals->Wait(std::min<Clock::duration>(left, kRetry))) {
      outcome_ = LockOutcome::Ending;
      failure_ = "the program is ending";
      break;
    }
  }
  close(fd_);
  fd_ = -1;
}

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);  // closing releases the lock
}

}  // namespace kelvo::profile
