#include "platform/display/sdl/sdl_display.h"

#include <poll.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <map>

#include <SDL.h>

#include "platform/display/fonts/system_font.h"
#include "platform/display/latin1.h"
#include "platform/display/sdl/event_translator.h"
#include "platform/display/sdl/foreign_window.h"
#include "platform/display/sdl/message_box.h"
#include "platform/display/sdl/screen_check.h"
#include "platform/display/sdl/session_bus.h"
#include "platform/display/sdl/surface_window.h"
#include "platform/display/sdl/x11_link.h"
#include "platform/display/sdl/x11_screen.h"
#include "platform/display/sdl/x_event_sieve.h"

#ifdef __SANITIZE_ADDRESS__
// SDL opens a session-bus client at start and, by design, never shuts libdbus down; fontconfig
// keeps what it read of the fonts (here for the lines of a long message box) for the process's
// life.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libfontconfig.so\n";
}
#endif

namespace kelvo::display {

namespace {

using sdl::SurfaceWindow;

constexpr int kAssumedRefreshHertz = 60;
// SDL's own wait cannot watch for signals: it waits at most this long at a time.
constexpr int kSdlWaitMilliseconds = 100;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr std::int64_t kMicrosecondsPerMillisecond = 1'000;
// The longest SDL goes without a pump while the X server sends nothing.
constexpr std::int64_t kQuietPumpMicroseconds = 100'000;

bool Readable(int descriptor) {
  pollfd p{descriptor, POLLIN, 0};
  return descriptor >= 0 && poll(&p, 1, 0) == 1;
}

bool Covers(const Box& frame, const Box& screen) {
  return frame.x <= screen.x && frame.y <= screen.y &&
         frame.x + frame.width >= screen.x + screen.width &&
         frame.y + frame.height >= screen.y + screen.height;
}

class SdlDisplay final : public Display {
 public:
  SdlDisplay(const Box& screen, int refreshHertz, std::unique_ptr<SurfaceWindow> handedOver)
      : screen_(screen),
        refreshMicroseconds_(static_cast<int>(kMicrosecondsPerSecond / refreshHertz)),
        clockStart_(SDL_GetPerformanceCounter()),
        clockFrequency_(SDL_GetPerformanceFrequency()),
        translator_(SDL_GetModState()),
        handedOver_(std::move(handedOver)) {
    if (!handedOver_) return;
    x11_.Attach(handedOver_->Window());
    x11_.WatchForeign(handedOver_->Window());
    sdl::SieveEventsOf(handedOver_->Window());
  }

  ~SdlDisplay() override {
    surfaces_.clear();
    handedOver_.reset();
    SDL_Quit();
  }

  int ScreenWidth() const override { return screen_.width; }
  int ScreenHeight() const override { return screen_.height; }

  SurfaceId CreateSurface(const SurfaceShape& shape) override {
    std::unique_ptr<SurfaceWindow> window;
    if (handedOver_ && !shape.captioned && Covers(shape.frame, screen_))
      window = std::move(handedOver_);
    else
      window = SurfaceWindow::Create(shape, screen_);
    if (!window) return 0;
    x11_.Attach(window->Window());
    sdl::SieveEventsOf(window->Window());
    const SurfaceId id = window->Id();
    surfaces_[id] = std::move(window);
    // A window made after the cursor was hidden must hide it too.
    if (!cursorVisible_ && started_) SDL_SetCursor(nullptr);
    FollowTextInput();
    return id;
  }

  void DestroySurface(SurfaceId id) override {
    auto it = surfaces_.find(id);
    if (it == surfaces_.end()) return;
    surfaces_.erase(it);
    FollowTextInput();
  }

  void MoveSurface(SurfaceId id, const Box& frame) override {
    if (SurfaceWindow* w = Find(id)) w->Move(frame);
  }

  PixelBuffer Pixels(SurfaceId id) override {
    SurfaceWindow* w = Find(id);
    return w ? w->Pixels() : PixelBuffer{};
  }

  void Present(SurfaceId id, const Box& area) override { PresentAreas(id, {&area, 1}); }

  void PresentAreas(SurfaceId id, std::span<const Box> areas) override {
    if (SurfaceWindow* w = Find(id)) w->Present(areas);
    Started();
  }

  bool PollEvent(Event& event) override {
    for (;;) {
      // The daemon's window gone, its saver is closed as by a close button.
      if (!foreignGoneReported_)
        for (const auto& [id, w] : surfaces_)
          if (w->Foreign() && (x11_.ForeignGone() || w->Gone())) {
            foreignGoneReported_ = true;
            event = Event{EventType::CloseRequest, id};
            return true;
          }
      if (const std::optional<Box> screen = x11_.NewScreenSize())
        for (auto& [id, w] : surfaces_) w->FollowScreen(*screen);
      SDL_Event e;
      if (!NextSdlEvent(e)) return false;
      if (e.type == SDL_SYSWMEVENT) {
        x11_.Note(*e.syswm.msg);
        continue;
      }
      std::optional<Event> out = translator_.Translate(e);
      // A key already held when the focus came was pressed before: no input to this window.
      if (out && out->type == EventType::KeyDown && !out->repeat && x11_.KeyPressMadeUpByFocus())
        continue;
      if (out && out->type == EventType::FocusGained)
        if (SurfaceWindow* w = Find(out->surface)) w->Focused();
      if (out && out->type == EventType::MouseMove) {
        if (x11_.MadeUpByEntering(out->x, out->y)) continue;
        if (const std::optional<unsigned> held = x11_.HeldPointerState())
          out->modifiers = (out->modifiers & kAlt) | *held;
      }
      // Keys may come with no window when SDL knows of no keyboard focus.
      if (out && (out->surface == 0 || surfaces_.count(out->surface))) {
        event = std::move(*out);
        return true;
      }
    }
  }

  void WaitEvent(int milliseconds) override {
    Wait(milliseconds < 0 ? -1 : std::int64_t{milliseconds} * kMicrosecondsPerMillisecond);
  }

  void WaitEventUntil(std::int64_t deadline) override {
    Wait(std::max<std::int64_t>(0, deadline - NowMicroseconds()));
  }

  void WakeWhenReadable(int descriptor) override { wakeDescriptor_ = descriptor; }

  int RefreshMicroseconds() const override { return refreshMicroseconds_; }

  std::int64_t NowMicroseconds() const override {
    const Uint64 ticks = SDL_GetPerformanceCounter() - clockStart_;
    const Uint64 f = clockFrequency_;
    return static_cast<std::int64_t>(ticks / f * kMicrosecondsPerSecond +
                                     ticks % f * kMicrosecondsPerSecond / f);
  }

  // Hiding the cursor reads the cursor theme, which the first picture need not wait for: until
  // the first present or wait the wish is only kept.
  void SetCursorVisible(bool visible) override {
    cursorVisible_ = visible;
    if (started_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  }

  void CursorPosition(int& x, int& y) const override {
    x = y = 0;
    SDL_GetGlobalMouseState(&x, &y);
  }

  BoxAnswer ShowMessageBox(std::string_view title, std::string_view text,
                           BoxButtons buttons) override {
    SDL_Window* focus = SDL_GetKeyboardFocus();
    if (focus && !surfaces_.count(static_cast<SurfaceId>(SDL_GetWindowID(focus)))) focus = nullptr;
    return sdl::ShowStopBox(focus, title, text, buttons);
  }

  void Beep() override { x11_.Bell(); }

  std::string ClipboardText() override {
    char* utf8 = SDL_GetClipboardText();
    std::string latin1 = Utf8ToLatin1(utf8 ? utf8 : "");
    SDL_free(utf8);
    return latin1;
  }

  void SetClipboardText(std::string_view latin1) override {
    SDL_SetClipboardText(Latin1ToUtf8(latin1).c_str());
  }

  FontRenderer& Font() override { return font_; }

 private:
  // Waits on the X connection itself, and on the file that wakes it: SDL's own wait would wake
  // itself through a second connection, whose breaking Xlib answers with exit. What SDL or Xlib
  // already read lies in their queues, where the wait would not see it, or is held back.
  void Wait(std::int64_t microseconds) {
    // Waiting, the program has presented all it had: a window with nothing to show shows black.
    for (auto& [id, w] : surfaces_) w->Show();
    Started();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || sdl::PutBackHeld()) return;
    if (x11_.Attached()) {
      x11_.AwaitInput(microseconds, wakeDescriptor_);
      return;
    }
    if (Readable(wakeDescriptor_)) return;
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    const std::int64_t milliseconds =
        (microseconds + kMicrosecondsPerMillisecond - 1) / kMicrosecondsPerMillisecond;
    SDL_WaitEventTimeout(nullptr, microseconds < 0 || milliseconds > kSdlWaitMilliseconds
                                      ? kSdlWaitMilliseconds
                                      : static_cast<int>(milliseconds));
  }

  // SDL reads the X connection dry on each pump: one pump serves a round of polls, which ends
  // when its events are taken. What the last pump held back goes to SDL in this one. A pump
  // that finds nothing reads the connection twice in vain, so none is made while nothing came,
  // but for one now and then, for what SDL does by its own clock (it tells of a new focus late).
  bool NextSdlEvent(SDL_Event& e) {
    if (!pumped_) {
      sdl::PutBackHeld();
      const std::int64_t now = NowMicroseconds();
      if (x11_.InputWaiting() || now - lastPump_ >= kQuietPumpMicroseconds) {
        SDL_PumpEvents();
        lastPump_ = now;
      }
    }
    pumped_ = true;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
      if (e.type != SDL_POLLSENTINEL) return true;
    pumped_ = false;
    return false;
  }

  SurfaceWindow* Find(SurfaceId id) {
    auto it = surfaces_.find(id);
    return it == surfaces_.end() ? nullptr : it->second.get();
  }

  // The cursor as last asked, once the first picture is out.
  void Started() {
    if (started_) return;
    started_ = true;
    if (!cursorVisible_) SDL_ShowCursor(SDL_DISABLE);
  }

  // Typed text is wanted while a window that takes it is open; the saver alone needs none.
  void FollowTextInput() {
    bool wanted = false;
    for (const auto& [id, w] : surfaces_) wanted = wanted || w->Captioned();
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
  }

  const Box screen_;  // as at the start: the program's sizes stay those it read
  const int refreshMicroseconds_;
  const Uint64 clockStart_;
  const Uint64 clockFrequency_;
  sdl::X11Link x11_;
  sdl::EventTranslator translator_;
  std::unique_ptr<SurfaceWindow> handedOver_;  // drawn in by the first full-screen surface
  std::map<SurfaceId, std::unique_ptr<SurfaceWindow>> surfaces_;
  fonts::SystemFont font_;
  bool cursorVisible_ = true;
  bool started_ = false;  // something was presented or waited for
  int wakeDescriptor_ = -1;
  bool foreignGoneReported_ = false;
  bool pumped_ = false;
  std::int64_t lastPump_ = -kQuietPumpMicroseconds;
};

std::string NoScreenError() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return "DISPLAY is not set";
  return std::string("cannot connect to the X display \"") + name + "\" (" + SDL_GetError() + ")";
}

// The window named by XSCREENSAVER_WINDOW; null with `error` set when it names none usable.
std::unique_ptr<SurfaceWindow> HandedOverWindow(std::string& error) {
  const char* named = std::getenv(sdl::kForeignWindowVariable);
  if (!named || !*named) return nullptr;
  const std::optional<std::uint32_t> id = sdl::ParseWindowId(named);
  SDL_Window* window =
      id && sdl::WindowExists(*id)
          ? SDL_CreateWindowFrom(reinterpret_cast<void*>(static_cast<std::uintptr_t>(*id)))
          : nullptr;
  if (!window) {
    error = std::string(sdl::kForeignWindowVariable) + "=" + named + " names no usable window";
    return nullptr;
  }
  return SurfaceWindow::Adopt(window);
}

}  // namespace

std::unique_ptr<Display> OpenSdlDisplay(const OpenRequest& request, std::string& error) {
  sdl::EndProcessOnConnectionLoss(request.lostExitCode);
  sdl::FindSessionBusWithoutLaunching();
  // A write to a dead X server ends the process as the connection's loss, not by the signal.
  std::signal(SIGPIPE, SIG_IGN);
  // Xlib reads the locale's whole compose table as SDL opens its input method, a good part of
  // the start; a program that takes no typed text composes nothing.
  if (!request.takesText) setenv("XCOMPOSEFILE", "/dev/null", 1);
  // The backend speaks to X; SDL_VIDEODRIVER still picks another where a user insists.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // Signals keep their usual meaning: SDL's would only queue a quit that nothing obeys.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A screen saver must not keep the screen from blanking or powering down.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The window's own pixels go straight to X; a texture would copy the whole screen each time.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = NoScreenError();
    return nullptr;
  }
  SDL_StopTextInput();
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(0, &mode) != 0) {
    error = std::string("cannot read the screen's size: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<SurfaceWindow> handedOver;
  if (request.coversScreen) handedOver = HandedOverWindow(error);
  const std::optional<sdl::XScreen> x = sdl::ReadXScreen();
  if (error.empty()) error = sdl::WhyTheScreenShowsNothing(request.coversScreen && !handedOver, x);
  if (!error.empty()) {
    handedOver.reset();
    SDL_Quit();
    return nullptr;
  }
  // Every monitor: the whole X screen, or the window handed over.
  Box screen = x ? x->box : Box{0, 0, mode.w, mode.h};
  if (handedOver) SDL_GetWindowSize(handedOver->Window(), &screen.width, &screen.height);
  const int hertz = mode.refresh_rate > 0 ? mode.refresh_rate : kAssumedRefreshHertz;
  return std::make_unique<SdlDisplay>(screen, hertz, std::move(handedOver));
}

}  // namespace kelvo::display
