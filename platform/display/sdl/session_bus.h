// The desktop session's message bus, which SDL looks for at start, is taken only where one runs:
// left to itself, the bus library would launch one (dbus-launch, dbus-daemon) that outlives the
// program.
#pragma once

namespace kelvo::display::sdl {

// Names the user's usual bus socket when no bus is named; connecting fails where there is none.
void FindSessionBusWithoutLaunching();

}  // namespace kelvo::display::sdl
