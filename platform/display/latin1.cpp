/*
 * Converts text between Latin-1 and UTF-8 without a table, because the Latin-1 codes are the first
 * 256 code points of Unicode.
 */
#include "platform/display/latin1.h"

namespace kelvo::display {

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (char c : latin1) {
    const unsigned code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      utf8 += c;
    } else {
      // Two bytes are enough for any code up to 0xFF: 0xE9 becomes 0xC3 0xA9.
      utf8 += static_cast<char>(0xC0 | (code >> 6));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return utf8;
}

std::string Utf8ToLatin1(std::string_view utf8) {
  std::string latin1;
  latin1.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    // Counts the bytes that fit the sequence, so that a broken one is skipped only up to the byte
    // that does not fit: 0xC3 0x41 loses 0xC3 and keeps 'A'.
    std::size_t tail = 1;
    while (length > 1 && tail < length && i + tail < utf8.size() &&
           (static_cast<unsigned char>(utf8[i + tail]) & 0xC0) == 0x80)
      ++tail;
    if (length == 0 || tail != length) {
      i += tail;  // a broken sequence: dropped
      continue;
    }
    // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    unsigned code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    latin1 += code <= 0xFF ? static_cast<char>(code) : '?';
    i += length;
  }
  return latin1;
}

}  // namespace kelvo::display
