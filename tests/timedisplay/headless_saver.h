// The saver as the program makes it, on a headless screen of a chosen size, for runs that go
// through many screens and settings one after another. Free of any test framework, so that the
// fuzz target uses it too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/headless/headless_display.h"
#include "platform/gdi/test_hooks.h"
#include "platform/win/system.h"
#include "shell/dot_time_app.h"
#include "timedisplay/dot_time_window.h"
#include "timedisplay/int16_math.h"
#include "timedisplay/projection.h"
#include "timedisplay/readout_area.h"

namespace kelvo::gdi::test {
inline std::ostream& operator<<(std::ostream& os, const LiveCounts& c) {
  return os << c.memoryContexts << " memory contexts, " << c.surfaceContexts << " window contexts, "
            << c.bitmaps << " bitmaps, " << c.brushes << " brushes, " << c.pens << " pens";
}
}  // namespace kelvo::gdi::test

// The screens the saver is made for run from 1 x 1 to these.
constexpr int kLargestScreenWidth = 7680;
constexpr int kLargestScreenHeight = 4320;

struct TFrameSettings {
  std::int16_t MoveSpeed;
  std::int16_t Angle;
  std::int16_t RotateSpeed;
};

inline std::ostream& operator<<(std::ostream& os, const TFrameSettings& s) {
  return os << "MoveSpeed " << s.MoveSpeed << ", Angle " << s.Angle << ", RotateSpeed "
            << s.RotateSpeed;
}

// The members a frame may change only in the ways it is meant to.
struct TSaverState {
  std::int16_t ScreenWidth, ScreenHeight, RotateSpeed, Angle, XPos, MoveSpeed;

  static TSaverState Of(const TDotTimeWindow& w) {
    return {w.ScreenWidth, w.ScreenHeight, w.RotateSpeed, w.Angle, w.XPos, w.MoveSpeed};
  }
  bool operator==(const TSaverState&) const = default;
};

// What a drawn frame broke, or nothing: the screen size, RotateSpeed, Angle and the size of
// MoveSpeed stay, XPos moves by the old MoveSpeed with 16-bit wrap, and MoveSpeed at most turns.
inline std::string BrokenByFrame(const TSaverState& was, const TSaverState& is) {
  std::ostringstream broken;
  if (is.ScreenWidth != was.ScreenWidth || is.ScreenHeight != was.ScreenHeight)
    broken << "screen " << was.ScreenWidth << " x " << was.ScreenHeight << " became "
           << is.ScreenWidth << " x " << is.ScreenHeight << "; ";
  if (is.RotateSpeed != was.RotateSpeed) broken << "RotateSpeed became " << is.RotateSpeed << "; ";
  if (is.Angle != was.Angle) broken << "Angle became " << is.Angle << "; ";
  if (is.MoveSpeed != was.MoveSpeed && is.MoveSpeed != dottime::Neg(was.MoveSpeed))
    broken << "MoveSpeed " << was.MoveSpeed << " became " << is.MoveSpeed << "; ";
  if (is.XPos != dottime::Add(was.XPos, was.MoveSpeed))
    broken << "XPos " << was.XPos << " moved to " << is.XPos << "; ";
  return broken.str();
}

// The band that the latest frame copied, as the screen clips it, or nothing when none of it
// lies on the screen (a wrapped band can have no width or height at all).
inline std::optional<kelvo::display::Box> BandOnScreen(const TDotTimeWindow& w, int screenWidth,
                                                       int screenHeight) {
  const dottime::TBand band = dottime::CopiedBand(
      w.XPos, w.MoveSpeed, w.ScreenHeight, dottime::HeightBase(dottime::TiltFactor(w.Angle)));
  const int left = std::max<int>(band.x, 0);
  const int top = std::max<int>(band.y, 0);
  const int right = std::min(band.x + band.width, screenWidth);
  const int bottom = std::min(band.y + band.height, screenHeight);
  if (left >= right || top >= bottom) return std::nullopt;
  return kelvo::display::Box{left, top, right - left, bottom - top};
}

// What a frame presented wrongly, or nothing: every area presented lies inside the band it
// copied (nothing is presented without one), and the screen then shows all of the band as the
// surface holds it, so that no changed pixel went unpresented.
inline std::string WrongPresent(const std::optional<kelvo::display::Box>& band,
                                kelvo::display::HeadlessDisplay& screen) {
  std::ostringstream wrong;
  for (const kelvo::display::Box& b : screen.Presented()) {
    const bool inside = band && b.x >= band->x && b.y >= band->y &&
                        b.x + b.width <= band->x + band->width &&
                        b.y + b.height <= band->y + band->height;
    if (!inside)
      wrong << "presented " << b.width << " x " << b.height << " from (" << b.x << ", " << b.y
            << ") ";
  }
  if (band) {
    const kelvo::display::PixelBuffer drawn = screen.Pixels(1);
    const kelvo::display::PixelBuffer shown = screen.Shown(1);
    int unshown = 0;
    for (int y = band->y; y < band->y + band->height; ++y)
      for (int x = band->x; x < band->x + band->width; ++x)
        unshown += drawn.pixels[y * drawn.stride + x] != shown.pixels[y * shown.stride + x];
    if (unshown) wrong << unshown << " pixels of the band not shown ";
  }
  if (!wrong.str().empty() && band)
    wrong << "for the band " << band->width << " x " << band->height << " from (" << band->x << ", "
          << band->y << ")";
  return wrong.str();
}

inline std::string WrongPresent(const TDotTimeWindow& w, kelvo::display::HeadlessDisplay& screen) {
  return WrongPresent(BandOnScreen(w, screen.ScreenWidth(), screen.ScreenHeight()), screen);
}

class HeadlessSaver {
 public:
  HeadlessSaver(int width, int height) : screen(width, height) {
    kelvo::win::StartSystem(screen);
    instance = LoadModule(&ProgramModule);
  }
  ~HeadlessSaver() {
    app.reset();
    kelvo::win::StopSystem();
  }
  HeadlessSaver(const HeadlessSaver&) = delete;
  HeadlessSaver& operator=(const HeadlessSaver&) = delete;

  // The program's application in saver mode, made as WinMain makes it, its window holding
  // `settings` in place of the stored ones; Run or InitInstance is the caller's.
  template <class App = TDotTimeApp>
  App& Prepare(const TFrameSettings& settings) {
    auto made =
        std::make_unique<App>(dottime::kSaverWindowName, instance, nullptr, "", SW_SHOWNORMAL);
    App& prepared = *made;
    app = std::move(made);
    if (TDotTimeWindow* w = Window()) {
      w->MoveSpeed = settings.MoveSpeed;
      w->Angle = settings.Angle;
      w->RotateSpeed = settings.RotateSpeed;
    }
    return prepared;
  }

  // Prepared, created and shown, as Run leaves it before its loop; null when the window could
  // not be had.
  TDotTimeWindow* Show(const TFrameSettings& settings) {
    Prepare(settings).InitInstance();
    Pump();
    return Window();
  }

  TDotTimeWindow* Window() const {
    return app ? static_cast<TDotTimeWindow*>(app->MainWindow) : nullptr;
  }

  // One idle pass, then the messages up to the next, in which the window system presents.
  void Frame() {
    Window()->AnimateFrame();
    Pump();
  }

  kelvo::display::HeadlessDisplay screen;
  HINSTANCE instance = nullptr;
  std::unique_ptr<TScreenSaverApp> app;

 private:
  static void Pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
};
