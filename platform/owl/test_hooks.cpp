/*
 * Counts allocations down to a single forced failure, then stays idle at zero.
 */
#include "platform/owl/test_hooks.h"

namespace owl::test {
namespace {

int countdown = 0;

}  // namespace

void FailAllocation(int n) { countdown = n; }

bool TakeAllocationFailure() { return countdown > 0 && --countdown == 0; }

}  // namespace owl::test
