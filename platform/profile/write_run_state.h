// What the profile writer and the current run of writes share.
#pragma once

#include <chrono>
#include <optional>

#include "platform/profile/write_run.h"

namespace kelvo::profile {

struct WriteRunState {
  bool open = false;
  std::optional<WriteFailure> firstFailure;
  bool lockWaitedInVain = false;
  bool ending = false;
};

WriteRunState& CurrentRun();

}  // namespace kelvo::profile
