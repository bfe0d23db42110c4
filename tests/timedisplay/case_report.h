// Names the case a run is in when the process dies in it. A failed assertion names its case
// through SCOPED_TRACE; a crash, or a sanitizer stopping the process, gets no such chance, so the
// name is kept in a fixed buffer and written to stderr on the way out.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#define KELVO_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVO_UNDER_ASAN 1
#endif
#endif

#ifdef KELVO_UNDER_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

class CaseReport {
 public:
  // From now until the process ends, a death names `text`.
  static void Name(std::string_view text) {
    static const bool armed = Arm();
    (void)armed;
    const std::size_t length = std::min(text.size(), sizeof Buffer() - 2);
    std::memcpy(Buffer(), text.data(), length);
    Buffer()[length] = '\n';
    Length() = length + 1;
  }

 private:
  static char (&Buffer())[512] {
    static char buffer[512];
    return buffer;
  }
  static std::size_t& Length() {
    static std::size_t length = 0;
    return length;
  }
  static void Tell() {
    constexpr std::string_view kLead = "died in ";
    if (Length() == 0) return;
    (void)!write(STDERR_FILENO, kLead.data(), kLead.size());
    (void)!write(STDERR_FILENO, Buffer(), Length());
  }
  // The sanitizers handle the fatal signals themselves and call back before they end the
  // process; elsewhere the signal is taken here, then given its default action again.
  static bool Arm() {
#ifdef KELVO_UNDER_ASAN
    __sanitizer_set_death_callback(&Tell);
#else
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
      struct sigaction action {};
      action.sa_handler = [](int caught) {
        Tell();
        std::raise(caught);
      };
      action.sa_flags = SA_RESETHAND;
      sigaction(signal, &action, nullptr);
    }
#endif
    return true;
  }
};
