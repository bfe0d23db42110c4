// An in-memory screen for tests and benchmarks: a chosen size, scripted input, a clock that moves
// only when told to, scripted answers to message boxes, a clipboard, and a record of what was
// shown: the areas presented, how many pixels they held, and each surface's picture as last
// presented.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"

namespace kelvo::display {

class HeadlessDisplay final : public Display {
 public:
  HeadlessDisplay(int width, int height);

  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  SurfaceId CreateSurface(const SurfaceShape& shape) override;
  void DestroySurface(SurfaceId id) override;
  void MoveSurface(SurfaceId id, const Box& frame) override;
  PixelBuffer Pixels(SurfaceId id) override;
  void Present(SurfaceId id, const Box& area) override;
  bool PollEvent(Event& event) override;
  void WaitEvent(int milliseconds) override;
  void WakeWhenReadable(int) override {}  // its waits never block
  int RefreshMicroseconds() const override { return 16667; }
  std::int64_t NowMicroseconds() const override { return now_; }
  void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }
  void CursorPosition(int& x, int& y) const override;
  BoxAnswer ShowMessageBox(std::string_view title, std::string_view text,
                           BoxButtons buttons) override;
  void Beep() override { ++beeps_; }
  std::string ClipboardText() override { return clipboard_; }
  void SetClipboardText(std::string_view latin1) override { clipboard_ = latin1; }
  bool HasSystemFont() override { return true; }
  FontMetrics SystemFontMetrics() override;
  int TextWidth(std::string_view text) override;
  void DrawText(const PixelBuffer& target, const Box& clip, int x, int y, std::string_view text,
                std::uint32_t rgb) override;

  // Scripting and inspection.
  struct MessageBoxCall {
    std::string title;
    std::string text;
    BoxButtons buttons;
  };
  void PushEvent(const Event& event) { events_.push_back(event); }
  void SetCursorPosition(int x, int y) { cursorX_ = x, cursorY_ = y; }
  void AdvanceClock(std::int64_t microseconds) { now_ += microseconds; }
  void AnswerMessageBoxesWith(BoxAnswer answer) { answer_ = answer; }
  bool CursorVisible() const { return cursorVisible_; }
  int Beeps() const { return beeps_; }
  const std::vector<MessageBoxCall>& MessageBoxes() const { return boxes_; }
  const std::vector<Box>& Presented() const { return presented_; }
  void ForgetPresented() { presented_.clear(); }
  // Pixels presented since the display was made.
  std::int64_t PresentedPixels() const { return presentedPixels_; }
  // What the screen shows of a surface: its pixels as they were when presented, black where
  // nothing was; empty for an unknown surface.
  PixelBuffer Shown(SurfaceId id);
  int SurfaceCount() const { return static_cast<int>(surfaces_.size()); }
  // Every surface ever made, in order, as it was asked for.
  const std::vector<SurfaceShape>& CreatedSurfaces() const { return created_; }
  // The shape of a live surface, or null.
  const SurfaceShape* Shape(SurfaceId id) const;

  static constexpr int kCharWidth = 7;
  static constexpr int kLineHeight = 16;

 private:
  struct Surface {
    SurfaceShape shape;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> shown;
  };
  static void Resize(Surface& s, const Box& frame);
  int width_;
  int height_;
  std::map<SurfaceId, Surface> surfaces_;
  SurfaceId nextId_ = 1;
  std::deque<Event> events_;
  std::int64_t now_ = 0;
  int cursorX_ = 0;
  int cursorY_ = 0;
  bool cursorVisible_ = true;
  BoxAnswer answer_ = BoxAnswer::Yes;
  int beeps_ = 0;
  std::string clipboard_;
  std::vector<MessageBoxCall> boxes_;
  std::vector<Box> presented_;
  std::int64_t presentedPixels_ = 0;
  std::vector<SurfaceShape> created_;
};

// A headless screen of a fixed size for the program itself: nothing is shown and nobody types.
std::unique_ptr<Display> OpenHeadlessDisplay(const OpenRequest& request, std::string& error);

}  // namespace kelvo::display
