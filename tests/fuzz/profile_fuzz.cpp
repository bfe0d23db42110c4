// Arbitrary file contents and texts through the profile reader and writer: nothing may crash,
// a write must read back as written, and no other entry may change.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crt/crt.h"
#include "platform/profile/ini_edit.h"
#include "platform/profile/ini_line.h"
#include "platform/profile/ini_search.h"

namespace {

using namespace kelvo::profile;

constexpr std::size_t kLongestName = 24;
constexpr std::size_t kLongestValue = 48;

// Texts arrive as C strings: nothing past a NUL byte.
std::string CString(std::string s) { return std::string(s.c_str()); }

// Aborting makes a broken rule end the process like a crash, which is how the fuzzer notices it
// and keeps the input.
void Require(bool condition) {
  if (!condition) std::abort();
}

// Copies the found text out of the buffer it points into, and keeps a missing entry (nullopt)
// apart from an entry whose value is empty.
std::optional<std::string> Owned(std::optional<std::string_view> s) {
  return s ? std::optional<std::string>(*s) : std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = CString(input.ConsumeRandomLengthString(kLongestName));
  const std::string key = CString(input.ConsumeRandomLengthString(kLongestName));
  const std::string value = CString(input.ConsumeRandomLengthString(kLongestValue));
  const std::string otherSection = CString(input.ConsumeRandomLengthString(kLongestName));
  const std::string otherKey = CString(input.ConsumeRandomLengthString(kLongestName));
  const bool removes = input.ConsumeBool();
  // Taken last, since it uses up the input and would leave nothing for a later call.
  const std::string text = input.ConsumeRemainingBytesAsString();

  // The lookup comes before the refusal below, so the reader also meets names that the writer
  // would not take. The parsed number is dropped: only a crash matters here.
  if (const auto found = FindIniValue(text, TrimBlanks(section), TrimBlanks(key)))
    kelvo::crt::atol(std::string(*found).c_str());
  if (RefuseIniTexts(section, key, value)) return 0;

  // If both pairs of names mean one entry after trimming, the edit rightly changes it, so the
  // check for an untouched entry must not apply.
  const bool sameEntry = SameName(TrimBlanks(section), TrimBlanks(otherSection)) &&
                         SameName(TrimBlanks(key), TrimBlanks(otherKey));
  const auto otherBefore =
      Owned(FindIniValue(text, TrimBlanks(otherSection), TrimBlanks(otherKey)));
  // A nullopt value asks for the entry to be removed.
  const std::string edited = EditIniText(
      text, section, key, removes ? std::nullopt : std::optional<std::string_view>(value));
  // The reader gives values without their outer blanks, so the trimmed value is what must come
  // back.
  if (!removes)
    Require(FindIniValue(edited, TrimBlanks(section), TrimBlanks(key)) == TrimBlanks(value));
  if (!sameEntry)
    Require(Owned(FindIniValue(edited, TrimBlanks(otherSection), TrimBlanks(otherKey))) ==
            otherBefore);
  return 0;
}
