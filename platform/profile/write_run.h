// A run of profile writes that is reported as one: a save of several keys.
#pragma once

#include <optional>
#include <string>

namespace kelvo::profile {

struct WriteFailure {
  std::string file;
  std::string reason;
};

// While one lives, only the first failed write of the run says so on stderr, and the run
// remembers it. Once a write has waited in vain for another program's lock, the run's later
// writes do not wait again; once the program was asked to end during a wait, they write nothing
// and the run has nothing to report. One run at a time.
class WriteRun {
 public:
  WriteRun();
  ~WriteRun();
  WriteRun(const WriteRun&) = delete;
  WriteRun& operator=(const WriteRun&) = delete;

  // The run's first failure; none when every write went through, or when the program is ending.
  std::optional<WriteFailure> FirstFailure() const;
};

}  // namespace kelvo::profile
