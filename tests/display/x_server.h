// An X server for tests: the one DISPLAY names, or else a private Xvfb that the test owns.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace kelvo::display::testing {

class XServer {
 public:
  // A private Xvfb of the given screen size and colour depth, whatever DISPLAY says.
  static XServer Private(int width, int height, int depth = 24);
  // The server DISPLAY named when the tests started, else a private one of the given size.
  static XServer Any(int width, int height);

  XServer(XServer&& other) noexcept;
  XServer& operator=(XServer&&) = delete;
  ~XServer();

  bool Running() const { return !name_.empty(); }
  bool Owned() const { return pid_ > 0; }
  const std::string& Name() const { return name_; }  // for DISPLAY, e.g. ":3"
  // Kills the private server at once, as a crash would.
  void Kill();

 private:
  XServer(pid_t pid, std::string name) : pid_(pid), name_(std::move(name)) {}

  pid_t pid_ = 0;
  std::string name_;
};

// DISPLAY as given while it lives; SDL reads it when the display is opened.
class ScopedDisplayVariable {
 public:
  explicit ScopedDisplayVariable(const std::string& value);
  ~ScopedDisplayVariable();
  ScopedDisplayVariable(const ScopedDisplayVariable&) = delete;
  ScopedDisplayVariable& operator=(const ScopedDisplayVariable&) = delete;

 private:
  std::optional<std::string> old_;
};

// Runs a shell command with DISPLAY set to `server`; true when it exits 0.
bool RunWith(const XServer& server, const std::string& command);

}  // namespace kelvo::display::testing
