/*
 * Builds an icon in memory: a header, one directory entry per image, then the PNG bytes unchanged.
 * Each image is checked just before its entry is written, and the first bad one ends the work with
 * an empty result. The image bytes follow in a second pass, so both loops must keep the same order
 * for the offsets to hold.
 */
#include "resources/icon_file.h"

#include <cstdint>
#include <string_view>

namespace dottime {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kWidthAt = 16;  // in the IHDR chunk that follows the signature
constexpr std::size_t kHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;
constexpr std::uint32_t kLargestSide = 256;

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The cast keeps bytes from 0x80 up from being sign-extended where char is signed.
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

std::string IconFile(const std::vector<std::string>& pngs, std::string& error) {
  std::string out;
  PutLittleEndian(out, 0, 2);  // reserved
  PutLittleEndian(out, 1, 2);  // an icon, not a cursor
  PutLittleEndian(out, static_cast<std::uint32_t>(pngs.size()), 2);
  // Two images start their data at 6 + 2 * 16 = 38; if the first has 1000 bytes, the second lies
  // at 1038.
  std::uint32_t offset = static_cast<std::uint32_t>(kHeaderBytes + kEntryBytes * pngs.size());
  for (const std::string& png : pngs) {
    // The 24 bytes asked for here cover both size fields, as BigEndian32 does no bounds check.
    if (png.size() < kWidthAt + 8 || !png.starts_with(kPngSignature)) {
      error = "not a PNG image";
      return {};
    }
    const std::uint32_t width = BigEndian32(png, kWidthAt), height = BigEndian32(png, kWidthAt + 4);
    if (width != height || width == 0 || width > kLargestSide) {
      error =
          "a PNG of " + std::to_string(width) + " x " + std::to_string(height) + " is no icon size";
      return {};
    }
    PutLittleEndian(out, width % kLargestSide, 1);  // 0 stands for 256
    PutLittleEndian(out, height % kLargestSide, 1);
    PutLittleEndian(out, 0, 1);   // no palette
    PutLittleEndian(out, 0, 1);   // reserved
    PutLittleEndian(out, 1, 2);   // planes
    PutLittleEndian(out, 32, 2);  // bits per pixel
    PutLittleEndian(out, static_cast<std::uint32_t>(png.size()), 4);
    PutLittleEndian(out, offset, 4);
    offset += static_cast<std::uint32_t>(png.size());
  }
  for (const std::string& png : pngs) out += png;
  return out;
}

}  // namespace dottime
