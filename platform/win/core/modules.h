// The loaded modules, forgotten at the stop. They belong to modules.cpp.
#pragma once

namespace kelvo::win {

void ForgetModules();

}  // namespace kelvo::win
