// For tests: failures on demand in the window system.
#pragma once

namespace kelvo::win::test {

// The next `count` times an edit box's text must grow, there is no memory for it.
void FailNextTextGrowth(int count);

}  // namespace kelvo::win::test
