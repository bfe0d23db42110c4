/*
 * Holds the one run state of the process, which a WriteRun clears at its start and end and which
 * others reach through CurrentRun.
 */
#include "platform/profile/write_run.h"

#include "platform/profile/write_run_state.h"

namespace kelvo::profile {

WriteRunState& CurrentRun() {
  static WriteRunState run;
  return run;
}

WriteRun::WriteRun() {
  CurrentRun() = WriteRunState{};
  CurrentRun().open = true;
}

WriteRun::~WriteRun() { CurrentRun() = WriteRunState{}; }

std::optional<WriteFailure> WriteRun::FirstFailure() const {
  const WriteRunState& run = CurrentRun();
  // Ending hides even a failure recorded before it.
  return run.ending ? std::nullopt : run.firstFailure;
}

}  // namespace kelvo::profile
