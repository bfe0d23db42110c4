// An exclusive lock between processes, held for the object's lifetime.
#pragma once

#include <string>

namespace kelvo::profile {

// Locks the file at `path` (created when missing) with flock, waiting for other holders.
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Why the lock could not be had, or empty while it is held.
  const std::string& Failure() const { return failure_; }

 private:
  int fd_ = -1;
  std::string failure_;
};

}  // namespace kelvo::profile
