// What the window system's start takes from the predefined controls.
#pragma once

namespace kelvo::win {

// Registers EDIT, SCROLLBAR and STATIC.
void RegisterControlClasses();

}  // namespace kelvo::win
