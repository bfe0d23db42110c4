// Runs one screen saver in the X server of $DISPLAY and measures it as a user meets it: from
// the start of its process to the first pixel that is not black in the screen's middle rows
// (read with XGetImage), the CPU time it and the X server use per second over a fixed window
// (from the schedstat of every thread of both), its resident memory, and, for a saver that ends
// on a key, from an XTest key press to the end of its process. With --then, COMMAND runs after
// the window and before the key, with %p in it replaced by the saver's process id.
//   [WARM_UP=SECONDS] saver_probe SECONDS XSERVER_PID key|nokey [--then COMMAND] -- COMMAND ARG...
// prints: first_dots_ms cpu_ms_per_s rss_kB hwm_kB key_to_end_ms saver_cpu_ms_per_s (-1 where not
// measured)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The time every thread of a process has run on a processor, in milliseconds (the scheduler's
// own count, in nanoseconds, finer than the clock ticks of /proc/PID/stat).
double CpuMs(pid_t pid) {
  double nanoseconds = 0;
  std::error_code ignored;  // a thread may end while the folder is read
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double thread = 0;
    if (schedstat >> thread) nanoseconds += thread;
  }
  return nanoseconds / 1e6;
}

long StatusKb(pid_t pid, const char* key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
  return -1;
}

bool Exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

// Any pixel not black in the rows around the screen's middle.
bool DotsShown(Display* x, int width, int height) {
  XImage* image =
      XGetImage(x, DefaultRootWindow(x), 0, height / 2 - 8, width, 16, AllPlanes, ZPixmap);
  if (!image) return false;
  bool lit = false;
  for (int y = 0; y < image->height && !lit; ++y)
    for (int i = 0; i < image->width && !lit; ++i) lit = (XGetPixel(image, i, y) & 0xFFFFFF) != 0;
  XDestroyImage(image);
  return lit;
}

// COMMAND with each %p replaced by the process id.
std::string WithPid(std::string command, pid_t pid) {
  for (std::size_t at = command.find("%p"); at != std::string::npos; at = command.find("%p", at))
    command.replace(at, 2, std::to_string(pid));
  return command;
}

}  // namespace

int main(int argc, char** argv) {
  int program = 5;
  const char* then = nullptr;
  if (argc > 6 && std::strcmp(argv[4], "--then") == 0) {
    then = argv[5];
    program = 7;
  }
  if (argc <= program || std::strcmp(argv[program - 1], "--") != 0) {
    std::fprintf(stderr,
                 "usage: %s SECONDS XSERVER_PID key|nokey [--then COMMAND] -- COMMAND ARG...\n",
                 argv[0]);
    return 2;
  }
  const double seconds = std::atof(argv[1]);
  const pid_t server = std::atoi(argv[2]);
  const bool endsOnKey = std::strcmp(argv[3], "key") == 0;
  Display* x = XOpenDisplay(nullptr);
  if (!x) {
    std::fprintf(stderr, "saver_probe: no X display\n");
    return 1;
  }
  const int width = DisplayWidth(x, DefaultScreen(x));
  const int height = DisplayHeight(x, DefaultScreen(x));
  // A black screen to start from, whatever the server's own root pattern.
  XSetWindowBackground(x, DefaultRootWindow(x), BlackPixel(x, DefaultScreen(x)));
  XClearWindow(x, DefaultRootWindow(x));
  XSync(x, False);

  const double start = NowMs();
  const pid_t saver = fork();
  if (saver == 0) {
    execvp(argv[program], argv + program);
    _exit(127);
  }
  double firstDots = -1;
  while (NowMs() - start < 10000) {
    if (Exited(saver)) {
      std::fprintf(stderr, "saver_probe: %s ended before showing anything\n", argv[program]);
      return 1;
    }
    if (DotsShown(x, width, height)) {
      firstDots = NowMs() - start;
      break;
    }
  }

  // Past the start and its first second, or as long as WARM_UP says (in seconds): the kernel
  // merges a saver's pixels into large pages only some seconds in.
  const char* warmUp = std::getenv("WARM_UP");
  usleep(static_cast<useconds_t>((warmUp ? std::atof(warmUp) : 1.5) * 1e6));
  const double saverBefore = CpuMs(saver);
  const double serverBefore = CpuMs(server);
  const double windowStart = NowMs();
  usleep(static_cast<useconds_t>(seconds * 1e6));
  const double saverMs = CpuMs(saver) - saverBefore;
  const double windowSeconds = (NowMs() - windowStart) / 1e3;
  const double cpuPerSecond = (saverMs + CpuMs(server) - serverBefore) / windowSeconds;
  const long rss = StatusKb(saver, "VmRSS:");
  const long hwm = StatusKb(saver, "VmHWM:");
  if (then && std::system(WithPid(then, saver).c_str()) != 0)
    std::fprintf(stderr, "saver_probe: %s failed\n", then);

  double keyToEnd = -1;
  if (endsOnKey) {
    const KeyCode key = XKeysymToKeycode(x, XK_a);
    const double pressed = NowMs();
    XTestFakeKeyEvent(x, key, True, 0);
    XTestFakeKeyEvent(x, key, False, 0);
    XFlush(x);
    int status = 0;
    while (waitpid(saver, &status, WNOHANG) != saver) {
      if (NowMs() - pressed > 5000) break;
      usleep(100);
    }
    if (NowMs() - pressed <= 5000) keyToEnd = NowMs() - pressed;
  }
  kill(saver, SIGTERM);
  waitpid(saver, nullptr, 0);
  XCloseDisplay(x);
  std::printf("%.1f %.2f %ld %ld %.2f %.2f\n", firstDots, cpuPerSecond, rss, hwm, keyToEnd,
              saverMs / windowSeconds);
  return 0;
}
