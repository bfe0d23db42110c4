/*
 * Keeps two pictures of each surface: the one being drawn, in surfaces_, and the one last
 * presented, in shown_. Present copies an area from the first to the second and records it. Both
 * must have the same size, as one offset serves for both, so creating, moving and destroying a
 * surface change the two together. Events come from a queue, and waiting moves a counter instead
 * of blocking.
 */
#include "platform/display/headless/headless_display.h"

#include <algorithm>

namespace kelvo::display {

HeadlessDisplay::HeadlessDisplay(int width, int height) : width_(width), height_(height) {}

SurfaceId HeadlessDisplay::CreateSurface(const SurfaceShape& shape) {
  created_.push_back(shape);
  const SurfaceId id = surfaces_.Create(shape);
  shown_[id].assign(PixelCount(shape.frame), 0);
  return id;
}

void HeadlessDisplay::DestroySurface(SurfaceId id) {
  surfaces_.Destroy(id);
  shown_.erase(id);
}

void HeadlessDisplay::MoveSurface(SurfaceId id, const Box& frame) {
  const SurfaceShape* shape = surfaces_.Shape(id);
  if (!shape) return;
  // Compared before surfaces_.Move, which overwrites the frame that `shape` points to; afterwards
  // the sizes would look equal and shown_ would keep its old length.
  if (frame.width != shape->frame.width || frame.height != shape->frame.height)
    shown_[id].assign(PixelCount(frame), 0);
  surfaces_.Move(id, frame);
}

PixelBuffer HeadlessDisplay::Pixels(SurfaceId id) { return surfaces_.Pixels(id); }

PixelBuffer HeadlessDisplay::Shown(SurfaceId id) {
  PixelBuffer b = surfaces_.Pixels(id);
  // The test also keeps shown_[id] from adding an entry for an unknown id.
  if (b.pixels) b.pixels = shown_[id].data();
  return b;
}

void HeadlessDisplay::Present(SurfaceId id, const Box& area) {
  const PixelBuffer from = surfaces_.Pixels(id);
  if (!from.pixels) return;
  // The area is recorded as asked for, but only its clipped part is counted: {-10, 0, 30, 5} on a
  // surface of 100 x 50 is kept as it is and adds 20 * 5 = 100 pixels.
  presented_.push_back(area);
  const Box part = ClipToSurface(area, {0, 0, from.width, from.height});
  presentedPixels_ += std::int64_t{part.width} * part.height;
  std::uint32_t* to = shown_[id].data();
  for (int y = part.y; y < part.y + part.height; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * from.stride + part.x;
    std::copy_n(from.pixels + at, part.width, to + at);
  }
}

bool HeadlessDisplay::PollEvent(Event& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

// The clock moves by the time waited. A wait without limit on an exhausted script would never
// end: nobody is left to type, so the display reports itself lost.
void HeadlessDisplay::WaitEvent(int milliseconds) {
  // With an event waiting, the call returns at once and the clock stands still.
  if (!events_.empty()) return;
  if (milliseconds < 0)
    events_.push_back(Event{EventType::DisplayLost});
  else
    now_ += std::int64_t{milliseconds} * 1000;
}

void HeadlessDisplay::CursorPosition(int& x, int& y) const {
  x = cursorX_;
  y = cursorY_;
}

BoxAnswer HeadlessDisplay::ShowMessageBox(std::string_view title, std::string_view text,
                                          BoxButtons buttons) {
  boxes_.push_back({std::string(title), std::string(text), buttons});
  // A box with only an Ok button ignores the scripted answer.
  return buttons == BoxButtons::Ok ? BoxAnswer::Ok : answer_;
}

int BlockFont::TextWidth(std::string_view text) {
  return static_cast<int>(text.size()) * kCharWidth;
}

void BlockFont::Draw(const PixelBuffer& target, const Box& clip, int x, int y,
                     std::string_view text, std::uint32_t rgb) {
  const int left = std::max({clip.x, 0});
  // Blocks leave two rows free above and below, so a line at y fills rows y + 2 to y + 13.
  const int top = std::max({clip.y, 0, y + 2});
  const int right = std::min(clip.x + clip.width, target.width);
  const int bottom = std::min({clip.y + clip.height, target.height, y + kLineHeight - 2});
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    // Spaces still take up a cell. With x = 10 the second character starts at 17 and fills columns
    // 17 to 22, leaving 23 free.
    const int cx = x + static_cast<int>(i) * kCharWidth;
    for (int py = top; py < bottom; ++py)
      for (int px = std::max(cx, left); px < std::min(cx + kCharWidth - 1, right); ++px)
        target.pixels[static_cast<std::size_t>(py) * target.stride + px] = rgb;
  }
}

}  // namespace kelvo::display
