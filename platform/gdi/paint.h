// Writing ink into a context's target, clipped to its clip and recorded as touched. Black writes
// only where the target may hold ink. A memory context's writes go through its bitmap's journal,
// which may keep them until the pixels are needed.
#pragma once

#include "platform/gdi/gdi_state.h"
#include "platform/gdi/pixel_ops.h"

namespace kelvo::gdi::detail {

// Black over `area` (target coordinates, inside the clip), written only inside the ink map's
// spans: a black fill over black is no work and touches nothing.
inline void PaintBlack(DeviceContext& dc, const Area& area) {
  const InkMap& ink = *dc.ink;
  for (std::int64_t y = std::max(area.top, ink.Top()); y < std::min(area.bottom, ink.Bottom());
       ++y) {
    const auto [left, right] = ink.InkIn(y, area.left, area.right);
    if (left >= right) continue;
    std::memset(dc.PixelAt(left, y), 0,
                static_cast<std::size_t>(right - left) * sizeof(std::uint32_t));
    dc.touched = Bounding(dc.touched, {left, y, right, y + 1});
  }
  dc.ink->Unmark(area);
}

// Steps done on a bitmap's pixels, in order.
void Draw(PixelStorage& storage, std::span<const DrawStep> steps);
// A step added to a bitmap's journal: whether to do it now, the steps that waited before it done.
inline bool Record(PixelStorage& storage, const DrawStep& step) {
  if (storage.journal.AtOnce()) return true;
  const DrawingJournal::Now now = storage.journal.Add(step);
  Draw(storage, now.before);
  return now.step;
}

// `area` (target coordinates, inside the clip) with one ink.
inline void PaintArea(DeviceContext& dc, const Area& area, Ink ink) {
  if (area.Empty()) return;
  if (dc.bitmap && !Record(dc.bitmap->storage, {area, ink})) return;
  if (dc.ink && ink == Ink{}) return PaintBlack(dc, area);
  for (std::int64_t y = area.top; y < area.bottom; ++y)
    ApplyInk(dc.PixelAt(area.left, y), static_cast<std::size_t>(area.right - area.left), ink);
  if (ink.whereClear != 0) return dc.Touch(area);
  dc.touched = Bounding(dc.touched, area);  // black pixels stay black: no new ink
  if (dc.ink) dc.ink->Rewritten();
}

// A transfer with a source, `s` at `shift` from `area` of `d`, in any raster operation; `brush`
// is the pixel of d's brush.
void TransferRows(DeviceContext& d, const DeviceContext& s, const Area& area, std::int64_t shiftX,
                  std::int64_t shiftY, DWORD rop, std::uint32_t brush);

// A memory context's bitmap with its journal's steps done, before its pixels are read; before
// they are written other than by steps, the journal forgets what it did, too.
void Settle(const DeviceContext& dc);
void SettleForWriting(const DeviceContext& dc);
void Settle(PixelStorage& storage);

// [x0, x1) of target row y, which must lie inside the clip's rows.
inline void PaintRow(DeviceContext& dc, std::int64_t y, std::int64_t x0, std::int64_t x1, Ink ink) {
  PaintArea(dc, {std::max(x0, dc.clip.left), y, std::min(x1, dc.clip.right), y + 1}, ink);
}

inline void PaintPixel(DeviceContext& dc, std::int64_t x, std::int64_t y, Ink ink) {
  if (y < dc.clip.top || y >= dc.clip.bottom) return;
  PaintRow(dc, y, x, x + 1, ink);
}

// The ink of the context's pen or brush in its drawing mode; null when it draws nothing.
struct ShapeInks {
  Ink pen;
  Ink brush;
  bool outlined;
  bool filled;
};

inline ShapeInks InksOf(const DeviceContext& dc) {
  return {InkOf(dc.rop2, dc.pen->pixel), InkOf(dc.rop2, dc.brush->pixel), dc.pen->width > 0,
          !dc.brush->hollow};
}

}  // namespace kelvo::gdi::detail
