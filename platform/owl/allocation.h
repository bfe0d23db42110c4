// Allocation of the class library's objects: a failure is remembered (the low-memory state that
// TModule reports), and tests can make a chosen allocation fail.
#pragma once

namespace owl {

bool AllocationFailed();
void ForgetAllocationFailure();
// The n-th allocation of a class-library object from now on (1 = the next) fails; 0 = none.
void FailAllocation(int n);

}  // namespace owl
