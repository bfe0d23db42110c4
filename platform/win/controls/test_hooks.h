// For tests: failures on demand in the predefined controls.
#pragma once

namespace kelvo::win::test {

// The next `count` times an edit box's text must grow, there is no memory for it.
void FailNextTextGrowth(int count);

// Asked where the text grows: true when this growth is to fail.
bool TakeTextGrowthFailure();

}  // namespace kelvo::win::test
