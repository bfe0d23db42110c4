// A folder that the profile service has opened: files are named relative to it, so that another
// folder put in its place after it was opened and checked changes nothing.
#pragma once

#include <string>
#include <utility>

namespace kelvo::profile {

class Folder {
 public:
  Folder() = default;
#ifdef _WIN32
  explicit Folder(std::string path) : path_(std::move(path)) {}
  std::string PathOf(const std::string& name) const { return path_ + '\\' + name; }
#else
  Folder(int descriptor, std::string path) : descriptor_(descriptor), path_(std::move(path)) {}
  ~Folder();
  Folder(Folder&& other) noexcept
      : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}
  Folder& operator=(Folder&& other) noexcept;
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  // Opened with O_PATH: a folder to name files relative to, not to read.
  int Descriptor() const { return descriptor_; }
  std::string PathOf(const std::string& name) const {
    return (path_ == "/" ? "" : path_) + '/' + name;
  }
#endif
  // The path it was reached by, for messages.
  const std::string& Path() const { return path_; }

 private:
#ifndef _WIN32
  int descriptor_ = -1;
#endif
  std::string path_;
};

}  // namespace kelvo::profile
