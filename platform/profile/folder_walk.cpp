/*
 * Walks a path one step at a time, keeping the folder reached so far open and opening the next
 * step relative to it. The steps still to take wait in a queue; a link puts the steps of its
 * target at the front, so they pass the same check in Take as plain folders. The walk stops at the
 * first refusal, missing step or error, and hands over a folder only once the queue is empty.
 */
#include "platform/profile/folder_walk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <string_view>

#include "platform/profile/ownership.h"

namespace kelvo::profile {
namespace {

constexpr mode_t kFolderMode = 0700;  // configuration is the user's own
constexpr int kMostLinks = 40;        // as the kernel's own limit for a path
constexpr int kStepFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Empty steps and "." drop out, while ".." stays a step of its own: "/a//./b/../c" gives a, b,
// "..", c.
std::deque<std::string> Steps(std::string_view path) {
  std::deque<std::string> steps;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    if (!step.empty() && step != ".") steps.emplace_back(step);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return steps;
}

std::string ParentPath(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

class Walk {
 public:
  explicit Walk(bool make) : make_(make) {}

  WalkedFolder From(Folder start, const std::string& path) {
    steps_ = Steps(path);
    if (path.starts_with('/')) {
      if (!StartAtRoot()) return std::move(walked_);
    } else if (!Take(std::move(start))) {
      return std::move(walked_);
    }
    while (!steps_.empty()) {
      const std::string name = std::move(steps_.front());
      steps_.pop_front();
      if (!Step(name)) return std::move(walked_);
    }
    walked_.folder = std::move(current_);
    return std::move(walked_);
  }

 private:
  bool Failed(int error) {
    walked_.failure = std::strerror(error);
    return false;
  }

  bool StartAtRoot() {
    const int fd = open("/", kStepFlags);
    return fd < 0 ? Failed(errno) : Take(Folder(fd, "/"));
  }

  // The folder reached, once it passes the check.
  bool Take(Folder folder) {
    struct stat info {};
    if (fstat(folder.Descriptor(), &info) != 0) return Failed(errno);
    // An empty queue marks the last step, so a step must be popped, and a link's target queued,
    // before this runs. For "/a/b", "/" and a are checked as on the way, b as holding.
    walked_.refusal =
        RefuseForeign(info, folder.Path(), steps_.empty() ? Place::Holding : Place::OnTheWay);
    if (!walked_.refusal.empty()) return false;
    current_ = std::move(folder);
    return true;
  }

  bool Step(const std::string& name) {
    const int at = current_.Descriptor();
    int fd = openat(at, name.c_str(), kStepFlags);
    if (fd < 0 && errno == ENOENT && make_) {
      // EEXIST means that something else made the name in the meantime; it is then opened and
      // checked like any other step.
      if (mkdirat(at, name.c_str(), kFolderMode) != 0 && errno != EEXIST) return Failed(errno);
      fd = openat(at, name.c_str(), kStepFlags);
    }
    if (fd >= 0)
      return Take(Folder(fd, name == ".." ? ParentPath(current_.Path()) : current_.PathOf(name)));
    if (errno == ENOENT) {
      walked_.missing = true;
      return false;
    }
    // A link fails to open with one of these two errors, but so does a plain file with ENOTDIR;
    // FollowLink tells them apart.
    if (errno != ELOOP && errno != ENOTDIR) return Failed(errno);
    return FollowLink(name);
  }

  bool FollowLink(const std::string& name) {
    struct stat info {};
    if (fstatat(current_.Descriptor(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
      return Failed(errno);
    if (!S_ISLNK(info.st_mode)) return Failed(ENOTDIR);
    if (!OwnedByUserOrRoot(info)) {
      walked_.refusal = current_.PathOf(name) + " belongs to another user";
      return false;
    }
    // Counted over the whole walk, so links that lead back to each other end with ELOOP at the
    // 41st.
    if (++links_ > kMostLinks) return Failed(ELOOP);
    const std::string target = ReadLink(current_, name);
    if (target.empty()) return Failed(errno);
    std::deque<std::string> more = Steps(target);
    // A relative target goes on from current_, the folder that holds the link. With c still
    // queued, a link to "x/y" leaves x, y, c.
    steps_.insert(steps_.begin(), more.begin(), more.end());
    return !target.starts_with('/') || StartAtRoot();
  }

  bool make_;
  int links_ = 0;
  std::deque<std::string> steps_;
  Folder current_;
  WalkedFolder walked_;
};

}  // namespace

WalkedFolder WalkToFolder(const Folder& from, const std::string& path, bool make) {
  return Walk(make).From(Duplicate(from), path);
}

WalkedFolder WalkToFolder(const std::string& absolutePath, bool make) {
  return Walk(make).From(Folder(), absolutePath);
}

Folder Duplicate(const Folder& folder) {
  // If no duplicate can be made the descriptor is -1, and a relative walk then fails at the fstat
  // in Take.
  return Folder(fcntl(folder.Descriptor(), F_DUPFD_CLOEXEC, 0), folder.Path());
}

std::string ReadLink(const Folder& folder, const std::string& name) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length =
        readlinkat(folder.Descriptor(), name.c_str(), target.data(), target.size());
    if (length < 0) return {};
    // A target that fills the buffer may have been cut short without an error, so it is read again
    // into twice the room.
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      if (target.empty()) errno = ENOENT;
      return target;
    }
    target.resize(target.size() * 2);
  }
}

}  // namespace kelvo::profile
