#include "platform/display/headless/headless_display.h"

#include <algorithm>

namespace kelvo::display {

HeadlessDisplay::HeadlessDisplay(int width, int height) : width_(width), height_(height) {}

void HeadlessDisplay::Resize(Surface& s, const Box& frame) {
  const std::size_t count = static_cast<std::size_t>(std::max(frame.width, 0)) *
                            static_cast<std::size_t>(std::max(frame.height, 0));
  s.pixels.assign(count, 0);
  s.shown.assign(count, 0);
}

std::unique_ptr<Display> OpenHeadlessDisplay(const OpenRequest&, std::string&) {
  constexpr int kWidth = 640;
  constexpr int kHeight = 480;
  return std::make_unique<HeadlessDisplay>(kWidth, kHeight);
}

SurfaceId HeadlessDisplay::CreateSurface(const SurfaceShape& shape) {
  Surface surface{shape, {}, {}};
  Resize(surface, shape.frame);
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
  if (frame.width != s.shape.frame.width || frame.height != s.shape.frame.height) Resize(s, frame);
  s.shape.frame = frame;
}

PixelBuffer HeadlessDisplay::Pixels(SurfaceId id) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return {};
  Surface& s = it->second;
  return {s.pixels.data(), s.shape.frame.width, s.shape.frame.height, s.shape.frame.width};
}

PixelBuffer HeadlessDisplay::Shown(SurfaceId id) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return {};
  Surface& s = it->second;
  return {s.shown.data(), s.shape.frame.width, s.shape.frame.height, s.shape.frame.width};
}

void HeadlessDisplay::Present(SurfaceId id, const Box& area) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  presented_.push_back(area);
  Surface& s = it->second;
  const int width = s.shape.frame.width;
  const int left = std::max(area.x, 0);
  const int right = std::min(area.x + area.width, width);
  const int top = std::max(area.y, 0);
  const int bottom = std::min(area.y + area.height, s.shape.frame.height);
  if (left >= right || top >= bottom) return;
  presentedPixels_ += std::int64_t{right - left} * (bottom - top);
  for (int y = top; y < bottom; ++y) {
    const std::size_t from = static_cast<std::size_t>(y) * width + left;
    std::copy_n(s.pixels.begin() + from, right - left, s.shown.begin() + from);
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

}  // namespace kelvo::display
