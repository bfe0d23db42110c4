// Profile files in Unicode, as a text editor saves them ("Unicode", "UTF-8 with BOM"): read as
// Windows reads them, and written back in their own encoding, mark and all, with every other
// character as it was; nothing ever makes a file of two encodings.
#include <gtest/gtest.h>

#include <string>

#include "platform/profile/winprofile.h"
#include "tests/profile/profile_sandbox.h"
#include "tests/support/case_name.h"

namespace {

using kelvo::testing::ProfileSandbox;

constexpr const char* kFile = "CONTROL.INI";
constexpr const char* kSection = "Screen Saver.Kelvo";

enum class Form { Utf16Little, Utf16Big, Utf8WithMark };

// The file's bytes for a text, each form written out here on its own.
std::string Bytes(Form form, const std::u16string& text) {
  std::string out;
  if (form == Form::Utf8WithMark) {
    out = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < text.size(); ++i) {
      char32_t c = text[i];
      if (c >= 0xD800 && c <= 0xDBFF) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
      if (c < 0x80) {
        out += static_cast<char>(c);
      } else if (c < 0x800) {
        out += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
      } else if (c < 0x10000) {
        out += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                static_cast<char>(0x80 | (c & 0x3F))};
      } else {
        out += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
                static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
      }
    }
    return out;
  }
  const bool little = form == Form::Utf16Little;
  for (const char16_t unit : u"\uFEFF" + text) {
    const char lo = static_cast<char>(unit & 0xFF), hi = static_cast<char>(unit >> 8);
    out += little ? std::string{lo, hi} : std::string{hi, lo};
  }
  return out;
}

struct EncodingCase {
  const char* what;
  Form form;
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << kelvo::test::CamelCase(c.what); }

class ProfileEncoding : public ::testing::TestWithParam<EncodingCase> {
 protected:
  ProfileSandbox sandbox;
};

// Another section first (right after the mark), comments and letters beyond ASCII (an emoji among
// them) around the section.
const std::u16string kBefore =
    u"[Other]\r\nname=Жук\r\n; Настройки \U0001F552\r\n[Screen Saver.Kelvo]\r\nAngle=10\r\n; "
    u"конец\r\n";
const std::u16string kAfter =
    u"[Other]\r\nname=Жук\r\n; Настройки \U0001F552\r\n[Screen "
    u"Saver.Kelvo]\r\nAngle=40\r\nMoveSpeed=7\r\n"
    u"; конец\r\n";

TEST_P(ProfileEncoding, IsReadAsTextAndWrittenBackInItsOwnEncoding) {
  const Form form = GetParam().form;
  sandbox.Put(kFile, Bytes(form, kBefore));
  EXPECT_EQ(GetPrivateProfileInt(kSection, "Angle", 3, kFile), 10u);
  char name[16] = {};
  GetPrivateProfileString("Other", "name", "", name, sizeof name, kFile);
  EXPECT_STREQ(name, "Жук");

  EXPECT_TRUE(WritePrivateProfileString(kSection, "Angle", "40", kFile));
  EXPECT_TRUE(WritePrivateProfileString(kSection, "MoveSpeed", "7", kFile));
  EXPECT_EQ(sandbox.Get(kFile), Bytes(form, kAfter));
  EXPECT_EQ(GetPrivateProfileInt(kSection, "MoveSpeed", 3, kFile), 7u);

  // Text that is not UTF-8 would make a file of two encodings: it is refused, and nothing changes.
  EXPECT_FALSE(WritePrivateProfileString(kSection, "Angle", "\xC0\xAF", kFile));
  EXPECT_EQ(sandbox.Get(kFile), Bytes(form, kAfter));
}

INSTANTIATE_TEST_SUITE_P(Forms, ProfileEncoding,
                         ::testing::Values(EncodingCase{"UTF-16 little-endian", Form::Utf16Little},
                                           EncodingCase{"UTF-16 big-endian", Form::Utf16Big},
                                           EncodingCase{"UTF-8 with its mark", Form::Utf8WithMark}),
                         ::testing::PrintToStringParamName());

class ProfileUtf16 : public ::testing::Test {
 protected:
  ProfileSandbox sandbox;
};

TEST_F(ProfileUtf16, AnUnpairedSurrogateStaysAsItWas) {
  const std::u16string before =
      std::u16string(u"; ") + char16_t{0xDC01} + u"\r\n[Screen Saver.Kelvo]\r\nAngle=1\r\n";
  const std::u16string after =
      std::u16string(u"; ") + char16_t{0xDC01} + u"\r\n[Screen Saver.Kelvo]\r\nAngle=2\r\n";
  sandbox.Put(kFile, Bytes(Form::Utf16Little, before));
  EXPECT_TRUE(WritePrivateProfileString(kSection, "Angle", "2", kFile));
  EXPECT_EQ(sandbox.Get(kFile), Bytes(Form::Utf16Little, after));
}

TEST_F(ProfileUtf16, AFileOfAnOddNumberOfBytesIsReadButNotWritten) {
  const std::string odd =
      Bytes(Form::Utf16Little, u"[Screen Saver.Kelvo]\r\nAngle=12\r\n") + "\x41";
  sandbox.Put(kFile, odd);
  EXPECT_EQ(GetPrivateProfileInt(kSection, "Angle", 3, kFile), 12u);
  EXPECT_FALSE(WritePrivateProfileString(kSection, "Angle", "40", kFile));
  EXPECT_EQ(sandbox.Get(kFile), odd);
}

}  // namespace
