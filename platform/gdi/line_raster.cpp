#include "platform/gdi/line_raster.h"

#include <cstdlib>

#include "platform/gdi/paint.h"

namespace kelvo::gdi::detail {

namespace {
__extension__ using Wide = __int128;  // 2 k a + n of the first visited step needs 67 bits

std::int64_t Sign(std::int64_t v) { return (v > 0) - (v < 0); }
}  // namespace

void PaintLine(DeviceContext& dc, std::int64_t x0, std::int64_t y0, std::int64_t x1,
               std::int64_t y1, Ink ink) {
  const std::int64_t dx = x1 - x0;
  const std::int64_t dy = y1 - y0;
  const bool alongX = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t n = alongX ? std::llabs(dx) : std::llabs(dy);  // pixels: the major steps
  const std::int64_t a = alongX ? std::llabs(dy) : std::llabs(dx);  // minor steps in all
  if (n == 0) return;
  const std::int64_t majorStart = alongX ? x0 : y0;
  const std::int64_t minorStart = alongX ? y0 : x0;
  const std::int64_t majorStep = Sign(alongX ? dx : dy);
  const std::int64_t minorStep = Sign(alongX ? dy : dx);
  const std::int64_t low = alongX ? dc.clip.left : dc.clip.top;
  const std::int64_t high = alongX ? dc.clip.right : dc.clip.bottom;

  // Steps k in [first, last) whose major coordinate lies in [low, high).
  std::int64_t first = majorStep > 0 ? low - majorStart : majorStart - high + 1;
  std::int64_t last = majorStep > 0 ? high - majorStart : majorStart - low + 1;
  first = std::max<std::int64_t>(first, 0);
  last = std::min(last, n);
  if (first >= last) return;

  // Step k lies floor((2 k a + n) / 2 n) minor steps from the start: kept as quotient and rest.
  const Wide start = Wide{2} * first * a + n;
  std::int64_t minor = static_cast<std::int64_t>(start / (Wide{2} * n));
  std::int64_t rest = static_cast<std::int64_t>(start % (Wide{2} * n));
  for (std::int64_t k = first; k < last; ++k) {
    const std::int64_t major = majorStart + k * majorStep;
    const std::int64_t across = minorStart + minor * minorStep;
    PaintPixel(dc, alongX ? major : across, alongX ? across : major, ink);
    rest += 2 * a;
    if (rest >= 2 * n) {
      rest -= 2 * n;
      ++minor;
    }
  }
}

}  // namespace kelvo::gdi::detail
