// The saver's whole frame (AnimateFrame on a headless screen, defaults 3, 40, 5, at 12:34:56,
// after a round trip of the readout across the screen), with a warm cache, with a cold one, and after a refresh's sleep as the running saver draws it,
// and with its present, counting the pixels presented,
// also for a still clock (MoveSpeed 0, RotateSpeed 0), whose frames within a second change nothing;
// against the floor: the least memory work of such a frame, written as plain loops (erase the
// previous frame's dots, draw the new ones, copy what changed of each row). The frame's counters
// show what a run left behind; each benchmark's `instructions`, those of one run of its work.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/instruction_counter.h"
#include "platform/crt/crt.h"
#include "platform/crt/test_hooks.h"
#include "platform/display/headless/headless_display.h"
#include "platform/display/pixel_memory.h"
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

// Times `work` alone, prepared for by `before`; then counts the instructions of further runs,
// apart, so that the counter's switching costs the timed runs nothing.
template <class Work>
void TimeEach(benchmark::State& state, std::int64_t before, Work work) {
  for (auto _ : state) {
    Prepare(before);
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  constexpr int kCountedRuns = 100;
  const InstructionCounter instructions;
  instructions.Start();
  for (int i = 0; i < kCountedRuns; ++i) work();
  instructions.Stop();
  if (const std::optional<std::uint64_t> count = instructions.Count())
    state.counters["instructions"] = static_cast<double>(*count) / kCountedRuns;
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
    // The readout there and back across the screen and a whole turn, each frame presented:
    // every page the frames touch has had its first fault, as in the running saver.
    const auto frames = 2 * state.range(0) / 3 + 72;
    for (std::int64_t i = 0; i < frames; ++i) {
      window_->AnimateFrame();
      Yield();
    }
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

// A frame of the defaults as pixels: where each dot lands, and per row the columns it drew on.
struct FrameDots {
  std::vector<std::ptrdiff_t> lit;   // top-left corner of each lit cell's 8 x 8 sprite
  std::vector<std::ptrdiff_t> dark;  // each dark cell's pixel
  std::vector<int> left, right;      // per row, [left, right) of what the frame drew; empty: none
};

FrameDots DotsOf(int width, int height, int xPos, double turnAngle) {
  using namespace dottime;
  TDotGrid grid{};
  WriteTimeToGrid(grid, 12, 34, 56);
  const TTurn turn = TurnOf(turnAngle);
  FrameDots dots;
  dots.left.assign(static_cast<std::size_t>(height), width);
  dots.right.assign(static_cast<std::size_t>(height), 0);
  const auto drew = [&](int x, int y, int size) {
    for (int row = y; row < y + size; ++row) {
      dots.left[static_cast<std::size_t>(row)] =
          std::min(dots.left[static_cast<std::size_t>(row)], x);
      dots.right[static_cast<std::size_t>(row)] =
          std::max(dots.right[static_cast<std::size_t>(row)], x + size);
    }
  };
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      const TOffset o = Project(row, column, turn, TiltFactor(40));
      const int x = xPos + o.u;
      const int y = height / 2 + o.w;
      if (grid[static_cast<std::size_t>(row * kGridColumns + column)]) {
        dots.lit.push_back(std::ptrdiff_t{y - kSpriteOffset} * width + (x - kSpriteOffset));
        drew(x - kSpriteOffset, y - kSpriteOffset, kSpriteSize);
      } else {
        dots.dark.push_back(std::ptrdiff_t{y} * width + x);
        drew(x, y, 1);
      }
    }
  return dots;
}

// The rows a frame copies to the screen after `was`: in each, from the first to the last pixel
// either frame drew on.
struct RowCopy {
  std::ptrdiff_t at;
  std::size_t count;
};

std::vector<RowCopy> CopiesOf(const FrameDots& was, const FrameDots& is, int width) {
  std::vector<RowCopy> copies;
  for (std::size_t y = 0; y < was.left.size(); ++y) {
    const int left = std::min(was.left[y], is.left[y]);
    const int right = std::max(was.right[y], is.right[y]);
    if (left < right)
      copies.push_back(
          {static_cast<std::ptrdiff_t>(y) * width + left, static_cast<std::size_t>(right - left)});
  }
  return copies;
}

// The least memory work of a frame: the previous frame's dots made black, the new ones drawn
// (an 8 x 8 sprite ORed for each of 106 lit cells, one pixel for each dark one), and each row
// that either frame drew on copied to the screen from its first to its last such pixel. The
// frames are those of a whole turn at the default speed, so that they cover the rows the running
// saver's frames do; both buffers are on large pages from the start, as the saver's are once
// the kernel has merged them.
void BM_FrameFloor(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  const kelvo::display::PixelMemory offscreen = kelvo::display::AllocatePixels(pixels);
  const kelvo::display::PixelMemory onscreen = kelvo::display::AllocatePixels(pixels);
  kelvo::display::AskForLargePages(offscreen);
  kelvo::display::AskForLargePages(onscreen);
  std::uint32_t sprite[8 * 8];
  std::fill(std::begin(sprite), std::end(sprite), 0xFFFF64u);
  std::vector<FrameDots> turn;
  for (double angle = 0.0; angle < 2 * dottime::kPi; angle = dottime::NextTurnAngle(angle, 5))
    turn.push_back(DotsOf(width, height, width / 2, angle));
  std::vector<std::vector<RowCopy>> copies;
  for (std::size_t i = 0; i < turn.size(); ++i)
    copies.push_back(CopiesOf(turn[i], turn[(i + 1) % turn.size()], width));
  std::size_t previous = 0;
  TimeEach(state, state.range(2), [&] {
    const FrameDots& was = turn[previous];
    const std::size_t next = (previous + 1) % turn.size();
    const FrameDots& is = turn[next];
    for (std::ptrdiff_t at : was.lit)
      for (int y = 0; y < 8; ++y) std::fill_n(&offscreen[at + y * width], 8, 0u);
    for (std::ptrdiff_t at : was.dark) offscreen[at] = 0;
    for (std::ptrdiff_t at : is.lit)
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) offscreen[at + y * width + x] |= sprite[y * 8 + x];
    for (std::ptrdiff_t at : is.dark) offscreen[at] = 0x505050u;
    for (const RowCopy& row : copies[previous])
      std::memcpy(&onscreen[row.at], &offscreen[row.at], row.count * sizeof(std::uint32_t));
    benchmark::ClobberMemory();
    previous = next;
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
