// The saver's whole frame (AnimateFrame on a headless screen, defaults 3, 40, 5, at 12:34:56),
// against the bare memory work of such a frame written as plain loops: clearing the rectangle,
// ORing 400 sprites and copying the band. The frame's counters show what a run left behind.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/crt/crt.h"
#include "platform/display/headless/headless_display.h"
#include "platform/gdi/gdi_test_hooks.h"
#include "platform/win/system.h"
#include "shell/dot_time_app.h"
#include "timedisplay/dot_time_window.h"
#include "timedisplay/frame_constants.h"
#include "timedisplay/readout_area.h"
#include "tests/support/resident_memory.h"

namespace {

// A profile folder with no CONTROL.INI, so that the window reads its defaults; removed at exit.
class EmptyProfile {
 public:
  EmptyProfile() {
    std::string path = (std::filesystem::temp_directory_path() / "kelvo-bench-XXXXXX").string();
    if (mkdtemp(path.data())) folder_ = path;
    setenv("XDG_CONFIG_HOME", folder_.empty() ? "/nonexistent" : folder_.c_str(), 1);
  }
  ~EmptyProfile() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::string folder_;
};

void UseEmptyProfile() { static EmptyProfile profile; }

int LiveObjects() {
  const gdi::test::LiveCounts live = gdi::test::Live();
  return live.memoryContexts + live.surfaceContexts + live.bitmaps + live.brushes + live.pens;
}

void BM_AnimateFrame(benchmark::State& state) {
  UseEmptyProfile();
  crt::FixClock(12 * 3600 + 34 * 60 + 56, 12, 34, 56);
  display::HeadlessDisplay screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  kelvo::win::StartSystem(screen);
  {
    TDotTimeApp app(dottime::kSaverWindowName, LoadModule(&ProgramModule), nullptr, "", SW_SHOWNORMAL);
    app.InitInstance();
    TDotTimeWindow* window = static_cast<TDotTimeWindow*>(app.SaverWindow);
    window->AnimateFrame();
    const long residentBefore = ResidentKilobytes();
    const int liveBefore = LiveObjects();
    const std::size_t bitmapsBefore = gdi::test::BitmapAllocations();
    for (auto _ : state) window->AnimateFrame();
    state.counters["rss_growth_kB"] = static_cast<double>(ResidentKilobytes() - residentBefore);
    state.counters["live_object_growth"] = LiveObjects() - liveBefore;
    state.counters["bitmap_allocations"] = static_cast<double>(gdi::test::BitmapAllocations() - bitmapsBefore);
  }
  kelvo::win::StopSystem();
  crt::UseSystemClock();
}

// The first frame of the defaults: the readout around (323, height / 2), turned by 5 degrees.
void BM_FrameFloor(benchmark::State& state) {
  using namespace dottime;
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  std::vector<std::uint32_t> offscreen(static_cast<std::size_t>(width) * height);
  std::vector<std::uint32_t> onscreen(offscreen.size());
  const Int16 b = HeightBase(TiltFactor(40));
  const TEdges clear = ClearingEdges(320, 3, static_cast<Int16>(height), b);
  const TBand band = CopiedBand(323, 3, static_cast<Int16>(height), b);
  const TTurn turn = TurnOf(NextTurnAngle(0.0, 5));
  std::vector<std::uint32_t*> sprites;
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 40; ++column) {
      const TOffset o = Project(row, column, turn, TiltFactor(40));
      sprites.push_back(&offscreen[static_cast<std::size_t>((height / 2 + o.w - kSpriteOffset) * width +
                                                            323 + o.u - kSpriteOffset)]);
    }
  const auto at = [&](std::vector<std::uint32_t>& pixels, int x, int y) {
    return pixels.data() + static_cast<std::ptrdiff_t>(y) * width + x;
  };
  const int clearTop = std::max<int>(clear.top, 0);
  const int clearBottom = std::min<int>(clear.bottom, height);
  const int clearLeft = std::max<int>(clear.left, 0);
  const int clearRight = std::min<int>(clear.right, width);
  for (auto _ : state) {
    for (int y = clearTop; y < clearBottom; ++y)
      std::fill(at(offscreen, clearLeft, y), at(offscreen, clearRight, y), 0u);
    for (std::uint32_t* sprite : sprites)
      for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) sprite[y * width + x] |= offscreen[static_cast<std::size_t>(y * width + x)];
    for (int y = band.y; y < band.y + band.height; ++y)
      std::memcpy(at(onscreen, band.x, y), at(offscreen, band.x, y),
                  sizeof(std::uint32_t) * static_cast<std::size_t>(band.width));
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_AnimateFrame)->Args({640, 480})->Args({1920, 1080});
BENCHMARK(BM_FrameFloor)->Args({640, 480})->Args({1920, 1080});
// Long enough to show any growth of memory or of drawing objects.
BENCHMARK(BM_AnimateFrame)->Name("BM_AnimateFrame100k")->Args({1920, 1080})->Iterations(100000);

}  // namespace
