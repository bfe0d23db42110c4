#include "platform/display/sdl/message_box.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iterator>
#include <string>

#include "platform/display/box_text.h"
#include "platform/display/latin1.h"

namespace kelvo::display::sdl {

namespace {

constexpr Uint32 kEnterAndEscape =
    SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

constexpr SDL_MessageBoxButtonData kOkButtons[] = {
    {kEnterAndEscape, static_cast<int>(BoxAnswer::Ok), "OK"},
};
constexpr SDL_MessageBoxButtonData kYesNoButtons[] = {
    {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(BoxAnswer::Yes), "Yes"},
    {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(BoxAnswer::No), "No"},
};

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// SDL draws its box in a process of its own, forked while the box is asked for.
std::atomic<pid_t> boxAskedBy{0};

// In that process: it ends with the program, and the ending signals end it, where it took the
// program's handlers for them, which only tell the program's loop.
void EndWithTheProgram() {
  const pid_t program = boxAskedBy.load();
  if (program == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != program) _exit(1);  // the program ended before the line above
  for (const int signal : kEndingSignals) {
    struct sigaction action {};
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
      std::signal(signal, SIG_DFL);
  }
}

class BoxProcessEndsWithTheProgram {
 public:
  BoxProcessEndsWithTheProgram() {
    static const bool registered = pthread_atfork(nullptr, nullptr, EndWithTheProgram) == 0;
    if (registered) boxAskedBy = getpid();
  }
  ~BoxProcessEndsWithTheProgram() { boxAskedBy = 0; }
  BoxProcessEndsWithTheProgram(const BoxProcessEndsWithTheProgram&) = delete;
  BoxProcessEndsWithTheProgram& operator=(const BoxProcessEndsWithTheProgram&) = delete;
};

}  // namespace

BoxAnswer ShowStopBox(SDL_Window* parent, std::string_view title, std::string_view text,
                      BoxButtons buttons) {
  const bool ok = buttons == BoxButtons::Ok;
  const std::string utf8Title = Latin1ToUtf8(title);
  const std::string utf8Text = Latin1ToUtf8(WrapForBox(text));
  const SDL_MessageBoxData box{
      SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
      parent,
      utf8Title.c_str(),
      utf8Text.c_str(),
      ok ? static_cast<int>(std::size(kOkButtons)) : static_cast<int>(std::size(kYesNoButtons)),
      ok ? kOkButtons : kYesNoButtons,
      nullptr,
  };
  int pressed = -1;
  const BoxProcessEndsWithTheProgram boxProcess;
  if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0)
    return ok ? BoxAnswer::Ok : BoxAnswer::No;
  return static_cast<BoxAnswer>(pressed);
}

}  // namespace kelvo::display::sdl
