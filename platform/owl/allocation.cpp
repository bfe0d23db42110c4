#include "platform/owl/allocation.h"

#include <new>

#include "platform/owl/windobj.h"

namespace owl {
namespace {
bool failed = false;
int countdown = 0;
}  // namespace

bool AllocationFailed() { return failed; }
void ForgetAllocationFailure() { failed = false; }
void FailAllocation(int n) { countdown = n; }

}  // namespace owl

void* TWindowsObject::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (owl::countdown > 0 && --owl::countdown == 0) {
    owl::failed = true;
    return nullptr;
  }
  void* p = ::operator new(size, std::nothrow);
  if (!p) owl::failed = true;
  return p;
}

void TWindowsObject::operator delete(void* p) noexcept { ::operator delete(p); }

void TWindowsObject::operator delete(void* p, const std::nothrow_t&) noexcept { ::operator delete(p); }
