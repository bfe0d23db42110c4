#include "platform/display/headless/headless_display.h"

#include <algorithm>

namespace display {

HeadlessDisplay::HeadlessDisplay(int width, int height) : width_(width), height_(height) {}

std::unique_ptr<Display> OpenHeadlessDisplay(std::string&) {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  return std::make_unique<HeadlessDisplay>(kWidth, kHeight);
}

SurfaceId HeadlessDisplay::CreateSurface(const SurfaceShape& shape) {
  Surface surface{shape, {}};
  surface.pixels.assign(static_cast<std::size_t>(std::max(shape.frame.width, 0)) *
                            static_cast<std::size_t>(std::max(shape.frame.height, 0)),
                        0);
  created_.push_back(shape);
  SurfaceId id = nextId_++;
  surfaces_.emplace(id, std::move(surface));
  return id;
}

void HeadlessDisplay::DestroySurface(SurfaceId id) { surfaces_.erase(id); }

void HeadlessDisplay::MoveSurface(SurfaceId id, const Box& frame) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  Surface& s = it->second;
  if (frame.width != s.shape.frame.width || frame.height != s.shape.frame.height)
    s.pixels.assign(static_cast<std::size_t>(std::max(frame.width, 0)) *
                        static_cast<std::size_t>(std::max(frame.height, 0)),
                    0);
  s.shape.frame = frame;
}

PixelBuffer HeadlessDisplay::Pixels(SurfaceId id) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return {};
  Surface& s = it->second;
  return {s.pixels.data(), s.shape.frame.width, s.shape.frame.height, s.shape.frame.width};
}

void HeadlessDisplay::Present(SurfaceId id, const Box& area) {
  if (surfaces_.count(id)) presented_.push_back(area);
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
  return buttons == BoxButtons::Ok ? BoxAnswer::Ok : answer_;
}

FontMetrics HeadlessDisplay::SystemFontMetrics() { return {kLineHeight, 12, kCharWidth}; }

int HeadlessDisplay::TextWidth(std::string_view text) {
  return static_cast<int>(text.size()) * kCharWidth;
}

// Each character is a solid block one pixel short of its cell, so tests can see where text went.
void HeadlessDisplay::DrawText(const PixelBuffer& target, const Box& clip, int x, int y,
                               std::string_view text, std::uint32_t rgb) {
  const int left = std::max({clip.x, 0});
  const int top = std::max({clip.y, 0, y + 2});
  const int right = std::min(clip.x + clip.width, target.width);
  const int bottom = std::min({clip.y + clip.height, target.height, y + kLineHeight - 2});
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    const int cx = x + static_cast<int>(i) * kCharWidth;
    for (int py = top; py < bottom; ++py)
      for (int px = std::max(cx, left); px < std::min(cx + kCharWidth - 1, right); ++px)
        target.pixels[static_cast<std::size_t>(py) * target.stride + px] = rgb;
  }
}

const SurfaceShape* HeadlessDisplay::Shape(SurfaceId id) const {
  auto it = surfaces_.find(id);
  return it == surfaces_.end() ? nullptr : &it->second.shape;
}

}  // namespace display
