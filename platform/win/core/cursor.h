// The cursor's show count, which the stop undoes. It belongs to cursor_metrics.cpp.
#pragma once

namespace kelvo::win {

void RestoreCursor();

}  // namespace kelvo::win
