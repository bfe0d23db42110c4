// The saver's window made as the program makes it, on a headless screen of a chosen size, with
// its settings in a profile folder of the test's own and the clock stopped at 12:34:56.
#pragma once

#include <memory>

#include <owl/applicat.h>

#include "platform/crt/crt.h"
#include "platform/crt/test_hooks.h"
#include "platform/gdi/test_hooks.h"
#include "settings/settings_store.h"
#include "tests/profile/profile_sandbox.h"
#include "tests/support/headless_system.h"
#include "tests/timedisplay/headless_saver.h"
#include "timedisplay/dot_time_window.h"
#include "timedisplay/projection.h"
#include "timedisplay/readout_area.h"

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kDarkGrey = 0x505050;
constexpr std::uint32_t kSpriteYellow = 0xFFFF64;
constexpr std::uint32_t kSpriteGrey = 0xC8C8C8;
constexpr std::time_t kTwelveThirtyFourFiftySix = 12 * 3600 + 34 * 60 + 56;

// An application whose main window is the time display, as the saver's application makes it.
class TTimeDisplayApp : public TApplication {
 public:
  using TApplication::TApplication;
  void InitMainWindow() override {
    MainWindow = new (std::nothrow) TDotTimeWindow(nullptr, dottime::kSaverWindowName);
  }
};

class TimeDisplay : public HeadlessSystem {
 protected:
  explicit TimeDisplay(int width = 640, int height = 480)
      : HeadlessSystem(width, height), instance(LoadModule(&ProgramModule)) {
    kelvo::crt::test::FixClock(kTwelveThirtyFourFiftySix, 12, 34, 56);
  }
  ~TimeDisplay() override {
    app.reset();
    kelvo::crt::test::UseSystemClock();
  }

  // What the window reads when it is built.
  static void Store(const char* moveSpeed, const char* angle, const char* rotateSpeed) {
    dottime::WriteSettingsTexts({moveSpeed, angle, rotateSpeed});
  }

  // The application in saver mode with its window shown, as Run leaves it before its loop.
  TDotTimeWindow& Start() {
    app = std::make_unique<TTimeDisplayApp>(dottime::kSaverWindowName, instance, nullptr, "",
                                            SW_SHOWNORMAL);
    app->InitInstance();
    window = static_cast<TDotTimeWindow*>(app->MainWindow);
    Yield();
    screen.ForgetPresented();
    return *window;
  }

  // One idle pass, then the yield at which the window system presents what was drawn.
  void Frame() {
    window->AnimateFrame();
    Yield();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  std::uint32_t Pixel(int x, int y) {
    const kelvo::display::PixelBuffer b = screen.Pixels(1);
    return b.pixels[y * b.stride + x] & 0xFFFFFF;
  }

  // The band that the latest frame copied, as the screen clips it.
  kelvo::display::Box LatestBand() const {
    const dottime::TBand band =
        dottime::CopiedBand(window->XPos, window->MoveSpeed, window->ScreenHeight,
                            dottime::HeightBase(dottime::TiltFactor(window->Angle)));
    const int left = std::max<int>(band.x, 0);
    const int top = std::max<int>(band.y, 0);
    const int right = std::min<int>(band.x + band.width, screen.ScreenWidth());
    const int bottom = std::min<int>(band.y + band.height, screen.ScreenHeight());
    return {left, top, right - left, bottom - top};
  }

  // What the presents since the last ForgetPresented did wrong for a frame that copied `band`.
  std::string WrongShow(const kelvo::display::Box& band) { return WrongPresent(band, screen); }

  // Pixels that are not black outside `box`.
  int LitOutside(const kelvo::display::Box& box) {
    int lit = 0;
    for (int y = 0; y < screen.ScreenHeight(); ++y)
      for (int x = 0; x < screen.ScreenWidth(); ++x) {
        const bool inside =
            x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
        if (!inside && Pixel(x, y) != kBlack) ++lit;
      }
    return lit;
  }

  kelvo::testing::ProfileSandbox profile;
  HINSTANCE instance;
  std::unique_ptr<TTimeDisplayApp> app;
  TDotTimeWindow* window = nullptr;

 private:
  static void Yield() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
};

namespace kelvo::display {
inline bool operator==(const Box& a, const Box& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << b.width << " x " << b.height << " from (" << b.x << ", " << b.y << ")";
}
}  // namespace kelvo::display
