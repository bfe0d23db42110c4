// The Windows build's frame clock alone: the intervals between returns of the message loop's wait
// for the refresh, with nothing drawn. Prints their median and how far the 5th and 95th
// percentiles and the shortest and the longest lie from it, in milliseconds.
//   refresh_intervals.exe [WAITS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/owl/refresh_wait.h"

int main(int argc, char** argv) {
  const int waits = argc > 1 ? std::atoi(argv[1]) : 300;
  LARGE_INTEGER frequency{}, before{}, after{};
  QueryPerformanceFrequency(&frequency);
  std::vector<double> intervals;
  owl::WaitForRefresh();
  QueryPerformanceCounter(&before);
  while (static_cast<int>(intervals.size()) < waits) {
    if (!owl::WaitForRefresh()) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    QueryPerformanceCounter(&after);
    intervals.push_back(static_cast<double>(after.QuadPart - before.QuadPart) * 1000 /
                        static_cast<double>(frequency.QuadPart));
    before = after;
  }
  std::vector<double> sorted = intervals;
  std::sort(sorted.begin(), sorted.end());
  const auto at = [&](double share) {
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
  };
  const double median = at(0.5);
  std::printf(
      "%d waits: median %.3f ms; from it: 5%% %+.3f, 95%% %+.3f, shortest %+.3f, longest %+.3f "
      "ms\n",
      waits, median, at(0.05) - median, at(0.95) - median, sorted.front() - median,
      sorted.back() - median);
  return 0;
}
