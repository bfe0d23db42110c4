// The drawing layer's objects and contexts, all in one table of 16-bit handles so that a handle
// of the wrong kind is told apart from a right one; shared by the files of this folder only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/display/display.h"
#include "platform/gdi/area.h"
#include "platform/gdi/bitmap_pool.h"
#include "platform/gdi/wingdi.h"
#include "platform/handles/handle_table.h"

namespace kelvo::gdi::detail {

enum class Kind : std::uint8_t { MemoryDC, SurfaceDC, Brush, Pen, Bitmap };
constexpr std::size_t kKindCount = 5;

struct Entry {
  explicit Entry(Kind k) : kind(k) {}
  virtual ~Entry() = default;
  const Kind kind;
};

struct Object : Entry {
  using Entry::Entry;
  WORD handle = 0;
  bool stock = false;
  int selections = 0;  // contexts it is selected into
};

struct Brush final : Object {
  static constexpr Kind kKind = Kind::Brush;
  Brush() : Object(kKind) {}
  std::uint32_t pixel = 0;
  bool hollow = false;
};

struct Pen final : Object {
  static constexpr Kind kKind = Kind::Pen;
  Pen() : Object(kKind) {}
  std::uint32_t pixel = 0;
  int width = 1;  // 0 for a null pen
};

struct Bitmap final : Object {
  static constexpr Kind kKind = Kind::Bitmap;
  Bitmap() : Object(kKind) {}
  PixelStorage storage;
  int width = 0;
  int height = 0;
};

struct DeviceContext final : Entry {
  using Entry::Entry;

  display::PixelBuffer target;
  Area clip;                   // target coordinates, inside the target
  POINT origin{};              // where (0, 0) falls in the target
  Bitmap* bitmap = nullptr;    // memory contexts only
  gdi::InkMap* ink = nullptr;  // where the target may not be black; null: anywhere
  Brush* brush = nullptr;
  Pen* pen = nullptr;
  int rop2 = R2_COPYPEN;
  COLORREF textColour = RGB(0, 0, 0);
  COLORREF bkColour = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  POINT position{};  // MoveToEx / LineTo, in the context's coordinates
  Area touched;      // target coordinates

  std::int64_t TargetX(std::int64_t x) const { return x + origin.x; }
  std::int64_t TargetY(std::int64_t y) const { return y + origin.y; }
  // For coordinates inside the clip.
  std::uint32_t* PixelAt(std::int64_t x, std::int64_t y) const {
    return target.pixels + y * target.stride + x;
  }
  // Every write: the area may have changed and may now hold ink.
  void Touch(const Area& area) {
    touched = Bounding(touched, area);
    if (ink) ink->Mark(area);
  }
};

constexpr std::size_t kStockCount = NULL_PEN + 1;

struct GdiState {
  GdiState();
  // Forgets every context and object and makes the stock objects again; keeps the display.
  void Reset();
  // Adds to the table; 0 when it is full.
  WORD Register(std::unique_ptr<Entry> entry);
  void Unregister(WORD handle);

  kelvo::HandleTable<Entry> entries;
  std::array<Object*, kStockCount> stock{};  // by GetStockObject number
  Bitmap* defaultBitmap = nullptr;           // what a new memory context holds
  BitmapPool pool;
  display::FontRenderer* font = nullptr;
  int failSurfaceDCs = 0;
  int failMemoryDCs = 0;
  int failObjects = 0;
  std::array<int, kKindCount> live{};  // by kind, stock objects not counted
};

inline GdiState& State() {
  static GdiState state;
  return state;
}

// Counts down a failure hook: true when this call is to fail.
bool TakeFailure(int& pending);

constexpr bool IsObjectKind(Kind kind) {
  return kind == Kind::Brush || kind == Kind::Pen || kind == Kind::Bitmap;
}

// Look-ups, on every drawing call: null for an unknown handle or one of another kind. A handle
// whose pointer holds more than a 16-bit number is nobody's.
template <class Handle>
inline Entry* FindEntry(Handle h) {
  const WORD value = kelvo::HandleValue(h);
  return kelvo::MakeHandle<Handle>(value) == h ? State().entries.Find(value) : nullptr;
}

inline DeviceContext* FindDC(HDC dc) {
  Entry* e = FindEntry(dc);
  return e && (e->kind == Kind::MemoryDC || e->kind == Kind::SurfaceDC)
             ? static_cast<DeviceContext*>(e)
             : nullptr;
}

inline DeviceContext* FindDC(HDC dc, Kind kind) {
  DeviceContext* context = FindDC(dc);
  return context && context->kind == kind ? context : nullptr;
}

inline Object* FindObject(HGDIOBJ object) {
  Entry* e = FindEntry(object);
  return e && IsObjectKind(e->kind) ? static_cast<Object*>(e) : nullptr;
}

template <class T>
T* Find(HGDIOBJ object) {
  Object* o = FindObject(object);
  return o && o->kind == T::kKind ? static_cast<T*>(o) : nullptr;
}

}  // namespace kelvo::gdi::detail
