// An in-memory screen for tests and benchmarks: a chosen size, scripted input, a clock that moves
// only when told to, scripted answers to message boxes, a clipboard, and a record of what was
// shown: the areas presented, how many pixels they held, and each surface's picture as last
// presented.
//
// Implemented: surfaces in memory (MemorySurfaces) and a record of presents; a script of events,
// and a clock that moves by the time waited (a wait without limit on a played script reports the
// display lost); a cursor and a bell that are counted; message boxes recorded and answered from
// the script; a clipboard in memory; a font of blocks, kCharWidth by kLineHeight, one per
// character.
// Missing: the wake descriptor (its waits never block).
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/headless/memory_surfaces.h"

namespace kelvo::display {

// Each character a solid block one pixel short of its cell, so tests can see where text went.
class BlockFont final : public FontRenderer {
 public:
  static constexpr int kCharWidth = 7;
  static constexpr int kLineHeight = 16;

  bool Available() override { return true; }
  std::string WhyUnavailable() const override { return {}; }
  FontMetrics Metrics() override { return {kLineHeight, 12, kCharWidth}; }
  int TextWidth(std::string_view text) override;
  void Draw(const PixelBuffer& target, const Box& clip, int x, int y, std::string_view text,
            std::uint32_t rgb) override;
};

class HeadlessDisplay : public Display {
 public:
  HeadlessDisplay(int width, int height);

  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  SurfaceId CreateSurface(const SurfaceShape& shape) override;
  void DestroySurface(SurfaceId id) override;
  void MoveSurface(SurfaceId id, const Box& frame) override;
  PixelBuffer Pixels(SurfaceId id) override;
  void Present(SurfaceId id, const Box& area) override;
  // Each area apart, so that the screen shows nothing else anew.
  void PresentAreas(SurfaceId id, std::span<const Box> areas) override {
    for (const Box& area : areas) Present(id, area);
  }
  bool PollEvent(Event& event) override;
  void WaitEvent(int milliseconds) override;
  int RefreshMicroseconds() const override { return 16667; }
  std::int64_t NowMicroseconds() const override { return now_; }
  void SetCursorVisible(bool visible) override { cursorVisible_ = visible; }
  void CursorPosition(int& x, int& y) const override;
  BoxAnswer ShowMessageBox(std::string_view title, std::string_view text,
                           BoxButtons buttons) override;
  void Beep() override { ++beeps_; }
  std::string ClipboardText() override { return clipboard_; }
  void SetClipboardText(std::string_view latin1) override { clipboard_ = latin1; }
  FontRenderer& Font() override { return font_; }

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
  int SurfaceCount() const { return surfaces_.Count(); }
  // Every surface ever made, in order, as it was asked for.
  const std::vector<SurfaceShape>& CreatedSurfaces() const { return created_; }
  // The shape of a live surface, or null.
  const SurfaceShape* Shape(SurfaceId id) const { return surfaces_.Shape(id); }

  static constexpr int kCharWidth = BlockFont::kCharWidth;
  static constexpr int kLineHeight = BlockFont::kLineHeight;

 private:
  int width_;
  int height_;
  MemorySurfaces surfaces_;
  std::map<SurfaceId, std::vector<std::uint32_t>> shown_;
  BlockFont font_;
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

}  // namespace kelvo::display
