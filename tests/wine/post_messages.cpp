// Posts messages, each with both parameters 0, to the first window of a class, as another
// program may; prints "posted" once all are in its queue.
//   post_messages CLASS MESSAGE...   (messages in hexadecimal)
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const HWND window = FindWindowA(argv[1], nullptr);
  if (!window) return 1;
  for (int i = 2; i < argc; ++i)
    if (!PostMessageA(window, static_cast<UINT>(std::strtoul(argv[i], nullptr, 16)), 0, 0))
      return 1;
  std::printf("posted\n");
  return 0;
}
