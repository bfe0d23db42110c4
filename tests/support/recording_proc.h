// A window procedure that records the messages its windows receive, in order, then does what
// DefWindowProc does.
#pragma once

#include <algorithm>
#include <vector>

#include <windows.h>

namespace recording {

struct Seen {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// What was received; a test clears it before what it looks at.
inline std::vector<Seen> seen;
// Messages left out of the record, for a test that looks past the painting.
inline std::vector<UINT> unrecorded;

inline LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (std::find(unrecorded.begin(), unrecorded.end(), message) == unrecorded.end())
    seen.push_back({window, message, wParam, lParam});
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace recording
