/*
 * Gives tests a throwaway profile folder and ways to run code with its stderr caught. The
 * constructor redirects XDG_CONFIG_HOME and the destructor puts it back; as the environment
 * belongs to the whole process, nested sandboxes must end in reverse order. HandOverFolder and
 * RunUnprivileged take their user from the same helper, so the files go to the very user the child
 * becomes.
 */
#include "tests/profile/profile_sandbox.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kelvo::testing {
namespace fs = std::filesystem;

ProfileSandbox::ProfileSandbox() {
  // mkdtemp fills in the X's in place, so it needs a writable string.
  std::string pattern = (fs::temp_directory_path() / "kelvo-profile-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  chmod(root_.c_str(), 0755);  // reachable by the unprivileged children
  // Copied before setenv can overwrite it; none means unset, which differs from set but empty.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME")) savedXdg_ = xdg;
  setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
}

ProfileSandbox::~ProfileSandbox() {
  if (savedXdg_)
    setenv("XDG_CONFIG_HOME", savedXdg_->c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
  std::error_code ignored;
  // A test may have taken write permission from a folder, which would stop the removal. Each
  // folder gets its rights back before the iterator steps into it. Errors are dropped, as a
  // destructor must not throw.
  for (auto it = fs::recursive_directory_iterator(root_, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored))
    if (it->is_directory(ignored))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(root_, ignored);
}

void ProfileSandbox::Put(std::string_view name, std::string_view bytes) const {
  fs::create_directories(Folder());
  // The stream is a temporary, so the file is closed, with its bytes handed over, when the
  // statement ends.
  std::ofstream(PathOf(name), std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::string> ProfileSandbox::Get(std::string_view name) const {
  std::ifstream in(PathOf(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  // An empty file sets the stream's fail bit here, yet the result is still an empty string and not
  // none.
  bytes << in.rdbuf();
  return bytes.str();
}

namespace {

// The user RunUnprivileged runs as, when the tests run as root.
void UnprivilegedIds(uid_t& uid, gid_t& gid) {
  const passwd* nobody = getpwnam("nobody");
  uid = nobody ? nobody->pw_uid : 65534;
  gid = nobody ? nobody->pw_gid : 65534;
}

}  // namespace

void ProfileSandbox::HandOverFolder() const {
  // Without root the child keeps the current user, who already owns the files.
  if (geteuid() != 0) return;
  uid_t uid;
  gid_t gid;
  UnprivilegedIds(uid, gid);
  if (chown(Folder().c_str(), uid, gid) != 0) throw std::runtime_error("chown failed");
  for (const auto& entry : fs::directory_iterator(Folder()))
    if (lchown(entry.path().c_str(), uid, gid) != 0) throw std::runtime_error("chown failed");
}

ChildOutcome RunInThisProcess(const std::function<int()>& body) {
  ::testing::internal::CaptureStderr();
  const int code = body();
  return {code, ::testing::internal::GetCapturedStderr()};
}

ChildOutcome RunUnprivileged(const std::function<int()>& body) {
  // A pipe, not a file: a child that limits its file sizes can still report.
  int errors[2];
  if (pipe(errors) != 0) return {-1, "pipe failed"};
  // Text still buffered at the fork would be copied into the child and show up in its output.
  std::fflush(stderr);
  const pid_t child = fork();
  if (child == 0) {
    close(errors[0]);
    dup2(errors[1], STDERR_FILENO);
    if (geteuid() == 0) {
      uid_t uid;
      gid_t gid;
      UnprivilegedIds(uid, gid);
      // The user goes last: after setuid the process may no longer change its groups. On failure
      // `body` never runs.
      if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(125);
    }
    const int code = body();
    // _exit skips stdio's flushing, and also the exit handlers that belong to the parent.
    std::fflush(stderr);
    _exit(code);
  }
  // While the parent holds a write end, read would never report the end of the output.
  close(errors[1]);
  std::string output;
  char chunk[256];
  // Read to the end before waiting: a child that fills the pipe blocks until someone empties it.
  for (ssize_t got; (got = read(errors[0], chunk, sizeof chunk)) > 0;)
    output.append(chunk, static_cast<std::size_t>(got));
  close(errors[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace kelvo::testing
