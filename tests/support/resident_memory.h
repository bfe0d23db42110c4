// The process's resident memory, for checks and benchmark counters that memory does not grow.
#pragma once

#include <unistd.h>

#include <fstream>

inline long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
