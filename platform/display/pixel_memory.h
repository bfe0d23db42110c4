// Memory for pixels, black until drawn on. A buffer beyond a few pages comes straight from the
// kernel as zero pages, so that its black costs no memory; one of half a large page or more starts
// on a large page, so that it can be given large pages once its first picture is out: a frame's
// rows, each on a 4 KiB page of its own, then need a few address translations instead of one or
// two a row, which the processor has lost again by the next refresh. Not before: a large page is
// committed whole at its first touch, which would delay the first picture. The price is memory in
// 2 MiB steps around what is drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kelvo::display {

struct ReleasePixels {
  std::size_t mapped = 0;  // bytes mapped; 0: from the heap
  void operator()(std::uint32_t* pixels) const;
};

using PixelMemory = std::unique_ptr<std::uint32_t[], ReleasePixels>;

// `count` black pixels; null when memory is short.
PixelMemory AllocatePixels(std::size_t count);
// The presents of a window after which its pixels ask for large pages: about a second of frames,
// the first picture long out.
constexpr int kPresentsBeforeLargePages = 60;
// Asks for large pages under a buffer that starts on one; the kernel merges the pages already
// drawn on in its own time.
void AskForLargePages(const PixelMemory& pixels);

}  // namespace kelvo::display
