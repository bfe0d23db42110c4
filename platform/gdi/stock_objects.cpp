/*
 * Builds the ready-made brushes and pens from a constant table, in number order, and then the
 * default bitmap. Each object is marked as stock and handed over to the state, which also keeps a
 * direct pointer to it. Those pointers stay good only as long as the registered objects live.
 */
#include "platform/gdi/stock_objects.h"

#include "platform/gdi/pixel_ops.h"

namespace kelvo::gdi::detail {
namespace {

struct StockEntry {
  Kind kind;
  COLORREF colour;
  // Becomes the hollow flag of a brush, but a width of 0 for a pen.
  bool hollow;
};

// By GetStockObject number.
constexpr StockEntry kStock[kStockCount] = {
    {Kind::Brush, RGB(255, 255, 255), false},  // WHITE_BRUSH
    {Kind::Brush, RGB(192, 192, 192), false},  // LTGRAY_BRUSH
    {Kind::Brush, RGB(128, 128, 128), false},  // GRAY_BRUSH
    {Kind::Brush, RGB(64, 64, 64), false},     // DKGRAY_BRUSH
    {Kind::Brush, RGB(0, 0, 0), false},        // BLACK_BRUSH
    {Kind::Brush, RGB(0, 0, 0), true},         // NULL_BRUSH
    {Kind::Pen, RGB(255, 255, 255), false},    // WHITE_PEN
    {Kind::Pen, RGB(0, 0, 0), false},          // BLACK_PEN
    {Kind::Pen, RGB(0, 0, 0), true},           // NULL_PEN
};

template <class T>
T* Keep(GdiState& state, std::unique_ptr<T> object) {
  // Taken before the move below, which leaves `object` empty.
  T* kept = object.get();
  kept->stock = true;
  state.Register(std::move(object));
  return kept;
}

}  // namespace

void MakeStockObjects(GdiState& state) {
  for (std::size_t i = 0; i < kStockCount; ++i) {
    const StockEntry& shape = kStock[i];
    // Whatever is not a brush is made as a pen.
    if (shape.kind == Kind::Brush) {
      auto brush = std::make_unique<Brush>();
      brush->pixel = PixelOf(shape.colour);
      brush->hollow = shape.hollow;
      state.stock[i] = Keep(state, std::move(brush));
    } else {
      auto pen = std::make_unique<Pen>();
      pen->pixel = PixelOf(shape.colour);
      pen->width = shape.hollow ? 0 : 1;
      state.stock[i] = Keep(state, std::move(pen));
    }
  }
  auto bitmap = std::make_unique<Bitmap>();
  bitmap->storage = state.pool.Take(1, 1);
  bitmap->width = bitmap->height = 1;
  state.defaultBitmap = Keep(state, std::move(bitmap));
}

}  // namespace kelvo::gdi::detail
