// The project's window system waits for the refresh inside PeekMessage, its yield point, where it
// presents what was drawn: by the time the queue is found empty the refresh has come.
#include "platform/owl/refresh_wait.h"

namespace owl {

bool WaitForRefresh() { return true; }

}  // namespace owl
