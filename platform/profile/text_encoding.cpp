/*
 * Turns a file's bytes into text for editing and back into the file's own encoding.
 * DecodeProfileText picks the encoding from the mark at the start and drops the mark;
 * EncodeProfileText puts it back, so the caller must hand it the encoding that decoding gave.
 * Without a mark the bytes pass through unchanged both ways, whatever they hold. Unpaired UTF-16
 * surrogates travel through the text as three-byte forms, so that a save can write them back as
 * they were.
 */
#include "platform/profile/text_encoding.h"

#include <cstdint>

namespace kelvo::profile {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

bool IsSurrogate(std::uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Surrogates are not stopped here: an unpaired 0xD800 becomes ED A0 80, which NextCodePoint reads
// back when its flag allows.
void PutUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point at `at` and its length; surrogates are let through when `surrogates` says so.
// Length 0 for a byte that starts no form.
std::pair<std::uint32_t, std::size_t> NextCodePoint(std::string_view s, std::size_t at,
                                                    bool surrogates) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char first = byte(at);
  if (first < 0x80) return {first, 1};
  const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
  // A form cut off by the end of the text is refused here, before its missing bytes would be read.
  if (length == 0 || first > 0xF4 || at + length > s.size()) return {0, 0};
  // Keeps the first byte's share of the code point: E2 has length 3, so the mask is 0x0F and 2 is
  // left; 82 and AC then make it 0x20AC.
  std::uint32_t c = first & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {0, 0};
    c = c << 6 | (byte(at + i) & 0x3F);
  }
  // The least code point for each length, so that forms longer than needed are refused: C0 80
  // decodes to 0, which is below 0x80.
  constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || c > 0x10FFFF || (IsSurrogate(c) && !surrogates)) return {0, 0};
  return {c, length};
}

std::uint16_t Unit(std::string_view bytes, std::size_t at, bool little) {
  const auto lo = static_cast<unsigned char>(bytes[at + (little ? 0 : 1)]);
  const auto hi = static_cast<unsigned char>(bytes[at + (little ? 1 : 0)]);
  return static_cast<std::uint16_t>(hi << 8 | lo);
}

void PutUnit(std::string& out, std::uint32_t unit, bool little) {
  const char lo = static_cast<char>(unit & 0xFF), hi = static_cast<char>(unit >> 8 & 0xFF);
  out += little ? lo : hi;
  out += little ? hi : lo;
}

ProfileText DecodeUtf16(std::string_view bytes, bool little) {
  ProfileText decoded{little ? TextEncoding::Utf16Little : TextEncoding::Utf16Big, {}, {}};
  // The odd last byte is not decoded, so a save would drop it; the rest can still be read.
  if (bytes.size() % 2) decoded.unwritable = "a UTF-16 file with an odd number of bytes";
  const std::size_t units = bytes.size() / 2;
  for (std::size_t i = 0; i < units; ++i) {
    std::uint32_t c = Unit(bytes, 2 * i, little);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units) {
      const std::uint32_t low = Unit(bytes, 2 * (i + 1), little);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, and the extra step then
        // passes over its second unit.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    PutUtf8(decoded.text, c);
  }
  return decoded;
}

}  // namespace

ProfileText DecodeProfileText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark))
    return {TextEncoding::Utf8, std::string(bytes.substr(kUtf8Mark.size())), {}};
  if (bytes.starts_with(kUtf16LittleMark))
    return DecodeUtf16(bytes.substr(kUtf16LittleMark.size()), true);
  if (bytes.starts_with(kUtf16BigMark))
    return DecodeUtf16(bytes.substr(kUtf16BigMark.size()), false);
  return {TextEncoding::Plain, std::string(bytes), {}};
}

std::string EncodeProfileText(TextEncoding encoding, std::string_view text) {
  if (encoding == TextEncoding::Plain) return std::string(text);
  if (encoding == TextEncoding::Utf8) return std::string(kUtf8Mark) + std::string(text);
  const bool little = encoding == TextEncoding::Utf16Little;
  std::string out(little ? kUtf16LittleMark : kUtf16BigMark);
  for (std::size_t at = 0; at < text.size();) {
    auto [c, length] = NextCodePoint(text, at, true);
    if (length == 0) {
      c = 0xFFFD;  // only a caller's broken text comes here
      // Stepping a single byte keeps the loop moving and picks up a good form that starts right
      // after the bad byte.
      length = 1;
    }
    if (c >= 0x10000) {
      PutUnit(out, 0xD800 + ((c - 0x10000) >> 10), little);
      PutUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), little);
    } else {
      PutUnit(out, c, little);
    }
    at += length;
  }
  return out;
}

// Stricter than the encoder: surrogates are refused, so text that passes cannot bring half a pair
// into a file.
bool IsUtf8(std::string_view s) {
  for (std::size_t at = 0; at < s.size();) {
    const std::size_t length = NextCodePoint(s, at, false).second;
    if (length == 0) return false;
    at += length;
  }
  return true;
}

}  // namespace kelvo::profile
