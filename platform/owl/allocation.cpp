/*
 * Allocates the class library's objects without throwing: a null result, real or forced by a test,
 * sets one flag that stays set until it is forgotten.
 */
#include "platform/owl/allocation.h"

#include <new>

#include "platform/owl/test_hooks.h"
#include "platform/owl/windobj.h"

namespace owl {
namespace {
bool failed = false;
}  // namespace

bool AllocationFailed() { return failed; }
void ForgetAllocationFailure() { failed = false; }

}  // namespace owl

void* TWindowsObject::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (owl::test::TakeAllocationFailure()) {
    owl::failed = true;
    return nullptr;
  }
  void* p = ::operator new(size, std::nothrow);
  if (!p) owl::failed = true;
  return p;
}

void TWindowsObject::operator delete(void* p) noexcept { ::operator delete(p); }

// The language calls this when a constructor throws after the nothrow new.
void TWindowsObject::operator delete(void* p, const std::nothrow_t&) noexcept {
  ::operator delete(p);
}
