// An exclusive lock between processes, held for the object's lifetime.
#pragma once

#include <chrono>
#include <string>

#include "platform/profile/folder.h"

namespace kelvo::profile {

enum class LockOutcome {
  Held,
  Failed,    // the lock file could not be opened or locked
  TimedOut,  // another process held it for longer than the patience given
  Ending,    // the program was asked to end while it waited
};

// Locks the file `name` in `folder` with flock. The file is created when missing, but neither
// opened nor created through a link. Another holder is waited for at most `patience`; SIGTERM, SIGINT or
// SIGHUP meanwhile end the wait at once and are then delivered as usual, so that whatever the
// program does with them still happens.
class FileLock {
 public:
  FileLock(const Folder& folder, const std::string& name, std::chrono::milliseconds patience);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  LockOutcome Outcome() const { return outcome_; }
  // Why the lock is not held, or empty while it is.
  const std::string& Failure() const { return failure_; }

 private:
  int fd_ = -1;
  LockOutcome outcome_ = LockOutcome::Failed;
  std::string failure_;
};

}  // namespace kelvo::profile
