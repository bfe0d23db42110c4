// The message loop's wait for the display: frames follow its refresh, not the processor's speed.
#pragma once

namespace owl {

// Waits for the display's next refresh; false when a message came first, which is then taken
// before any frame.
bool WaitForRefresh();

}  // namespace owl
