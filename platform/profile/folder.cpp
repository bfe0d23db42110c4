/*
 * Closes the descriptor a folder owns exactly once: a move leaves -1 behind, which the destructor
 * and assignment skip.
 */
#include "platform/profile/folder.h"

#include <unistd.h>

namespace kelvo::profile {

Folder::~Folder() {
  if (descriptor_ >= 0) close(descriptor_);
}

Folder& Folder::operator=(Folder&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

}  // namespace kelvo::profile
