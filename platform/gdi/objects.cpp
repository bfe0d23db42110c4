// Brushes, pens and bitmaps: making, selecting and deleting them.
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/pixel_ops.h"

using namespace kelvo::gdi::detail;

namespace {

// 67108864 pixels, so 8192 x 8192 is the largest square that passes.
constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 26;

template <class T>
T* Adopt(std::unique_ptr<T> object) {
  // The plain pointer is taken before the move; when the table is full the object is destroyed and
  // null is returned, which HandleOf turns into a null handle.
  T* adopted = object.get();
  return State().Register(std::move(object)) ? adopted : nullptr;
}

template <class Handle, class T>
Handle HandleOf(T* object) {
  return object ? kelvo::MakeHandle<Handle>(object->handle) : nullptr;
}

// Puts `next` in `slot` and returns the handle of what was there.
template <class T>
HGDIOBJ Swap(T*& slot, T* next) {
  // The slot must not be null. Selecting the object already there lowers and raises the same
  // count, leaving it unchanged, and returns its own handle.
  T* previous = slot;
  --previous->selections;
  ++next->selections;
  slot = next;
  return kelvo::MakeHandle<HGDIOBJ>(previous->handle);
}

HGDIOBJ SelectBitmap(DeviceContext& dc, Bitmap& bitmap) {
  // A surface context has no bitmap, so Swap would have nothing to take out.
  if (dc.kind != Kind::MemoryDC) return nullptr;
  // A bitmap is held by one context at a time, except a stock one, which many may share; selecting
  // it again into its own context is allowed.
  const bool elsewhere = bitmap.selections > 0 && !bitmap.stock && dc.bitmap != &bitmap;
  if (elsewhere) return nullptr;
  // Target, clip and ink map all refer to the selected bitmap, so they change together with it.
  dc.target = {bitmap.storage.pixels.get(), bitmap.width, bitmap.height, bitmap.width};
  dc.clip = {0, 0, bitmap.width, bitmap.height};
  dc.ink = &bitmap.storage.ink;
  return Swap(dc.bitmap, &bitmap);
}

}  // namespace

HGDIOBJ GetStockObject(int object) {
  if (object < 0 || static_cast<std::size_t>(object) >= kStockCount) return nullptr;
  return HandleOf<HGDIOBJ>(State().stock[static_cast<std::size_t>(object)]);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  if (TakeFailure(State().failObjects)) return nullptr;
  auto brush = std::make_unique<Brush>();
  brush->pixel = PixelOf(colour);
  return HandleOf<HBRUSH>(Adopt(std::move(brush)));
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  // Checked before the failure hook, so an unsupported style does not use up a pending failure.
  if (style != PS_SOLID && style != PS_NULL) return nullptr;
  if (TakeFailure(State().failObjects)) return nullptr;
  auto pen = std::make_unique<Pen>();
  pen->pixel = PixelOf(colour);
  // Width 0 marks the null pen, so a solid pen asked for with width 0 or less gets 1.
  pen->width = style == PS_NULL ? 0 : std::max(width, 1);
  return HandleOf<HPEN>(Adopt(std::move(pen)));
}

// A zero width or height gives a 1 x 1 bitmap, as Windows does.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  GdiState& s = State();
  if (!FindDC(dc) || width < 0 || height < 0) return nullptr;
  if (width == 0 || height == 0) width = height = 1;
  // Multiplied in 64 bits: 65536 x 65536 would overflow an int, but here gives 4294967296 and is
  // refused.
  const std::int64_t count = std::int64_t{width} * height;
  if (count > kMaxBitmapPixels || TakeFailure(s.failObjects)) return nullptr;
  auto bitmap = std::make_unique<Bitmap>();
  bitmap->storage = s.pool.Take(width, height);
  if (!bitmap->storage.pixels) return nullptr;
  bitmap->width = width;
  bitmap->height = height;
  return HandleOf<HBITMAP>(Adopt(std::move(bitmap)));
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DeviceContext* context = FindDC(dc);
  if (!context) return nullptr;
  if (auto* brush = Find<Brush>(object)) return Swap(context->brush, brush);
  if (auto* pen = Find<Pen>(object)) return Swap(context->pen, pen);
  if (auto* bitmap = Find<Bitmap>(object)) return SelectBitmap(*context, *bitmap);
  return nullptr;
}

// Stock objects stay; an object still selected into a context stays and the call fails.
BOOL DeleteObject(HGDIOBJ object) {
  GdiState& s = State();
  Object* o = FindObject(object);
  if (!o) return FALSE;
  if (o->stock) return TRUE;
  // Contexts keep plain pointers to what is selected, which would dangle if it were deleted now.
  if (o->selections > 0) return FALSE;
  // The storage moves to the pool first, because Unregister destroys the bitmap;
  // CreateCompatibleBitmap takes its storage from the same pool.
  if (o->kind == Kind::Bitmap) s.pool.Give(std::move(static_cast<Bitmap*>(o)->storage));
  s.Unregister(o->handle);
  return TRUE;
}
