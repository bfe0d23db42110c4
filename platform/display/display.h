// The one narrow interface between the window system and a screen. A backend implements what
// every screen must do (its surfaces and their present, the event stream and its clock) and
// whichever of the optional services it has; each service left out keeps the sound default
// written beside it. A backend's own header lists what it implements and what it leaves out;
// backends.h lists the backends by name. Only the window system and the drawing layer (which
// needs the font alone) talk to it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kelvo::display {

// 32-bit pixels, 0x00RRGGBB; `stride` counts pixels from one row to the next.
struct PixelBuffer {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

using SurfaceId = int;  // 0 is no surface

struct SurfaceShape {
  Box frame;               // screen position and client size
  bool captioned = false;  // a decorated desktop window; otherwise a borderless one
  std::string title;
};

// Modifier and button state carried by input events.
enum Modifier : unsigned {
  kShift = 1u << 0,
  kControl = 1u << 1,
  kAlt = 1u << 2,
  kLeftButton = 1u << 3,
  kMiddleButton = 1u << 4,
  kRightButton = 1u << 5,
};

enum class MouseButton { Left, Middle, Right };

enum class EventType {
  KeyDown,     // virtualKey, repeat
  KeyUp,       // virtualKey
  Text,        // text (UTF-8) typed
  ButtonDown,  // button, x, y
  ButtonUp,    // button, x, y
  MouseMove,   // x, y
  Wheel,       // wheelSteps, x, y
  FocusLost,
  FocusGained,
  CloseRequest,  // the window manager's close button
  Exposed,       // the surface's pixels must be shown again
  Resized,       // width, height: the surface's new client size, given from outside
  DisplayLost,   // the connection to the screen is gone (a backend that can go on without it)
  EndOfRun,      // the backend has no more to give: every top-level window closes, as on a signal
};

struct Event {
  explicit Event(EventType t = EventType::MouseMove, SurfaceId s = 0) : type(t), surface(s) {}

  EventType type;
  SurfaceId surface;
  int virtualKey = 0;  // a VK_ code of platform/windef/virtual_keys.h
  bool repeat = false;
  std::string text;
  MouseButton button = MouseButton::Left;
  int x = 0;  // client coordinates of the surface
  int y = 0;
  int width = 0;
  int height = 0;
  int wheelSteps = 0;      // notches turned, positive away from the user
  unsigned modifiers = 0;  // Modifier bits held during the event
};

struct FontMetrics {
  int height = 0;  // line height in pixels
  int ascent = 0;
  int averageWidth = 0;  // average character width in pixels
};

enum class BoxButtons { Ok, YesNo };

// What the program asks of a backend as it opens it.
struct OpenRequest {
  // The exit code of a process that a backend ends itself when the screen goes away, after
  // kDisplayLostLine: the code the program gives when it is closed.
  int lostExitCode = 0;
  // Whether the program covers the screen (the saver): its surface may then be a window handed
  // over by a screen-saver daemon, and a screen larger than any window can show nothing.
  bool coversScreen = true;
  // Whether the program's windows take typed text (the settings dialog): the saver ends at the
  // first key, and composes no characters.
  bool takesText = false;
  // What follows the backend's name and a colon in KELVO_DISPLAY, for a backend that takes
  // options; empty otherwise.
  std::string options;
};

// Said once on stderr when the connection to the screen is lost, by whoever sees it first.
inline constexpr std::string_view kDisplayLostLine =
    "kelvo: the connection to the display was lost\n";
enum class BoxAnswer { Ok, Yes, No };

// Text in the system font, in the system's character set (Latin-1).
class FontRenderer {
 public:
  virtual ~FontRenderer() = default;

  // False when there is no font to write with: text then takes room and is not drawn.
  virtual bool Available() = 0;
  // Why there is no font, as the end of a line the program writes: "fontconfig finds no ...".
  virtual std::string WhyUnavailable() const = 0;
  virtual FontMetrics Metrics() = 0;
  virtual int TextWidth(std::string_view text) = 0;
  // Draws text with its top-left at (x, y) in `target`, touching only pixels inside `clip`.
  virtual void Draw(const PixelBuffer& target, const Box& clip, int x, int y, std::string_view text,
                    std::uint32_t rgb) = 0;
};

// No font at all: text takes the room it would take in a common sans-serif and is not drawn.
class MissingFont final : public FontRenderer {
 public:
  static constexpr FontMetrics kMetrics{18, 14, 9};

  bool Available() override { return false; }
  std::string WhyUnavailable() const override { return "the display has no font"; }
  FontMetrics Metrics() override { return kMetrics; }
  int TextWidth(std::string_view text) override {
    return static_cast<int>(text.size()) * kMetrics.averageWidth;
  }
  void Draw(const PixelBuffer&, const Box&, int, int, std::string_view, std::uint32_t) override {}
};

class Display {
 public:
  virtual ~Display() = default;

  // What every backend does.

  // Surfaces are the real windows; a top-level window of the window system is drawn on one.
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // Surfaces are made visible by their first present, so that they come with their first
  // picture, or at the latest when the program first waits for an event; 0 when none can be had.
  virtual SurfaceId CreateSurface(const SurfaceShape& shape) = 0;
  virtual void DestroySurface(SurfaceId id) = 0;
  virtual void MoveSurface(SurfaceId id, const Box& frame) = 0;
  // The surface's backing pixels; empty for an unknown surface. Valid until the next call that
  // moves or destroys the surface. A new surface's pixels are black, and so are new pixels
  // after a change of size.
  virtual PixelBuffer Pixels(SurfaceId id) = 0;
  // Shows the given part of the backing pixels on the screen. Where nothing was presented, or
  // after the window system hears the surface was exposed, the screen shows black until the
  // next present.
  virtual void Present(SurfaceId id, const Box& area) = 0;
  // Shows the given parts as one picture. Without a cheaper way, the box around them all.
  virtual void PresentAreas(SurfaceId id, std::span<const Box> areas);

  // Takes the next input event without waiting.
  virtual bool PollEvent(Event& event) = 0;
  // Waits until an event is pending or `milliseconds` have passed (-1: no limit).
  virtual void WaitEvent(int milliseconds) = 0;
  // Waits until an event is pending or the clock (NowMicroseconds) reaches `deadline`. Without
  // a finer wait of its own, a backend waits whole milliseconds, rounded up.
  virtual void WaitEventUntil(std::int64_t deadline);
  // Microseconds between two refreshes of the screen.
  virtual int RefreshMicroseconds() const = 0;
  // A monotonic clock in microseconds.
  virtual std::int64_t NowMicroseconds() const = 0;

  // The optional services, each with what a screen without it does.

  // From now on a wait ends as soon as the file `descriptor` is readable; -1: no such file.
  // Without it a termination signal is seen when the wait ends by itself.
  virtual void WakeWhenReadable(int /*descriptor*/) {}
  // Without a cursor there is none to show, and it stays at the screen's top-left.
  virtual void SetCursorVisible(bool /*visible*/) {}
  virtual void CursorPosition(int& x, int& y) const { x = y = 0; }  // screen coordinates
  // Title and text are Latin-1. Without boxes of its own a backend writes the box as one line on
  // stderr, and nobody can say yes: the answer is Ok, or No.
  virtual BoxAnswer ShowMessageBox(std::string_view title, std::string_view text,
                                   BoxButtons buttons);
  virtual void Beep() {}
  // The clipboard's text in the system's character set (Latin-1); empty when it holds none.
  // Without a clipboard it holds none, and what is put there is lost.
  virtual std::string ClipboardText() { return {}; }
  virtual void SetClipboardText(std::string_view /*latin1*/) {}
  // The system font; without one, MissingFont.
  virtual FontRenderer& Font();
};

}  // namespace kelvo::display
