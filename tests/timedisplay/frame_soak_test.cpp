// Long runs of the saver: a million frames through the program's own message loop with random
// settings on small screens, each run ended by a key press as a user ends it; and a hundred
// thousand frames on one window that must leave no drawing object, window or memory behind.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/profile/profile_sandbox.h"
#include "tests/support/resident_memory.h"
#include "tests/timedisplay/case_report.h"
#include "tests/timedisplay/random_saver_cases.h"

namespace {

// Small screens keep a frame cheap; the sanitizer build, several times slower, runs half.
constexpr int kSoakRuns = 500;
#ifdef KELVO_UNDER_ASAN
constexpr int kFramesPerRun = 1000;
#else
constexpr int kFramesPerRun = 2000;
#endif
constexpr int kSoakScreenWidth = 640;
constexpr int kSoakScreenHeight = 480;
constexpr int kFramesPerSecond = 200;  // of the stopped clock, moved on by the run itself

// The program's application, whose idle hook watches each frame it draws and, after the last
// one, has the user press a key; a broken frame ends the run early.
class TWatchedSaverApp : public TDotTimeApp {
 public:
  using TDotTimeApp::TDotTimeApp;

  void Watch(kelvo::display::HeadlessDisplay& screen, std::time_t start, int frames) {
    Screen = &screen;
    Start = start;
    Limit = frames;
  }

  void IdleAction() override {
    if (Drawn == Limit) return TDotTimeApp::IdleAction();
    const std::time_t now = Start + Drawn / kFramesPerSecond;
    kelvo::crt::test::FixClock(now, static_cast<int>(now / 3600 % 24),
                               static_cast<int>(now / 60 % 60), static_cast<int>(now % 60));
    const auto& window = static_cast<const TDotTimeWindow&>(*SaverWindow);
    const TSaverState was = TSaverState::Of(window);
    TDotTimeApp::IdleAction();
    ++Drawn;
    Broken = BrokenByFrame(was, TSaverState::Of(window));
    if (window.TimeValue != now) Broken += "TimeValue is not the clock's; ";
    if (!Broken.empty()) Limit = Drawn;
    if (Drawn == Limit) {
      kelvo::display::Event key{kelvo::display::EventType::KeyDown, 1};
      key.virtualKey = VK_SPACE;
      Screen->PushEvent(key);
    }
  }

  int Drawn = 0;
  std::string Broken;

 private:
  kelvo::display::HeadlessDisplay* Screen = nullptr;
  std::time_t Start = 0;
  int Limit = 0;
};

TEST(FrameSoak, AMillionFramesChangeOnlyWhatTheyShouldAndEveryRunEndsCleanly) {
  const std::uint64_t seed = CaseSeed();
  RandomSaverCases random(seed);
  kelvo::testing::ProfileSandbox profile;
  const kelvo::gdi::test::LiveCounts idle = kelvo::gdi::test::Live();
  long frames = 0;
  for (int run = 0; run < kSoakRuns; ++run) {
    const int width = random.Side(kSoakScreenWidth);
    const int height = random.Side(kSoakScreenHeight);
    const TFrameSettings settings = random.Settings();
    const std::time_t start = random.Between(0, 24 * 3600 - 1);
    std::ostringstream name;
    name << "KELVO_SEED=" << seed << ", run " << run << ": " << width << " x " << height << ", "
         << settings;
    SCOPED_TRACE(name.str());
    CaseReport::Name(name.str());
    {
      HeadlessSaver saver(width, height);
      auto& app = saver.Prepare<TWatchedSaverApp>(settings);
      app.Watch(saver.screen, start, kFramesPerRun);
      app.Run();
      frames += app.Drawn;
      ASSERT_EQ(app.Broken, "") << "frame " << app.Drawn;
      ASSERT_EQ(app.Drawn, kFramesPerRun);
      EXPECT_EQ(app.Status, 0);
      EXPECT_EQ(app.MainWindow, nullptr);
      EXPECT_EQ(kelvo::win::WindowCount(), 0);
      EXPECT_TRUE(saver.screen.CursorVisible());
      EXPECT_EQ(saver.screen.SurfaceCount(), 0);
    }
    ASSERT_EQ(kelvo::gdi::test::Live(), idle);
  }
  kelvo::crt::test::UseSystemClock();
  RecordProperty("frames", std::to_string(frames));
}

constexpr int kLeakFrames = 100000;
// Small, for the sanitizer build: what a frame makes and gives back does not hang on the size.
constexpr int kLeakScreenWidth = 240;
constexpr int kLeakScreenHeight = 180;
// By then the drawing layer's handle table, which hands out each of its 65535 handles once
// before it takes one back, five a frame, has grown to its full size.
constexpr int kWarmUpFrames = 20000;
// The sanitizer keeps freed memory aside on purpose; its leak check stands in there.
#ifdef KELVO_UNDER_ASAN
constexpr bool kResidentMemoryTells = false;
#else
constexpr bool kResidentMemoryTells = true;
#endif
// Room for the allocator's own bookkeeping; a frame that kept even its smallest allocation
// would take some megabytes over the run.
constexpr long kResidentSlackKilobytes = 128;

TEST(FrameSoak, AHundredThousandFramesLeaveNothingBehind) {
  kelvo::testing::ProfileSandbox profile;
  kelvo::crt::test::FixClock(12 * 3600 + 34 * 60 + 56, 12, 34, 56);
  HeadlessSaver saver(kLeakScreenWidth, kLeakScreenHeight);
  TDotTimeWindow* w = saver.Show({3, 40, 5});
  ASSERT_NE(w, nullptr);
  saver.Frame();
  const kelvo::gdi::test::LiveCounts live = kelvo::gdi::test::Live();
  const int windows = kelvo::win::WindowCount();
  const std::size_t allocations = kelvo::gdi::test::BitmapAllocations();
  long resident = 0;
  for (int frame = 2; frame <= kLeakFrames; ++frame) {
    saver.screen.ForgetPresented();  // the test display's own record of every frame
    saver.Frame();
    if (frame == kWarmUpFrames) resident = ResidentKilobytes();
  }
  EXPECT_EQ(kelvo::gdi::test::Live(), live);
  EXPECT_EQ(kelvo::win::WindowCount(), windows);
  EXPECT_EQ(kelvo::gdi::test::BitmapAllocations(), allocations);
  if (kResidentMemoryTells) {
    EXPECT_LE(ResidentKilobytes() - resident, kResidentSlackKilobytes);
  }
  kelvo::crt::test::UseSystemClock();
}

}  // namespace
