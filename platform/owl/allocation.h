// Allocation of the class library's objects: a failure is remembered (the low-memory state that
// TModule reports).
#pragma once

namespace owl {

bool AllocationFailed();
void ForgetAllocationFailure();

}  // namespace owl
