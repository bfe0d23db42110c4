#include "platform/display/wayland/wayland_display.h"

#include <poll.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/fonts/system_font.h"
#include "platform/display/headless/memory_surfaces.h"
#include "platform/display/latin1.h"
#include "platform/display/pixel_memory.h"
#include "platform/display/wayland/box_math.h"
#include "platform/display/wayland/clipboard.h"
#include "platform/display/wayland/connection.h"
#include "platform/display/wayland/pane.h"
#include "platform/display/wayland/seat.h"
#include "platform/display/wayland/stop_box.h"

namespace kelvo::display {
namespace {

using wayland::Pane;

constexpr int kAssumedRefreshMillihertz = 60'000;
// The option that has the saver cover each output with a full-screen window even where the
// compositor offers the layer shell's overlays.
constexpr std::string_view kFullScreenOption = "fullscreen";
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr std::int64_t kNanosecondsPerMicrosecond = 1'000;

bool Covers(const Box& frame, const Box& screen) {
  return frame.x <= screen.x && frame.y <= screen.y &&
         frame.x + frame.width >= screen.x + screen.width &&
         frame.y + frame.height >= screen.y + screen.height;
}

// What shows a surface of the program on the outputs.
struct Panes {
  std::vector<std::unique_ptr<Pane>> panes;
  bool closeReported = false;
  int presents = 0;
};

class WaylandDisplay final : public Display {
 public:
  WaylandDisplay(std::unique_ptr<wayland::Connection> connection, const Box& desktop,
                 int refreshMillihertz, bool overlays)
      : connection_(std::move(connection)),
        desktop_(desktop),
        overlays_(overlays && connection_->layerShell),
        refreshMicroseconds_(static_cast<int>(kMicrosecondsPerSecond * 1000 / refreshMillihertz)),
        clockStart_(MonotonicMicroseconds()) {
    if (wl_seat* seat = connection_->BindSeat())
      seat_ = std::make_unique<wayland::Seat>(seat, events_);
    if (seat_ && connection_->dataDevices)
      clipboard_ = std::make_unique<wayland::Clipboard>(connection_->display(),
                                                        connection_->dataDevices, seat_->seat());
  }

  ~WaylandDisplay() override {
    shown_.clear();
    clipboard_.reset();
    seat_.reset();
    if (!lost_) wl_display_flush(connection_->display());
  }

  int ScreenWidth() const override { return desktop_.width; }
  int ScreenHeight() const override { return desktop_.height; }

  SurfaceId CreateSurface(const SurfaceShape& shape) override {
    const SurfaceId id = memory_.Create(shape);
    MakePanes(id, shape);
    return id;
  }

  void DestroySurface(SurfaceId id) override {
    DropPanes(id);
    memory_.Destroy(id);
    Flush();
  }

  void MoveSurface(SurfaceId id, const Box& frame) override {
    const SurfaceShape* shape = memory_.Shape(id);
    if (!shape) return;
    const bool resized = frame.width != shape->frame.width || frame.height != shape->frame.height;
    memory_.Move(id, frame);
    if (resized) {
      DropPanes(id);
      MakePanes(id, *memory_.Shape(id));
    }
    for (auto& pane : shown_[id].panes) pane->ownerX = frame.x, pane->ownerY = frame.y;
  }

  PixelBuffer Pixels(SurfaceId id) override { return memory_.Pixels(id); }

  void Present(SurfaceId id, const Box& area) override { PresentAreas(id, {&area, 1}); }

  void PresentAreas(SurfaceId id, std::span<const Box> areas) override {
    auto it = shown_.find(id);
    if (it == shown_.end()) return;
    const PixelBuffer pixels = memory_.Pixels(id);
    for (auto& pane : it->second.panes) {
      pane->Damage(areas);
      pane->Update(pixels);
    }
    Flush();
    if (++it->second.presents == kPresentsBeforeLargePages) memory_.AskForLargePages(id);
  }

  bool PollEvent(Event& event) override {
    if (events_.empty()) Pump(0);
    if (events_.empty()) return false;
    event = std::move(events_.front());
    events_.pop_front();
    return true;
  }

  // The compositor's own traffic (frame callbacks, released buffers) ends no wait: only events
  // for the program, the wake file or the time do.
  void WaitEvent(int milliseconds) override {
    ShowPanes();
    const std::int64_t deadline = NowMicroseconds() + std::int64_t{milliseconds} * 1000;
    for (;;) {
      if (!events_.empty()) return;
      int wait = milliseconds;
      if (milliseconds >= 0) {
        const std::int64_t left = deadline - NowMicroseconds();
        if (left <= 0) return;
        wait = static_cast<int>((left + 999) / 1000);
      }
      if (seat_) {
        const int repeat = seat_->MillisecondsToRepeat(NowMicroseconds());
        if (repeat >= 0 && (wait < 0 || repeat < wait)) wait = repeat;
      }
      if (Pump(wait) || lost_) return;
    }
  }

  // Up to one refresh ahead, the wait is a sleep: what comes meanwhile (a frame callback, a
  // released buffer, input, the wake file) is read at the refresh, at most one refresh late, so
  // that the program wakes once a frame and not at each frame callback too. Further ahead, a wait
  // as any other.
  void WaitEventUntil(std::int64_t deadline) override {
    const std::int64_t left = deadline - NowMicroseconds();
    if (left > refreshMicroseconds_ || lost_) return Display::WaitEventUntil(deadline);
    ShowPanes();
    Flush();
    if (left <= 0 || !events_.empty()) return;
    const timespec wait{
        static_cast<std::time_t>(left / kMicrosecondsPerSecond),
        static_cast<long>(left % kMicrosecondsPerSecond * kNanosecondsPerMicrosecond)};
    nanosleep(&wait, nullptr);
  }

  void WakeWhenReadable(int descriptor) override { wakeDescriptor_ = descriptor; }
  int RefreshMicroseconds() const override { return refreshMicroseconds_; }
  std::int64_t NowMicroseconds() const override { return MonotonicMicroseconds() - clockStart_; }

  void SetCursorVisible(bool visible) override {
    if (seat_) seat_->SetCursorVisible(visible);
  }
  void CursorPosition(int& x, int& y) const override {
    x = y = 0;
    if (seat_) seat_->CursorPosition(x, y);
  }

  // A window of its own, modal: the other surfaces get none of the input meanwhile, and the rest
  // of their events after it. The end of the compositor or a termination signal closes it.
  BoxAnswer ShowMessageBox(std::string_view title, std::string_view text,
                           BoxButtons buttons) override {
    if (lost_ || !connection_->wmBase) return Display::ShowMessageBox(title, text, buttons);
    wayland::StopBox box(font_, text, buttons);
    SurfaceShape shape;
    shape.frame = {(desktop_.width - box.Width()) / 2, (desktop_.height - box.Height()) / 2,
                   box.Width(), box.Height()};
    shape.captioned = true;
    shape.title = title;
    const SurfaceId id = CreateSurface(shape);
    std::deque<Event> kept;
    std::optional<BoxAnswer> answer;
    while (!answer && !lost_ && !WakeFileReadable()) {
      if (box.Changed()) {
        box.Draw(memory_.Pixels(id));
        Present(id, {0, 0, box.Width(), box.Height()});
      }
      if (events_.empty()) WaitEvent(-1);
      while (!events_.empty() && !answer) {
        Event e = std::move(events_.front());
        events_.pop_front();
        if (e.surface == id)
          answer = box.Take(e);
        else if (!IsInput(e.type))
          kept.push_back(std::move(e));
      }
    }
    DestroySurface(id);
    events_.insert(events_.begin(), kept.begin(), kept.end());
    return answer.value_or(box.Cancel());
  }

  std::string ClipboardText() override {
    if (!clipboard_ || lost_) return {};
    return Utf8ToLatin1(clipboard_->Text());
  }

  void SetClipboardText(std::string_view latin1) override {
    if (!clipboard_ || lost_) return;
    clipboard_->SetText(Latin1ToUtf8(latin1), seat_->inputSerial);
    Flush();
  }

  FontRenderer& Font() override { return font_; }

 private:
  static std::int64_t MonotonicMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * kMicrosecondsPerSecond + t.tv_nsec / kNanosecondsPerMicrosecond;
  }

  static bool IsInput(EventType type) {
    switch (type) {
      case EventType::KeyDown:
      case EventType::KeyUp:
      case EventType::Text:
      case EventType::ButtonDown:
      case EventType::ButtonUp:
      case EventType::MouseMove:
      case EventType::Wheel: return true;
      default: return false;
    }
  }

  // Waiting, the program has presented all it had: a pane with nothing to show shows black.
  void ShowPanes() {
    for (auto& [id, s] : shown_)
      for (auto& pane : s.panes) pane->Show();
  }

  bool WakeFileReadable() const {
    pollfd file{wakeDescriptor_, POLLIN, 0};
    return wakeDescriptor_ >= 0 && poll(&file, 1, 0) > 0;
  }

  // A surface that covers the screen gets a pane on every output, each showing its part;
  // anything else is a window.
  void MakePanes(SurfaceId id, const SurfaceShape& shape) {
    const Box frame = shape.frame;
    std::vector<std::unique_ptr<Pane>>& panes = shown_[id].panes;
    if (!shape.captioned && Covers(frame, {0, 0, desktop_.width, desktop_.height})) {
      const Pane::Role role = overlays_ ? Pane::Role::Overlay : Pane::Role::FullScreen;
      for (const auto& o : connection_->outputs()) {
        if (!wayland::Shows(o)) continue;
        const Box part = wayland::Moved(o->box, -desktop_.x - frame.x, -desktop_.y - frame.y);
        panes.push_back(
            std::make_unique<Pane>(*connection_, id, role, part, o->output, shape.title, font_));
      }
    } else if (connection_->wmBase) {
      panes.push_back(std::make_unique<Pane>(*connection_, id, Pane::Role::Window,
                                             Box{0, 0, frame.width, frame.height}, nullptr,
                                             shape.title, font_));
    }
    for (auto& pane : panes) pane->ownerX = frame.x, pane->ownerY = frame.y;
    // The compositor answers a new role with its first configure.
    if (!lost_ && wl_display_roundtrip(connection_->display()) < 0) Lost();
  }

  void DropPanes(SurfaceId id) {
    auto it = shown_.find(id);
    if (it == shown_.end()) return;
    if (seat_)
      for (const auto& pane : it->second.panes) seat_->Forget(pane.get());
    shown_.erase(it);
  }

  void Lost() {
    if (lost_) return;
    lost_ = true;
    events_.push_back(Event{EventType::DisplayLost});
  }

  void Flush() {
    if (!lost_ && wl_display_flush(connection_->display()) < 0 && errno != EAGAIN) Lost();
  }

  // What the listeners learnt, as events and pictures.
  void AfterDispatch() {
    if (seat_) {
      seat_->Settle();
      seat_->Repeat(NowMicroseconds());
    }
    for (auto& [id, s] : shown_) {
      const PixelBuffer pixels = memory_.Pixels(id);
      for (auto& pane : s.panes) {
        if (pane->TakeCloseRequest() && !s.closeReported) {
          s.closeReported = true;
          events_.push_back(Event{EventType::CloseRequest, id});
        }
        pane->Update(pixels);
      }
    }
    Flush();
  }

  bool Dispatch() {
    if (seat_) seat_->now = NowMicroseconds();
    if (wl_display_dispatch_pending(connection_->display()) >= 0) return true;
    Lost();
    return false;
  }

  // Reads and handles what the compositor sent, waiting up to `milliseconds` (-1: no limit) for
  // it or for the wake file; true when the wake file is readable.
  bool Pump(int milliseconds) {
    pollfd files[2] = {{-1, POLLIN, 0}, {wakeDescriptor_, POLLIN, 0}};
    if (lost_) return wakeDescriptor_ >= 0 && poll(&files[1], 1, milliseconds) > 0;
    wl_display* d = connection_->display();
    while (wl_display_prepare_read(d) != 0)
      if (!Dispatch()) return false;
    AfterDispatch();
    if (lost_ || !events_.empty()) milliseconds = 0;
    files[0].fd = wl_display_get_fd(d);
    const int ready = poll(files, wakeDescriptor_ >= 0 ? 2 : 1, milliseconds);
    if (ready > 0 && files[0].revents) {
      if (wl_display_read_events(d) < 0) {
        Lost();
        return false;
      }
    } else {
      wl_display_cancel_read(d);
    }
    if (Dispatch()) AfterDispatch();
    return ready > 0 && (files[1].revents & POLLIN);
  }

  std::unique_ptr<wayland::Connection> connection_;
  const Box desktop_;    // the box around every output, as at the start
  const bool overlays_;  // the saver's panes are the layer shell's, not full-screen windows
  const int refreshMicroseconds_;
  const std::int64_t clockStart_;
  std::deque<Event> events_;
  std::unique_ptr<wayland::Seat> seat_;
  std::unique_ptr<wayland::Clipboard> clipboard_;
  MemorySurfaces memory_;
  std::map<SurfaceId, Panes> shown_;
  int wakeDescriptor_ = -1;
  bool lost_ = false;
  fonts::SystemFont font_;
};

}  // namespace

std::unique_ptr<Display> OpenWaylandDisplay(const OpenRequest& request, std::string& error) {
  const bool fullScreen = request.options == kFullScreenOption;
  if (!request.options.empty() && !fullScreen) {
    error = "the display backend \"wayland\" knows no option \"" + request.options +
            "\" (it knows " + std::string(kFullScreenOption) + ")";
    return nullptr;
  }
  std::unique_ptr<wayland::Connection> connection = wayland::Connection::Open(error);
  if (!connection) return nullptr;
  if (fullScreen && !connection->wmBase) {
    error = "the Wayland compositor offers no full-screen windows";
    return nullptr;
  }
  // A write to a compositor that went away is the connection's loss, not the signal's end.
  std::signal(SIGPIPE, SIG_IGN);
  Box desktop;
  int refresh = 0;
  for (const auto& o : connection->outputs()) {
    if (!wayland::Shows(o)) continue;
    desktop = wayland::Joined(desktop, o->box);
    refresh = std::max(refresh, o->refreshMillihertz);
  }
  return std::make_unique<WaylandDisplay>(std::move(connection), desktop,
                                          refresh > 0 ? refresh : kAssumedRefreshMillihertz,
                                          !fullScreen);
}

}  // namespace kelvo::display
