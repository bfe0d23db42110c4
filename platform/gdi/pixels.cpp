// Single pixels; SetPixel ignores the drawing mode, and in a bitmap is a fill of one pixel.
#include "platform/gdi/paint.h"

using namespace kelvo::gdi::detail;

namespace {

struct Located {
  DeviceContext* context = nullptr;
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// The context and the target position of (x, y), or no context when it lies outside the clip.
Located Locate(HDC dc, int x, int y) {
  DeviceContext* context = FindDC(dc);
  if (!context) return {};
  const std::int64_t tx = context->TargetX(x);
  const std::int64_t ty = context->TargetY(y);
  const Area& c = context->clip;
  if (tx < c.left || tx >= c.right || ty < c.top || ty >= c.bottom) return {};
  return {context, tx, ty};
}

}  // namespace

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
  const Located at = Locate(dc, x, y);
  if (!at.context) return CLR_INVALID;
  const std::uint32_t pixel = PixelOf(colour);
  const Area area{at.x, at.y, at.x + 1, at.y + 1};
  if (!at.context->bitmap || Record(at.context->bitmap->storage, {area, CopyInk(pixel)})) {
    *at.context->PixelAt(at.x, at.y) = pixel;
    at.context->Touch(area);
  }
  return ColourOf(pixel);
}

COLORREF GetPixel(HDC dc, int x, int y) {
  const Located at = Locate(dc, x, y);
  if (!at.context) return CLR_INVALID;
  Settle(*at.context);
  return ColourOf(*at.context->PixelAt(at.x, at.y));
}
