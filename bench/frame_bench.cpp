// The saver's whole frame (AnimateFrame on a headless screen, defaults 3, 40, 5, at 12:34:56),
// with a warm cache, with a cold one, and after a refresh's sleep as the running saver draws it,
// and with its present, counting the pixels presented,
// also for a still clock (MoveSpeed 0, RotateSpeed 0), whose frames within a second change nothing;
// against the floor: the least memory work of such a frame, written as plain loops (erase the
// previous frame's dots, draw the new ones, copy the box that changed). The frame's counters
// show what a run left behind.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/crt/crt.h"
#include "platform/crt/test_hooks.h"
#include "platform/display/headless/headless_display.h"
#include "platform/gdi/test_hooks.h"
#include "platform/win/system.h"
#include "settings/settings_store.h"
#include "shell/dot_time_app.h"
#include "tests/support/resident_memory.h"
#include "timedisplay/dot_grid.h"
#include "timedisplay/dot_time_window.h"
#include "timedisplay/frame_constants.h"
#include "timedisplay/readout_area.h"

namespace {

// A profile folder of the benchmarks' own, for the settings they write; removed at exit.
class BenchProfile {
 public:
  BenchProfile() {
    std::string path = (std::filesystem::temp_directory_path() / "kelvo-bench-XXXXXX").string();
    if (mkdtemp(path.data())) folder_ = path;
    setenv("XDG_CONFIG_HOME", folder_.empty() ? "/nonexistent" : folder_.c_str(), 1);
  }
  ~BenchProfile() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::string folder_;
};

void UseBenchProfile() { static BenchProfile profile; }

int LiveObjects() {
  const kelvo::gdi::test::LiveCounts live = kelvo::gdi::test::Live();
  return live.memoryContexts + live.surfaceContexts + live.bitmaps + live.brushes + live.pens;
}

// Evicts the caches: a pass over more memory than they hold.
void EvictCaches() {
  static std::vector<std::uint64_t> sweep(std::size_t{64} << 17);  // 64 MiB
  for (std::size_t i = 0; i < sweep.size(); i += 8) sweep[i] += 1;
  benchmark::DoNotOptimize(sweep.data());
  benchmark::ClobberMemory();
}

// Before each run of the work: nothing, the caches evicted, or a sleep of one refresh at 60 Hz,
// after which the processor comes back to the work as it does to each frame of the saver.
enum Before : std::int64_t { kNothing, kEviction, kSleep };

void Prepare(std::int64_t before) {
  if (before == kEviction) EvictCaches();
  if (before == kSleep) std::this_thread::sleep_for(std::chrono::microseconds(16667));
}

// Times `work` alone, prepared for by `before`.
template <class Work>
void TimeEach(benchmark::State& state, std::int64_t before, Work work) {
  for (auto _ : state) {
    Prepare(before);
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

// MoveSpeed, Angle and RotateSpeed as the profile holds them.
constexpr dottime::TSettingTexts kDefaultSettings{"3", "40", "5"};
constexpr dottime::TSettingTexts kStillClock{"0", "40", "0"};

// The saver as the program runs it, on a headless screen of the benchmark's size.
class SaverOnScreen {
 public:
  explicit SaverOnScreen(const benchmark::State& state,
                         const dottime::TSettingTexts& settings = kDefaultSettings)
      : screen_(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))) {
    UseBenchProfile();
    dottime::WriteSettingsTexts(settings);
    kelvo::crt::test::FixClock(12 * 3600 + 34 * 60 + 56, 12, 34, 56);
    kelvo::win::StartSystem(screen_);
    app_ = std::make_unique<TDotTimeApp>(dottime::kSaverWindowName, LoadModule(&ProgramModule),
                                         nullptr, "", SW_SHOWNORMAL);
    app_->InitInstance();
    window_ = static_cast<TDotTimeWindow*>(app_->SaverWindow);
    Yield();
    window_->AnimateFrame();
    Yield();
  }
  ~SaverOnScreen() {
    app_.reset();
    kelvo::win::StopSystem();
    kelvo::crt::test::UseSystemClock();
  }

  TDotTimeWindow& Window() { return *window_; }
  kelvo::display::HeadlessDisplay& Screen() { return screen_; }
  // The yield at which the window system presents what the frame changed.
  static void Yield() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }

 private:
  kelvo::display::HeadlessDisplay screen_;
  std::unique_ptr<TDotTimeApp> app_;
  TDotTimeWindow* window_ = nullptr;
};

void BM_AnimateFrame(benchmark::State& state) {
  SaverOnScreen saver(state);
  const long residentBefore = ResidentKilobytes();
  const int liveBefore = LiveObjects();
  const std::size_t bitmapsBefore = kelvo::gdi::test::BitmapAllocations();
  TimeEach(state, state.range(2), [&] { saver.Window().AnimateFrame(); });
  state.counters["rss_growth_kB"] = static_cast<double>(ResidentKilobytes() - residentBefore);
  state.counters["live_object_growth"] = LiveObjects() - liveBefore;
  state.counters["bitmap_allocations"] =
      static_cast<double>(kelvo::gdi::test::BitmapAllocations() - bitmapsBefore);
}

// The frame and its present: the pixels presented per frame, and the process's resident memory.
void BM_AnimateFrameAndPresent(benchmark::State& state) {
  SaverOnScreen saver(state, state.range(2) ? kStillClock : kDefaultSettings);
  const std::int64_t presentedBefore = saver.Screen().PresentedPixels();
  TimeEach(state, kNothing, [&] {
    saver.Window().AnimateFrame();
    SaverOnScreen::Yield();
  });
  state.counters["presented_pixels"] =
      benchmark::Counter(static_cast<double>(saver.Screen().PresentedPixels() - presentedBefore),
                         benchmark::Counter::kAvgIterations);
  state.counters["rss_kB"] = static_cast<double>(ResidentKilobytes());
}

// Two frames of the defaults one after the other, as pixels: where each dot of each lands.
struct FrameDots {
  std::vector<std::ptrdiff_t> lit;               // top-left corner of each lit cell's 8 x 8 sprite
  std::vector<std::ptrdiff_t> dark;              // each dark cell's pixel
  std::ptrdiff_t first = PTRDIFF_MAX, last = 0;  // rows the frame drew on, as pixel offsets
};

FrameDots DotsOf(int width, int height, int xPos, int frame) {
  using namespace dottime;
  TDotGrid grid{};
  WriteTimeToGrid(grid, 12, 34, 56);
  double turnAngle = 0.0;
  for (int i = 0; i < frame; ++i) turnAngle = NextTurnAngle(turnAngle, 5);
  const TTurn turn = TurnOf(turnAngle);
  FrameDots dots;
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      const TOffset o = Project(row, column, turn, TiltFactor(40));
      const int x = xPos + o.u;
      const int y = height / 2 + o.w;
      const bool lit = grid[static_cast<std::size_t>(row * kGridColumns + column)] != 0;
      const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(lit ? y - kSpriteOffset : y) * width +
                                (lit ? x - kSpriteOffset : x);
      (lit ? dots.lit : dots.dark).push_back(at);
      dots.first = std::min(dots.first, static_cast<std::ptrdiff_t>(y - kSpriteOffset) * width);
      dots.last = std::max(dots.last, static_cast<std::ptrdiff_t>(y + kSpriteOffset) * width);
    }
  return dots;
}

// The least memory work of a frame: the previous frame's dots made black, the new ones drawn
// (an 8 x 8 sprite ORed for each of 106 lit cells, one pixel for each dark one), and the rows
// between the two frames' dots copied to the screen, each row over the readout's width.
void BM_FrameFloor(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  std::vector<std::uint32_t> offscreen(static_cast<std::size_t>(width) * height);
  std::vector<std::uint32_t> onscreen(offscreen.size());
  std::uint32_t sprite[8 * 8];
  std::fill(std::begin(sprite), std::end(sprite), 0xFFFF64u);
  const FrameDots frames[2] = {DotsOf(width, height, 323, 1), DotsOf(width, height, 326, 2)};
  int previous = 0;
  TimeEach(state, state.range(2), [&] {
    const FrameDots& was = frames[previous];
    const FrameDots& is = frames[1 - previous];
    for (std::ptrdiff_t at : was.lit)
      for (int y = 0; y < 8; ++y) std::fill_n(&offscreen[at + y * width], 8, 0u);
    for (std::ptrdiff_t at : was.dark) offscreen[at] = 0;
    for (std::ptrdiff_t at : is.lit)
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) offscreen[at + y * width + x] |= sprite[y * 8 + x];
    for (std::ptrdiff_t at : is.dark) offscreen[at] = 0x505050u;
    const std::ptrdiff_t left = 323 - 210;
    for (std::ptrdiff_t row = std::min(was.first, is.first); row <= std::max(was.last, is.last);
         row += width)
      std::memcpy(&onscreen[row + left], &offscreen[row + left], 428 * sizeof(std::uint32_t));
    benchmark::ClobberMemory();
    previous = 1 - previous;
  });
}

// Arguments: width, height, what comes before each frame (Before). An eviction or a sleep costs
// time of its own: a fixed count.
BENCHMARK(BM_AnimateFrame)
    ->Args({640, 480, kNothing})
    ->Args({1920, 1080, kNothing})
    ->UseManualTime();
BENCHMARK(BM_AnimateFrame)
    ->Args({1920, 1080, kEviction})
    ->Args({1920, 1080, kSleep})
    ->Iterations(300)
    ->UseManualTime();
BENCHMARK(BM_FrameFloor)->Args({640, 480, kNothing})->Args({1920, 1080, kNothing})->UseManualTime();
BENCHMARK(BM_FrameFloor)
    ->Args({1920, 1080, kEviction})
    ->Args({1920, 1080, kSleep})
    ->Iterations(300)
    ->UseManualTime();
// Arguments: width, height, still clock.
BENCHMARK(BM_AnimateFrameAndPresent)
    ->Args({1920, 1080, 0})
    ->Args({3840, 2160, 0})
    ->Args({1920, 1080, 1})
    ->UseManualTime();
// Long enough to show any growth of memory or of drawing objects.
BENCHMARK(BM_AnimateFrame)
    ->Name("BM_AnimateFrame100k")
    ->Args({1920, 1080, kNothing})
    ->Iterations(100000)
    ->UseManualTime();

}  // namespace
