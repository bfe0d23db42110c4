/*
 * Captures the root window by running xwd and decoding its dump, and reads the cursor's image
 * through XFixes. The dump is read whole, then its header and size are checked, and only then are
 * its pixels decoded. Nothing is kept between calls.
 */
#include "tests/display/screenshot.h"

#include <cstdio>
#include <memory>
#include <string>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace kelvo::display::testing {

namespace {

// The fields of an xwd file's header that matter here, by their place among its 32-bit words.
enum HeaderWord {
  // In bytes, with the window's name that follows the fixed fields, so it can be more than 25 * 4.
  kHeaderSize = 0,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  // Rows may be padded, so this can be more than the width times the pixel's size.
  kBytesPerLine = 12,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColourCount = 19,
  kHeaderWords = 25,
};
constexpr std::size_t kColourEntryBytes = 12;

// xwd writes its header big-endian on every machine; only the pixels follow kByteOrder.
std::uint32_t BigEndian(const std::string& data, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(data[at + i]);
  return v;
}

// The bytes 33 22 11 with the least significant first, or 11 22 33 with the most significant
// first, both give 0x112233.
std::uint32_t Pixel(const std::string& data, std::size_t at, std::size_t bytes,
                    bool mostSignificantFirst) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < bytes; ++i) {
    const std::uint32_t byte = static_cast<unsigned char>(data[at + i]);
    v |= mostSignificantFirst ? byte << (8 * (bytes - 1 - i)) : byte << (8 * i);
  }
  return v;
}

// The command's exit status is dropped, so a failure shows only as empty or short output.
std::string ReadAll(const std::string& command) {
  std::string data;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return data;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
    data.append(buffer, n);
  return data;
}

}  // namespace

std::optional<Screenshot> TakeScreenshot(const XServer& server) {
  const std::string data = ReadAll("DISPLAY=" + server.Name() + " xwd -root -silent");
  if (data.size() < kHeaderWords * 4) return std::nullopt;
  auto word = [&](HeaderWord w) { return BigEndian(data, static_cast<std::size_t>(w) * 4); };
  const std::uint32_t bits = word(kBitsPerPixel);
  if ((bits != 24 && bits != 32) || word(kRedMask) != 0xFF0000 || word(kGreenMask) != 0xFF00 ||
      word(kBlueMask) != 0xFF)
    return std::nullopt;
  Screenshot shot;
  shot.width = static_cast<int>(word(kWidth));
  shot.height = static_cast<int>(word(kHeight));
  const std::size_t stride = word(kBytesPerLine);
  const std::size_t bytes = bits / 8;
  // The colour table lies between header and pixels: a header of 104 bytes and 256 colours put the
  // first pixel at 104 + 256 * 12 = 3176.
  const std::size_t start = word(kHeaderSize) + word(kColourCount) * kColourEntryBytes;
  // Pixel does not check its bounds, so a dump cut short has to be turned away here.
  if (data.size() < start + stride * shot.height) return std::nullopt;
  shot.pixels.reserve(static_cast<std::size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      shot.pixels.push_back(
          Pixel(data, start + y * stride + x * bytes, bytes, word(kByteOrder) != 0) & 0xFFFFFF);
  return shot;
}

bool CursorShown(const XServer& server) {
  ::Display* x = XOpenDisplay(server.Name().c_str());
  if (!x) return false;
  XFixesCursorImage* image = XFixesGetCursorImage(x);
  bool shown = false;
  // XFixes gives each pixel as ARGB, with alpha in bits 24 to 31.
  for (int i = 0; image && i < image->width * image->height; ++i)
    shown = shown || (image->pixels[i] >> 24) != 0;
  if (image) XFree(image);
  XCloseDisplay(x);
  return shown;
}

}  // namespace kelvo::display::testing
