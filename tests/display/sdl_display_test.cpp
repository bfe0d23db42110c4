/*
 * Runs the SDL display against a live X server: xdotool supplies the input, and screenshots show
 * what reached the screen. The fixture gets a server, points DISPLAY at it and then opens the
 * display, in that order. The server works in its own time, so tests poll against a deadline and
 * then assert on the last state they saw. The tests of a failed opening and of a lost server do
 * without the fixture, as they need a DISPLAY or a server of their own.
 */
#include "platform/display/sdl/sdl_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/display/screenshot.h"
#include "tests/display/x_server.h"

// POSIX leaves this declaration to the program. Spawned processes are given it, and with it the
// DISPLAY in force at that moment.
extern char** environ;

namespace kelvo::display {
namespace {

using testing::RunWith;
using testing::ScopedDisplayVariable;
using testing::TakeScreenshot;
using testing::XServer;
using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
// In the 0x00RRGGBB form of a screenshot's pixels, so the two compare directly.
constexpr std::uint32_t kRed = 0xFF0000;
// How long a test waits for what it expects before it gives up: long, since a busy machine is slow.
constexpr auto kPatience = std::chrono::seconds(30);

class SdlDisplayTest : public ::testing::Test {
 protected:
  // When an ASSERT fails here, gtest skips the test's body, so the tests can use `screen` without
  // a check of their own.
  void SetUp() override {
    ASSERT_TRUE(server.Running()) << "no X server could be started";
    display.emplace(server.Name());
    std::string error;
    screen = OpenSdlDisplay({}, error);
    ASSERT_TRUE(screen) << error;
  }

  // Sized by the opened screen and not by the constants, since a server the test does not own may
  // have another size.
  SurfaceId FullScreen() {
    return screen->CreateSurface(
        {{0, 0, screen->ScreenWidth(), screen->ScreenHeight()}, false, ""});
  }

  // The stride counts pixels, not bytes, and can be more than the width. Nothing shows until a
  // present.
  void Fill(SurfaceId id, std::uint32_t rgb) {
    const PixelBuffer p = screen->Pixels(id);
    for (int y = 0; y < p.height; ++y) std::fill_n(p.pixels + y * p.stride, p.width, rgb);
  }

  // The screen once it is as `shown` says, or as it is when patience runs out: a present is
  // only sent, not awaited.
  std::optional<testing::Screenshot> ScreenWhen(
      const std::function<bool(const testing::Screenshot&)>& shown) {
    // A shot is returned even when patience runs out, so the caller has to check it again. A
    // failed capture ends the loop at once with nothing.
    const auto deadline = Clock::now() + kPatience;
    std::optional<testing::Screenshot> shot = TakeScreenshot(server);
    while (shot && !shown(*shot) && Clock::now() < deadline) shot = TakeScreenshot(server);
    return shot;
  }

  // The wanted events that arrive until `count` have come or patience runs out.
  std::vector<Event> Collect(std::size_t count, const std::function<bool(const Event&)>& wanted) {
    std::vector<Event> got;
    const auto deadline = Clock::now() + kPatience;
    // Unwanted events are taken off the queue and lost. Each round empties the queue, so more than
    // `count` events can come back.
    while (got.size() < count && Clock::now() < deadline) {
      // Kept short so that the deadline is looked at again soon.
      screen->WaitEvent(20);
      for (Event e; screen->PollEvent(e);)
        if (wanted(e)) got.push_back(e);
    }
    return got;
  }

  // Whatever arrives in the time given.
  std::vector<Event> Drain(std::chrono::milliseconds time) {
    // Uses up the whole time even when nothing comes. Tests call it to let a new window settle and
    // to discard its events before they send input.
    std::vector<Event> got;
    const auto deadline = Clock::now() + time;
    while (Clock::now() < deadline) {
      screen->WaitEvent(10);
      for (Event e; screen->PollEvent(e);) got.push_back(e);
    }
    return got;
  }

  // Members go in reverse order, so the screen closes before the DISPLAY setting and the server
  // do.
  XServer server = XServer::Any(kScreenWidth, kScreenHeight);
  // Optional because it can be made only once the server is known to run and has a name.
  std::optional<ScopedDisplayVariable> display;
  std::unique_ptr<Display> screen;
};

bool IsKeyDown(const Event& e) { return e.type == EventType::KeyDown; }
bool IsMouse(const Event& e) {
  return e.type == EventType::MouseMove || e.type == EventType::ButtonDown ||
         e.type == EventType::ButtonUp;
}

TEST(OpenSdlDisplay, FailsAtOnceWithoutAnXServer) {
  // The error has to name the cause: the missing variable in one case, the display that did not
  // answer in the other.
  const struct {
    const char* display;
    const char* mentioned;
  } cases[] = {{"", "DISPLAY is not set"}, {":4999", ":4999"}};
  for (const auto& c : cases) {
    ScopedDisplayVariable display(c.display);
    const auto start = Clock::now();
    std::string error;
    EXPECT_EQ(OpenSdlDisplay({}, error), nullptr) << c.display;
    EXPECT_NE(error.find(c.mentioned), std::string::npos) << error;
    EXPECT_LT(Clock::now() - start, kPatience) << "it waited for a server to come";
  }
}

TEST(OpenSdlDisplay, RefusesAHandedOverWindowThatIsNotThere) {
  XServer server = XServer::Any(640, 480);
  ASSERT_TRUE(server.Running());
  ScopedDisplayVariable display(server.Name());
  setenv("XSCREENSAVER_WINDOW", "0x7ffffff", 1);
  std::string error;
  EXPECT_EQ(OpenSdlDisplay({}, error), nullptr);
  // The environment belongs to the whole process: left set, the variable would hand this id to the
  // displays that later tests open. The check above is an EXPECT, so a failure still gets here.
  unsetenv("XSCREENSAVER_WINDOW");
  EXPECT_NE(error.find("XSCREENSAVER_WINDOW"), std::string::npos) << error;
}

TEST_F(SdlDisplayTest, FullScreenSurfaceStartsBlackAndCoversTheScreen) {
  if (server.Owned()) {
    EXPECT_EQ(screen->ScreenWidth(), kScreenWidth);
    EXPECT_EQ(screen->ScreenHeight(), kScreenHeight);
  }
  const SurfaceId id = FullScreen();
  ASSERT_NE(id, 0);
  const PixelBuffer p = screen->Pixels(id);
  ASSERT_EQ(p.width, screen->ScreenWidth());
  ASSERT_EQ(p.height, screen->ScreenHeight());
  // One flag for all pixels, since 1920 * 1080 would otherwise mean over two million assertions.
  bool black = true;
  for (int y = 0; y < p.height; ++y)
    black = black && std::all_of(p.pixels + y * p.stride, p.pixels + y * p.stride + p.width,
                                 [](std::uint32_t v) { return v == 0; });
  EXPECT_TRUE(black);
  // Other tests keep their PixelBuffer across presents and rely on this.
  EXPECT_EQ(screen->Pixels(id).pixels, p.pixels) << "the pixels moved without a move";

  screen->Present(id, {0, 0, p.width, p.height});
  const auto allBlack = [](const testing::Screenshot& shot) {
    return std::all_of(shot.pixels.begin(), shot.pixels.end(),
                       [](std::uint32_t v) { return v == 0; });
  };
  const std::optional<testing::Screenshot> shot = ScreenWhen(allBlack);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, screen->ScreenWidth());
  EXPECT_TRUE(allBlack(*shot)) << "some of the screen is not covered";
}

// The pages of the pixels that are in memory.
std::size_t ResidentPages(const PixelBuffer& p) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  // mincore wants a start on a page boundary: with pages of 4096 bytes, 0x7010 becomes 0x7000.
  const auto begin = reinterpret_cast<std::uintptr_t>(p.pixels) & ~(page - 1);
  // Ends after the last row's pixels, not after its whole stride, so padding there is left out.
  const auto end = reinterpret_cast<std::uintptr_t>(
      p.pixels + static_cast<std::ptrdiff_t>(p.height - 1) * p.stride + p.width);
  // One byte for each page, rounded up: 4097 bytes need (4097 + 4095) / 4096 = 2.
  std::vector<unsigned char> resident((end - begin + page - 1) / page);
  // SIZE_MAX fails both the check for none and the check for few, so an error cannot pass for a
  // good count.
  if (mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()) != 0) return SIZE_MAX;
  // Only the lowest bit of each byte has a defined meaning.
  return static_cast<std::size_t>(
      std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return r & 1; }));
}

TEST_F(SdlDisplayTest, PixelsTakeMemoryOnlyWhereDrawn) {
  const SurfaceId id = FullScreen();
  ASSERT_NE(id, 0);
  const PixelBuffer p = screen->Pixels(id);
  // Fresh anonymous memory reads as zero without taking a page, so a surface can be black at no
  // cost; filling it with zeros would show up here.
  EXPECT_EQ(ResidentPages(p), 0u) << "a new surface's black took memory";
  const int row = p.height / 2;
  std::fill_n(p.pixels + static_cast<std::ptrdiff_t>(row) * p.stride, p.width, kRed);
  screen->Present(id, {0, row, p.width, 1});
  // The large pages the row lies on, where the kernel gives them: far fewer than the screen's.
  const std::size_t rowPages =
      2 * (std::size_t{2} << 20) / static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  // A row of 1920 pixels is 7680 bytes and lies on at most two large pages of 2 MiB, or 1024 pages
  // of 4096 bytes. A whole screen of 1920 by 1080 takes 2025, so a present that touched every row
  // would go over.
  EXPECT_LE(ResidentPages(screen->Pixels(id)), rowPages);
}

// A window comes with its first picture, or when the program first waits with none to show.
TEST_F(SdlDisplayTest, SurfaceIsShownByItsFirstPresentOrTheFirstWait) {
  const struct {
    const char* title;
    bool present;
  } cases[] = {{"kelvo presented", true}, {"kelvo waited", false}};
  for (const auto& c : cases) {
    const SurfaceId id = screen->CreateSurface({{10, 10, 200, 100}, false, c.title});
    ASSERT_NE(id, 0);
    const std::string shown =
        std::string("xdotool search --onlyvisible --name '^") + c.title + "$' >/dev/null";
    // The search matches mapped windows only and fails when it finds none. It has to come before
    // the present or the wait, either of which shows the window.
    EXPECT_FALSE(RunWith(server, shown)) << c.title << ": shown before it had a picture";
    Fill(id, kRed);
    if (c.present)
      screen->Present(id, {0, 0, 200, 100});
    else
      screen->WaitEvent(0);
    // Asked once, without polling: the window has to be mapped by the time Present or WaitEvent
    // returns.
    EXPECT_TRUE(RunWith(server, shown)) << c.title;
    screen->DestroySurface(id);
  }
}

TEST_F(SdlDisplayTest, PresentShowsJustTheAreaGiven) {
  const SurfaceId id = FullScreen();
  ASSERT_NE(id, 0);
  // Puts black on the whole screen first, so that red outside the area can only come from the
  // second present.
  screen->Present(id, {0, 0, screen->ScreenWidth(), screen->ScreenHeight()});
  // All of the surface turns red, though only the area is presented: the rest must stay black on
  // the screen.
  Fill(id, kRed);
  // Covers columns 100 to 139 and rows 50 to 79, so the checks below look just outside at columns
  // 99 and 140 and rows 49 and 80.
  const Box area{100, 50, 40, 30};
  screen->Present(id, area);
  const std::optional<testing::Screenshot> shot = ScreenWhen([&](const testing::Screenshot& s) {
    return s.At(area.x + area.width - 1, area.y + area.height - 1) == kRed;
  });
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->At(area.x, area.y), kRed);
  EXPECT_EQ(shot->At(area.x + area.width - 1, area.y + area.height - 1), kRed);
  EXPECT_EQ(shot->At(area.x - 1, area.y), 0u);
  EXPECT_EQ(shot->At(area.x + area.width, area.y), 0u);
  EXPECT_EQ(shot->At(area.x, area.y + area.height), 0u);
  EXPECT_EQ(shot->At(area.x, area.y - 1), 0u);
}

// Presents of several areas, taken in turn from the image's two slots, and in pieces where they
// hold more than a slot, show exactly the surface's pixels, the whole screen compared each time.
TEST_F(SdlDisplayTest, PresentedAreasShowExactlyTheirPixels) {
  const SurfaceId id = FullScreen();
  ASSERT_NE(id, 0);
  const PixelBuffer p = screen->Pixels(id);
  const int w = p.width;
  const int h = p.height;
  // Areas at the screen's edges, areas far apart, and areas that overlap: the boxes at 100 and
  // 150, each 200 wide, share columns 150 to 299.
  const std::vector<std::vector<Box>> presents = {
      {{0, 0, w, h}},
      {{5, 7, 300, 2}, {w / 2, h / 2, 1, 1}, {1000, 20, 50, 400}},
      {{0, h - 1, w, 1}, {3, 3, 3, 3}},
      {{w - 20, 0, 20, h}, {100, 100, 200, 200}, {150, 150, 200, 200}},
      {{0, 0, w, h / 2 + 1}, {7, 9, 11, 13}},
  };
  std::uint32_t turn = 0;
  for (const std::vector<Box>& areas : presents) {
    ++turn;  // a pattern of its own in each present's areas
    // Only the areas are redrawn. The rest keeps what earlier presents showed, so after each one
    // the whole screen has to equal the surface.
    for (const Box& b : areas)
      for (int y = b.y; y < b.y + b.height; ++y)
        for (int x = b.x; x < b.x + b.width; ++x)
          p.pixels[y * p.stride + x] = (turn * 2654435761u + x * 40503u + y * 9973u) & 0xFFFFFF;
    screen->PresentAreas(id, areas);
    // Packed without the stride's padding, as a screenshot is. The pattern leaves the top byte
    // zero for the same reason.
    std::vector<std::uint32_t> want;
    for (int y = 0; y < h; ++y)
      want.insert(want.end(), p.pixels + y * p.stride, p.pixels + y * p.stride + w);
    const std::optional<testing::Screenshot> shot =
        ScreenWhen([&](const testing::Screenshot& s) { return s.pixels == want; });
    ASSERT_TRUE(shot);
    ASSERT_TRUE(shot->pixels == want) << "present " << turn << " shows other pixels";
  }
}

TEST_F(SdlDisplayTest, MovedSurfaceHasNewBlackPixelsWhereItWent) {
  const SurfaceId id = screen->CreateSurface({{10, 10, 200, 100}, false, ""});
  ASSERT_NE(id, 0);
  // Makes old pixels red, so that any carried over by the move would fail the checks for black.
  Fill(id, kRed);
  const Box moved{300, 200, 320, 180};
  screen->MoveSurface(id, moved);
  const PixelBuffer p = screen->Pixels(id);
  ASSERT_EQ(p.width, moved.width);
  ASSERT_EQ(p.height, moved.height);
  EXPECT_EQ(p.pixels[0], 0u);
  EXPECT_EQ(p.pixels[(p.height - 1) * p.stride + p.width - 1], 0u);
  if (!server.Owned()) return;  // a window manager may place it elsewhere
  std::optional<testing::Screenshot> shot;
  const auto shownMoved = [&] {
    return shot && shot->At(moved.x, moved.y) == kRed &&
           shot->At(moved.x + moved.width - 1, moved.y + moved.height - 1) == kRed;
  };
  const auto deadline = Clock::now() + kPatience;
  // Each round draws and presents anew, since a present that went out before the window moved need
  // not show at the new place.
  do {  // until the server has moved the window
    Drain(std::chrono::milliseconds(10));
    Fill(id, kRed);
    screen->Present(id, {0, 0, p.width, p.height});
    shot = TakeScreenshot(server);
  } while (shot && !shownMoved() && Clock::now() < deadline);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->At(moved.x, moved.y), kRed);
  EXPECT_EQ(shot->At(moved.x + moved.width - 1, moved.y + moved.height - 1), kRed);
  // Column 300 + 320 = 620 is the first one to the right of the moved window.
  EXPECT_NE(shot->At(moved.x + moved.width, moved.y), kRed);
}

TEST_F(SdlDisplayTest, KeysArriveAsVirtualKeys) {
  ASSERT_NE(FullScreen(), 0);
  // Where the X focus follows the pointer, keys go to the window under it, so the pointer is put
  // there first.
  ASSERT_TRUE(RunWith(server, "xdotool mousemove 5 5"));
  Drain(std::chrono::milliseconds(100));
  ASSERT_TRUE(RunWith(server,
                      "xdotool key a 7 Return Shift_L Control_L Alt_L F12 Left Delete semicolon "
                      "Escape shift+F5"));
  // The last two are shift+F5.
  const int expected[] = {'A',  '7',  0x0D, 0x10, 0x11, 0x12, 0x7B,
                          0x25, 0x2E, 0xBA, 0x1B, 0x10, 0x74};
  // 13 key-downs from 12 names, as shift+F5 presses two keys: 0x10 and then 0x70 + 4 = 0x74.
  const std::vector<Event> keys = Collect(std::size(expected), IsKeyDown);
  // An ASSERT, because the lines below index into the list.
  ASSERT_EQ(keys.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i)
    EXPECT_EQ(keys[i].virtualKey, expected[i]) << "key " << i;
  EXPECT_EQ(keys[0].modifiers, 0u);
  EXPECT_EQ(keys[3].modifiers, unsigned{kShift}) << "a shift key holds shift";
  EXPECT_EQ(keys[4].modifiers, unsigned{kControl});
  EXPECT_EQ(keys[6].modifiers, 0u) << "alt was let go";
  EXPECT_EQ(keys[12].modifiers, unsigned{kShift});
  EXPECT_FALSE(keys[12].repeat);
}

TEST_F(SdlDisplayTest, TypedTextArrivesInADesktopWindow) {
  ASSERT_NE(screen->CreateSurface({{100, 100, 300, 200}, true, "Kelvo Setting"}), 0);
  // Inside the window, which covers columns 100 to 399 and rows 100 to 299.
  ASSERT_TRUE(RunWith(server, "xdotool mousemove 200 200"));
  Drain(std::chrono::milliseconds(100));
  ASSERT_TRUE(RunWith(server, "xdotool type 4a5"));
  std::string typed;
  // Waits for three text events, one for each character typed.
  for (const Event& e : Collect(3, [](const Event& e) { return e.type == EventType::Text; }))
    typed += e.text;
  EXPECT_EQ(typed, "4a5");
}

TEST_F(SdlDisplayTest, MouseArrivesInClientCoordinatesWithButtonsHeld) {
  const Box frame{200, 150, 300, 200};
  const SurfaceId id = screen->CreateSurface({frame, false, ""});
  ASSERT_NE(id, 0);
  Drain(std::chrono::milliseconds(100));
  ASSERT_TRUE(RunWith(server, "xdotool mousemove 260 190 click 3"));
  // Moves to other places are passed over, so that the list starts with the arrival at (260 - 200,
  // 190 - 150) = (60, 40).
  const std::vector<Event> mouse = Collect(3, [](const Event& e) {
    return IsMouse(e) && (e.type != EventType::MouseMove || (e.x == 60 && e.y == 40));
  });
  ASSERT_EQ(mouse.size(), 3u);
  EXPECT_EQ(mouse[0].type, EventType::MouseMove);
  EXPECT_EQ(mouse[0].surface, id);
  EXPECT_EQ(mouse[1].type, EventType::ButtonDown);
  EXPECT_EQ(mouse[1].button, MouseButton::Right);
  EXPECT_EQ(mouse[1].x, 60);
  EXPECT_EQ(mouse[1].y, 40);
  // A press already counts its own button as held; the release below no longer does.
  EXPECT_EQ(mouse[1].modifiers, unsigned{kRightButton});
  EXPECT_EQ(mouse[2].type, EventType::ButtonUp);
  EXPECT_EQ(mouse[2].modifiers, 0u);

  int x = 0, y = 0;
  // The cursor's position is in screen coordinates, so the window's origin is not taken off here.
  screen->CursorPosition(x, y);
  EXPECT_EQ(x, 260);
  EXPECT_EQ(y, 190);
}

// Hidden before the window comes, as the saver hides it, the cursor goes once the first picture
// is out, and comes back when asked.
TEST_F(SdlDisplayTest, CursorHiddenOverTheWindowFromItsFirstPicture) {
  // The server reports the cursor it shows at the pointer, so the pointer has to be where the
  // window will come.
  ASSERT_TRUE(RunWith(server, "xdotool mousemove 50 50"));
  screen->SetCursorVisible(false);
  const SurfaceId id = FullScreen();
  ASSERT_NE(id, 0);
  Fill(id, kRed);
  screen->Present(id, {0, 0, 100, 100});
  // Asks the server once more after the loop, so the answer is right whether the change came or
  // time ran out.
  const auto waitFor = [&](bool shown) {
    const auto deadline = Clock::now() + kPatience;
    while (testing::CursorShown(server) != shown && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return testing::CursorShown(server) == shown;
  };
  EXPECT_TRUE(waitFor(false)) << "the cursor is shown over the window";
  screen->SetCursorVisible(true);
  EXPECT_TRUE(waitFor(true)) << "the cursor stays hidden";
}

TEST_F(SdlDisplayTest, WindowAppearingUnderTheMouseInventsNoMotion) {
  ASSERT_TRUE(RunWith(server, "xdotool mousemove 500 400"));
  ASSERT_NE(FullScreen(), 0);
  // No motion at all passes too. One that does arrive must give the pointer's real place, and as
  // the window starts at (0, 0), client and screen coordinates agree.
  for (const Event& e : Drain(std::chrono::milliseconds(300))) {
    if (e.type != EventType::MouseMove) continue;
    EXPECT_EQ(e.x, 500);
    EXPECT_EQ(e.y, 400);
  }
}

TEST_F(SdlDisplayTest, WaitEventKeepsTheEventForTheNextPoll) {
  ASSERT_NE(FullScreen(), 0);
  ASSERT_TRUE(RunWith(server, "xdotool mousemove 20 20"));
  Drain(std::chrono::milliseconds(100));
  ASSERT_TRUE(RunWith(server, "xdotool key x"));
  const auto start = Clock::now();
  // The limit is 60 seconds, twice the patience, so a wait that returns within 30 was not ended by
  // its limit.
  screen->WaitEvent(2 * static_cast<int>(std::chrono::milliseconds(kPatience).count()));
  EXPECT_LT(Clock::now() - start, kPatience) << "the key did not end the wait";
  // Collect waits again before it polls, so the key has to outlast two waits in a row.
  const std::vector<Event> keys = Collect(1, IsKeyDown);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].virtualKey, 'X');
}

// Written on another thread, the wake file alone can end the waiting one's wait.
TEST_F(SdlDisplayTest, AReadableWakeFileEndsAWaitWithoutLimit) {
  ASSERT_NE(FullScreen(), 0);
  Drain(std::chrono::milliseconds(100));
  int wake[2];
  ASSERT_EQ(pipe(wake), 0);
  screen->WakeWhenReadable(wake[0]);
  const auto start = Clock::now();
  // The delay gives this thread time to be inside WaitEvent when the byte comes.
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const char byte = 0;
    EXPECT_EQ(write(wake[1], &byte, 1), 1);
  });
  // Looks without reading, so the byte stays in the pipe and the file stays readable.
  const auto readable = [&] {
    pollfd p{wake[0], POLLIN, 0};
    return poll(&p, 1, 0) == 1;
  };
  // A wait that only its limit ends would take twice the patience.
  const int limit = 2 * static_cast<int>(std::chrono::milliseconds(kPatience).count());
  // Other events can end a wait as well, so it waits again until the byte is there.
  while (!readable() && Clock::now() - start < 2 * kPatience) {
    screen->WaitEvent(limit);
    // Events left in the queue could end the next wait at once.
    for (Event e; screen->PollEvent(e);) {
    }
  }
  const auto waited = Clock::now() - start;
  writer.join();
  // Taken back before the pipe is closed, since the system can give a closed descriptor's number
  // to another file.
  screen->WakeWhenReadable(-1);
  close(wake[0]);
  close(wake[1]);
  EXPECT_LT(waited, kPatience);
}

// Answers the box titled `title` with `key` from another process; its verdict says whether a box
// came and took the key (a box that never shows answers No or OK too).
class BoxAnswerer {
 public:
  // The script has to be running before the box opens, because ShowMessageBox returns only with an
  // answer and so holds up the test's own thread.
  BoxAnswerer(const std::string& title, const char* key) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"sh", KELVO_ANSWER_MESSAGE_BOX, title.c_str(), key, nullptr};
    // posix_spawnp returns an error number on failure and may leave the pid undefined, so 0 is set
    // to mean that there is no child.
    if (posix_spawnp(&pid_, "sh", &actions, nullptr, const_cast<char**>(argv), environ) != 0)
      pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }

  // Waits for the script to end. An empty string means that the box came and took its key.
  std::string Verdict() {
    int status = 0;
    if (pid_ == 0 || waitpid(pid_, &status, 0) != pid_) return "the answering script did not run";
    // The child is reaped and its pid may be used again, so the destructor must not wait for it a
    // second time.
    pid_ = 0;
    if (!WIFEXITED(status)) return "the answering script was killed";
    switch (WEXITSTATUS(status)) {
      case 0: return "";
      case 1: return "no box came up";
      default: return "the box ignored its key";
    }
  }

  // Reaps the script when a test leaves without asking for the verdict.
  ~BoxAnswerer() { Verdict(); }

 private:
  pid_t pid_ = 0;
};

TEST_F(SdlDisplayTest, MessageBoxTakesEnterForYesAndEscapeForNo) {
  // Escape means No only where there is a No to give; a box with just OK answers Ok to either key.
  const struct {
    BoxButtons buttons;
    const char* key;
    BoxAnswer answer;
  } cases[] = {{BoxButtons::YesNo, "Return", BoxAnswer::Yes},
               {BoxButtons::YesNo, "Escape", BoxAnswer::No},
               {BoxButtons::Ok, "Return", BoxAnswer::Ok},
               {BoxButtons::Ok, "Escape", BoxAnswer::Ok}};
  int asked = 0;
  for (const auto& c : cases) {
    // Each box has a title of its own, so that a slow answer cannot reach the next one.
    const std::string title = "Kelvo question " + std::to_string(++asked);
    BoxAnswerer answerer(title, c.key);
    EXPECT_EQ(screen->ShowMessageBox(title, "Continue?", c.buttons), c.answer) << c.key;
    // An answer of No or Ok alone would not prove that a box was shown, so the script's word is
    // needed too.
    EXPECT_EQ(answerer.Verdict(), "") << c.key;
  }
}

TEST_F(SdlDisplayTest, ClockAndRefreshAreThoseOfARealScreen) {
  // The screen's clock counts microseconds: it moves as far as the steady clock around it.
  const auto outerStart = Clock::now();
  const std::int64_t before = screen->NowMicroseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const std::int64_t elapsed = screen->NowMicroseconds() - before;
  const auto outer =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - outerStart);
  // sleep_for sleeps for at least the time given, so there is no slack on this side.
  EXPECT_GE(elapsed, 30'000);
  // One more because each reading is cut to whole microseconds: from 10.9 to 41.0 is 30.1, but 41
  // - 10 gives 31.
  EXPECT_LE(elapsed, outer.count() + 1);
  // From 2000 microseconds, which is 500 Hz, to 50000, which is 20 Hz; a 60 Hz screen has about
  // 16667.
  EXPECT_GE(screen->RefreshMicroseconds(), 1'000'000 / 500);
  EXPECT_LE(screen->RefreshMicroseconds(), 1'000'000 / 20);
}

TEST(DisplayLost, WaitingProgramEndsByItself) {
  // A server of the test's own, as it is killed below.
  XServer server = XServer::Private(640, 480);
  ASSERT_TRUE(server.Running());
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The probe's standard output becomes the pipe, through which it reports that it is ready.
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // Set before the spawn, because the probe gets its DISPLAY from the environment passed then.
  ScopedDisplayVariable display(server.Name());
  const char* argv[] = {KELVO_DISPLAY_LOST_PROBE, nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, const_cast<char**>(argv), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy of the write end closed, the read below ends when the probe dies without a
  // word, instead of blocking for good.
  close(out[1]);
  char ready[6] = {};
  const bool started = read(out[0], ready, 5) == 5 && std::string(ready) == "ready";
  close(out[0]);
  if (!started) {
    int status = 0;
    waitpid(child, &status, 0);
    FAIL() << "the probe did not come up: wait status " << status;
  }

  // Only after the probe has reported, so that it loses a server it had already reached.
  server.Kill();
  const auto killed = Clock::now();
  int status = 0;
  pid_t ended = 0;
  // WNOHANG makes waitpid return 0 while the probe still runs, so the loop can keep to its
  // deadline.
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 && Clock::now() - killed < kPatience)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (ended == 0) {
    // Killed and reaped before the test fails, so that no process outlives it.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "still running long after the X server died";
  }
  // The exit status means something only for a process that exited by itself, so this comes first.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 42);  // the probe's own code for the loss
}

}  // namespace
}  // namespace kelvo::display
