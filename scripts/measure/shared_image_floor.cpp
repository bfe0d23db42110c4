// The least a client that draws in a shared image, as the saver does, asks of the machine: it
// wakes at each refresh by an absolute deadline and puts a SIZE x SIZE square (1 when not given)
// of an X shared-memory image on the screen's middle, with no round trip. The second floor of
// "CPU ms per second", beside refresh_floor's drawing request.
//   shared_image_floor [SIZE]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdlib>

#include "refresh_pace.h"

int main(int argc, char** argv) {
  const int size = argc > 1 ? std::atoi(argv[1]) : 1;
  Display* x = XOpenDisplay(nullptr);
  if (!x || size <= 0 || !XShmQueryExtension(x)) return 1;
  const int screen = DefaultScreen(x);
  const Window root = DefaultRootWindow(x);
  XShmSegmentInfo segment{};
  XImage* image = XShmCreateImage(x, DefaultVisual(x, screen), DefaultDepth(x, screen), ZPixmap,
                                  nullptr, &segment, size, size);
  if (!image) return 1;
  segment.shmid = shmget(IPC_PRIVATE, image->bytes_per_line * image->height, IPC_CREAT | 0600);
  if (segment.shmid < 0) return 1;
  segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
  segment.readOnly = False;
  if (!XShmAttach(x, &segment)) return 1;
  XSync(x, False);
  shmctl(segment.shmid, IPC_RMID, nullptr);  // gone once both sides detach
  GC gc = XCreateGC(x, root, 0, nullptr);
  const int left = DisplayWidth(x, screen) / 2;
  const int top = DisplayHeight(x, screen) / 2;
  RefreshPace pace;
  for (unsigned long frame = 0;; ++frame) {
    const unsigned long pixel = (frame & 1) ? 0xFFFFFF : 0xFFFF00;
    for (int y = 0; y < size; ++y)
      for (int i = 0; i < size; ++i) XPutPixel(image, i, y, pixel);
    XShmPutImage(x, root, gc, image, 0, 0, left, top, size, size, False);
    XFlush(x);
    pace.SleepToNext();
  }
}
