// For tests: failures on demand in the class library.
#pragma once

namespace owl::test {

// The n-th allocation of a class-library object from now on (1 = the next) fails; 0 = none.
void FailAllocation(int n);

// Asked by each allocation: true when this one is to fail.
bool TakeAllocationFailure();

}  // namespace owl::test
