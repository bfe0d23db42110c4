// Memory contexts, surface contexts for the window system, and their drawing mode.
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/surface_dc.h"

using namespace kelvo;
using namespace kelvo::gdi::detail;

namespace {

HDC MakeContext(Kind kind, const display::PixelBuffer& target, POINT origin, const Area& clip,
                Bitmap* bitmap, gdi::InkMap* ink) {
  // On success the new context is owned by the handle table, and dc only points at it.
  GdiState& s = State();
  auto context = std::make_unique<DeviceContext>(kind);
  DeviceContext* dc = context.get();
  dc->target = target;
  dc->origin = origin;
  dc->clip = clip;
  dc->bitmap = bitmap;
  dc->ink = ink;
  dc->brush = static_cast<Brush*>(s.stock[WHITE_BRUSH]);
  dc->pen = static_cast<Pen*>(s.stock[BLACK_PEN]);
  const WORD handle = s.Register(std::move(context));
  // When the table is full the context has already been destroyed with its unique_ptr, so dc must
  // not be used before this check. The selections go up only after it, so a failed call leaves the
  // counts as they were.
  if (!handle) return nullptr;
  for (Object* o : {static_cast<Object*>(dc->brush), static_cast<Object*>(dc->pen),
                    static_cast<Object*>(dc->bitmap)})
    if (o) ++o->selections;
  return kelvo::MakeHandle<HDC>(handle);
}

// The kind must match, so DeleteDC refuses a surface context and DeleteSurfaceDC a memory one. The
// selection counts drop before Unregister, which destroys the context they are reached through;
// without that, DeleteObject would go on refusing those objects.
BOOL DestroyContext(HDC handle, Kind kind) {
  DeviceContext* dc = FindDC(handle, kind);
  if (!dc) return FALSE;
  for (Object* o : {static_cast<Object*>(dc->brush), static_cast<Object*>(dc->pen),
                    static_cast<Object*>(dc->bitmap)})
    if (o) --o->selections;
  State().Unregister(kelvo::HandleValue(handle));
  return TRUE;
}

// The part of a buffer that may be written; nothing of a malformed one.
Area BoundsOf(const display::PixelBuffer& b) {
  if (!b.pixels || b.width <= 0 || b.height <= 0 || b.stride < b.width) return {};
  return {0, 0, b.width, b.height};
}

}  // namespace

HDC CreateCompatibleDC(HDC model) {
  GdiState& s = State();
  if (model && !FindDC(model)) return nullptr;
  if (TakeFailure(s.failMemoryDCs)) return nullptr;
  // The model is only checked, nothing is taken from it. Every new memory context starts on the
  // shared 1 x 1 default bitmap, so its bitmap is never null and SelectBitmap always has something
  // to swap out.
  Bitmap* bitmap = s.defaultBitmap;
  const display::PixelBuffer target{bitmap->storage.pixels.get(), 1, 1, 1};
  return MakeContext(Kind::MemoryDC, target, {0, 0}, {0, 0, 1, 1}, bitmap, &bitmap->storage.ink);
}

BOOL DeleteDC(HDC dc) { return DestroyContext(dc, Kind::MemoryDC); }

int SetROP2(HDC dc, int mode) {
  DeviceContext* context = FindDC(dc);
  // The modes start at R2_BLACK, which is 1, so 0 is free to mean failure.
  if (!context || mode < R2_BLACK || mode > R2_WHITE) return 0;
  const int previous = context->rop2;
  context->rop2 = mode;
  return previous;
}

int GetROP2(HDC dc) {
  const DeviceContext* context = FindDC(dc);
  return context ? context->rop2 : 0;
}

namespace kelvo::gdi {

HDC CreateSurfaceDC(const display::PixelBuffer& target, POINT origin, const RECT& clip,
                    InkMap* ink) {
  if (TakeFailure(State().failSurfaceDCs)) return nullptr;
  // A malformed buffer has empty bounds, so its context is still made but with an empty clip.
  Area area = Intersect(AreaOf(clip), BoundsOf(target));
  if (area.Empty()) area = {};
  // A map of another size would give wrong spans for the rows; without one, black fills write
  // their whole area.
  if (ink && !ink->Fits(target.width, target.height)) ink = nullptr;
  return MakeContext(Kind::SurfaceDC, target, origin, area, nullptr, ink);
}

RECT TakeTouchedArea(HDC dc) {
  DeviceContext* context = FindDC(dc);
  if (!context) return {};
  const RECT touched = RectOf(context->touched);
  // Cleared on reading, so the next call reports only what was touched since this one.
  context->touched = {};
  return touched;
}

BOOL DeleteSurfaceDC(HDC dc) { return DestroyContext(dc, Kind::SurfaceDC); }

void UseFont(display::FontRenderer* font) { State().font = font; }

}  // namespace kelvo::gdi
