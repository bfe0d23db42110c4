// Global memory's blocks belong to global_memory.cpp.
#pragma once

namespace kelvo::win {

void ForgetGlobalMemory();

}  // namespace kelvo::win
