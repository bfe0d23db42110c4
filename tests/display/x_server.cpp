/*
 * Starts, names and ends the X servers that tests draw on. Private launches Xvfb and waits for it
 * to report its display number through a pipe, while Any prefers the display the user already had.
 * An XServer with a process id owns that process, and must end and reap it; one with id 0 only
 * names a server, or none if the name is empty.
 */
#include "tests/display/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

extern char** environ;

namespace kelvo::display::testing {

namespace {

constexpr int kStartMilliseconds = 30000;  // long: a busy machine starts Xvfb slowly

// Read before any test points DISPLAY at a server of its own.
const std::string kUsersDisplay = [] {
  const char* named = std::getenv("DISPLAY");
  return std::string(named ? named : "");
}();

// Xvfb writes its display number to the descriptor it is given once it accepts clients.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    // The time limit applies to each byte, not to the whole number. A timeout, an error or the end
    // of the pipe gives an empty string, which Private takes as a failed start.
    if (poll(&p, 1, kStartMilliseconds) <= 0) return "";
    char c;
    if (read(fd, &c, 1) != 1) return "";
    if (c == '\n') return number;
    number += c;
  }
}

}  // namespace

XServer XServer::Private(int width, int height, int depth) {
  int out[2];
  if (pipe(out) != 0) return XServer(0, "");
  const std::string screen =
      std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth);
  // The child inherits the pipe's write end under the same number, so the number can be passed as
  // text.
  const std::string fd = std::to_string(out[1]);
  const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                        screen.c_str(), "-nolisten",  "tcp",      "-noreset", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed =
      posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  // This copy must be closed before reading: while it is open, an Xvfb that exits early would not
  // end the pipe, and the read would wait out the full time limit.
  close(out[1]);
  const std::string number = failed ? "" : ReadDisplayNumber(out[0]);
  close(out[0]);
  if (number.empty()) {
    if (!failed) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    return XServer(0, "");
  }
  return XServer(pid, ":" + number);
}

XServer XServer::Any(int width, int height) {
  if (!kUsersDisplay.empty()) return XServer(0, kUsersDisplay);
  return Private(width, height);
}

// The source is left with id 0, so its destructor does not end the server that now belongs here.
XServer::XServer(XServer&& other) noexcept
    : pid_(std::exchange(other.pid_, 0)), name_(std::move(other.name_)) {}

XServer::~XServer() {
  if (!Owned()) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

void XServer::Kill() {
  if (!Owned()) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  // Keeps the destructor from signalling an id that has been reaped and may since belong to
  // another process.
  pid_ = 0;
}

ScopedDisplayVariable::ScopedDisplayVariable(const std::string& value) {
  // Copied before setenv, which may invalidate the pointer. old_ stays empty if DISPLAY was unset,
  // and the destructor then unsets it again.
  if (const char* old = std::getenv("DISPLAY")) old_ = old;
  setenv("DISPLAY", value.c_str(), 1);
}

ScopedDisplayVariable::~ScopedDisplayVariable() {
  if (old_)
    setenv("DISPLAY", old_->c_str(), 1);
  else
    unsetenv("DISPLAY");
}

bool RunWith(const XServer& server, const std::string& command) {
  return std::system(("DISPLAY=" + server.Name() + " " + command).c_str()) == 0;
}

}  // namespace kelvo::display::testing
