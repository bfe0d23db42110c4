// A backend that writes only what every backend must do gets the optional services' defaults;
// the backend chosen by name, or by the displays the environment names.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/backends.h"
#include "platform/display/display.h"
#include "platform/display/headless/memory_surfaces.h"

namespace kelvo::display {
namespace {

// The first tests use this minimal Display, whose surfaces live in memory, so that the calls it
// does not override reach the base class's own versions. The later tests call OpenDisplay, either
// with a backend's name or with an empty choice under environment variables that ScopedVariable
// sets for one case at a time. There the error text shows which backend was picked and why it did
// not open.
class RequiredOnly final : public Display {
 public:
  int ScreenWidth() const override { return 320; }
  int ScreenHeight() const override { return 200; }
  SurfaceId CreateSurface(const SurfaceShape& shape) override { return surfaces_.Create(shape); }
  void DestroySurface(SurfaceId id) override { surfaces_.Destroy(id); }
  void MoveSurface(SurfaceId id, const Box& frame) override { surfaces_.Move(id, frame); }
  PixelBuffer Pixels(SurfaceId id) override { return surfaces_.Pixels(id); }
  void Present(SurfaceId, const Box&) override {}
  bool PollEvent(Event&) override { return false; }
  void WaitEvent(int) override {}
  // One frame at 60 Hz: 1,000,000 / 60, rounded.
  int RefreshMicroseconds() const override { return 16667; }
  std::int64_t NowMicroseconds() const override { return 0; }

 private:
  MemorySurfaces surfaces_;
};

TEST(DisplayDefaults, AMessageBoxIsOneLineOnStderrThatNobodyCanSayYesTo) {
  struct Case {
    BoxButtons buttons;
    BoxAnswer answer;
  };
  for (const Case& c :
       {Case{BoxButtons::Ok, BoxAnswer::Ok}, Case{BoxButtons::YesNo, BoxAnswer::No}}) {
    RequiredOnly screen;
    ::testing::internal::CaptureStderr();
    const BoxAnswer answer = screen.ShowMessageBox("Kelvo", "Cannot write\nCONTROL.INI", c.buttons);
    // Title and text are joined by a colon, and the line break inside the text becomes a blank,
    // which keeps the message on one line.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "kelvo: Kelvo: Cannot write CONTROL.INI\n");
    EXPECT_EQ(answer, c.answer);
  }
}

TEST(DisplayDefaults, NoCursorClipboardOrFont) {
  RequiredOnly screen;
  screen.SetCursorVisible(false);
  // Starting from -1 shows that the default writes both coordinates and does not just leave them.
  int x = -1;
  int y = -1;
  screen.CursorPosition(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  // The text is accepted and dropped, so reading the clipboard back gives an empty string.
  screen.SetClipboardText("12");
  EXPECT_EQ(screen.ClipboardText(), "");
  FontRenderer& font = screen.Font();
  EXPECT_FALSE(font.Available());
  EXPECT_EQ(font.WhyUnavailable(), "the display has no font");
  // Text takes room as it would and leaves the pixels alone.
  EXPECT_EQ(font.TextWidth("Angle"), 5 * MissingFont::kMetrics.averageWidth);
  // A picture of a single pixel, in a colour other than the text's 0xFFFFFF, so that drawing over
  // it would show.
  std::uint32_t pixel = 0x123456;
  font.Draw({&pixel, 1, 1, 1}, {0, 0, 1, 1}, 0, 0, "W", 0xFFFFFF);
  EXPECT_EQ(pixel, 0x123456u);
}

TEST(DisplayChoice, NamesABackendWithOrWithoutOptions) {
  struct Case {
    std::string_view choice;
    std::string error;  // empty: it opens
  };
  // The part after the colon is the option. The name is checked first: "files:/tmp" gets the same
  // error as "files", with no word about the option.
  const Case cases[] = {
      {"headless", ""},
      {"headless:800x600", "the display backend \"headless\" takes no options (\"800x600\")"},
      {"wayland:overlay",
       "the display backend \"wayland\" knows no option \"overlay\" (it knows fullscreen)"},
      {"files", "there is no display backend \"files\" (there are sdl, wayland, headless)"},
      {"files:/tmp", "there is no display backend \"files\" (there are sdl, wayland, headless)"},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::unique_ptr<Display> screen = OpenDisplay(c.choice, {}, error);
    EXPECT_EQ(screen != nullptr, c.error.empty()) << c.choice;
    EXPECT_EQ(error, c.error) << c.choice;
  }
}

// An environment variable set, or unset, for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the setenv below may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty optional means the variable was not set at all, which differs from set to an empty
  // string; each is restored as it was.
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DisplayChoice, AnEmptyChoiceIsWaylandWhereOnlyWaylandDisplayIsSet) {
  struct Case {
    const char* waylandDisplay;
    const char* xDisplay;
    std::string errorStart;  // of the backend that was chosen and could not open
  };
  // nullptr leaves a variable unset. The names lead to no display, so opening fails and the error
  // tells which backend was tried. An empty WAYLAND_DISPLAY counts as not set, and where both are
  // set the X display wins.
  const Case cases[] = {
      {"kelvo-test-none", nullptr, "cannot connect to the Wayland display \"kelvo-test-none\""},
      {"", nullptr, "DISPLAY is not set"},
      {"kelvo-test-none", ":kelvo-test-none",
       "cannot connect to the X display \":kelvo-test-none\""},
      {nullptr, ":kelvo-test-none", "cannot connect to the X display \":kelvo-test-none\""},
  };
  for (const Case& c : cases) {
    // Both variables are fixed in every case, so the environment that the tests run in cannot sway
    // the choice.
    ScopedVariable wayland("WAYLAND_DISPLAY", c.waylandDisplay);
    ScopedVariable x("DISPLAY", c.xDisplay);
    std::string error;
    EXPECT_EQ(OpenDisplay("", {}, error), nullptr);
    EXPECT_EQ(error.substr(0, c.errorStart.size()), c.errorStart)
        << (c.waylandDisplay ? c.waylandDisplay : "-") << " " << (c.xDisplay ? c.xDisplay : "-");
  }
}

}  // namespace
}  // namespace kelvo::display
