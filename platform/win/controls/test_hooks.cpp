/*
 * Keeps a countdown of text growths to fail; each one taken lowers it until zero.
 */
#include "platform/win/controls/test_hooks.h"

namespace kelvo::win::test {
namespace {

int failingGrowths = 0;

}  // namespace

void FailNextTextGrowth(int count) { failingGrowths = count; }

bool TakeTextGrowthFailure() {
  if (failingGrowths <= 0) return false;
  --failingGrowths;
  return true;
}

}  // namespace kelvo::win::test
