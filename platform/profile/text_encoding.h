// A profile file's encoding, as Windows reads such files: 8-bit text as it stands, or Unicode
// marked by its byte-order mark (UTF-8, UTF-16 little- or big-endian). The profile service works
// on UTF-8 text and writes a file back in the encoding it had, byte-order mark and all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvo::profile {

enum class TextEncoding { Plain, Utf8, Utf16Little, Utf16Big };

struct ProfileText {
  TextEncoding encoding = TextEncoding::Plain;
  // Plain: the bytes themselves; otherwise UTF-8, a UTF-16 file's unpaired surrogates kept as
  // three-byte forms, so that the text encodes back to the file's own bytes.
  std::string text;
  std::string unwritable;  // why the text cannot be written back as it was read, or empty
};

ProfileText DecodeProfileText(std::string_view bytes);

// The file's bytes for `text` (a text from DecodeProfileText, edited with UTF-8 text only).
std::string EncodeProfileText(TextEncoding encoding, std::string_view text);

// Whether `s` is UTF-8 text: no stray or overlong bytes, no surrogates.
bool IsUtf8(std::string_view s);

}  // namespace kelvo::profile
