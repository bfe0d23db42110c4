// A private profile folder for one test: XDG_CONFIG_HOME points at a fresh temporary folder for
// the sandbox's lifetime, and files in it can be set and read byte for byte.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo::testing {

class ProfileSandbox {
 public:
  ProfileSandbox();
  ~ProfileSandbox();
  ProfileSandbox(const ProfileSandbox&) = delete;
  ProfileSandbox& operator=(const ProfileSandbox&) = delete;

  const std::string& Root() const { return root_; }  // the value of XDG_CONFIG_HOME
  std::string Folder() const { return root_ + "/kelvo"; }
  std::string PathOf(std::string_view name) const { return Folder() + "/" + std::string(name); }

  // Creates the profile folder when needed.
  void Put(std::string_view name, std::string_view bytes) const;
  // None when the file cannot be read.
  std::optional<std::string> Get(std::string_view name) const;
  // Gives the profile folder and the files in it to the user that RunUnprivileged runs as.
  void HandOverFolder() const;

 private:
  std::string root_;
  std::optional<std::string> savedXdg_;
};

// What a child process did: its exit code (-1 when it did not exit) and what it wrote to stderr.
struct ChildOutcome {
  int exitCode;
  std::string errorOutput;
};

// Runs `body` here, with what it writes to stderr caught.
ChildOutcome RunInThisProcess(const std::function<int()>& body);

// Runs `body` in a child process without the superuser's powers, so that file permissions bind
// it even when the tests run as root.
ChildOutcome RunUnprivileged(const std::function<int()>& body);

}  // namespace kelvo::testing
