/*
 * Checks what integer and string reads make of a profile file's bytes: names, blanks, comments,
 * numbers, missing entries, and files that are huge, binary or no regular file. A test sets up a
 * ProfileSandbox, usually puts exact bytes in it, and reads them back through ReadInt or
 * ReadString. Both helpers name only kFile, so it is the sandbox's environment setting that leads
 * them to the test's own folder, and it must be alive when they run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "platform/profile/winprofile.h"
#include "tests/profile/profile_sandbox.h"
#include "tests/support/case_name.h"

namespace {

using kelvo::testing::ProfileSandbox;
using namespace std::string_literals;

constexpr const char* kFile = "CONTROL.INI";
// No case stores 77, so getting it back means the entry was not found. 0 could not show that,
// since a value without digits also reads as 0.
constexpr int kDefault = 77;

std::int16_t ReadInt(const char* section = "S", const char* key = "k",
                     int defaultValue = kDefault) {
  // The result is unsigned: -7 comes back as 0xFFF9, or 65529, and the cast below makes it -7
  // again. A result sign-extended to 32 bits would fail the check.
  const UINT raw = GetPrivateProfileInt(section, key, defaultValue, kFile);
  EXPECT_LE(raw, 0xFFFFu) << "only the low 16 bits are kept";
  return static_cast<std::int16_t>(raw);
}

std::string ReadString(const char* section = "S", const char* key = "k",
                       const char* defaultValue = "dflt") {
  // Room for 63 characters and the terminator; the tests of cut values count on 63.
  char buffer[64];
  const int length =
      GetPrivateProfileString(section, key, defaultValue, buffer, sizeof buffer, kFile);
  // The returned length leaves out the terminator and must agree with where the text ends.
  EXPECT_EQ(static_cast<std::size_t>(length), std::string(buffer).size());
  return buffer;
}

struct ReadCase {
  const char* what;
  // A std::string, because one case holds NUL bytes, at which a plain C string would end.
  std::string contents;
  std::int16_t expected;
};

// GoogleTest finds this by its name and uses it to name the cases, so two cases must not give the
// same text.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << kelvo::test::CamelCase(c.what); }

class ProfileReadRules : public ::testing::TestWithParam<ReadCase> {
 protected:
  ProfileSandbox sandbox;
};

TEST_P(ProfileReadRules, IntegerReadFollowsTheRule) {
  sandbox.Put(kFile, GetParam().contents);
  EXPECT_EQ(ReadInt(), GetParam().expected) << GetParam().what;
}

// Numbers keep their low 16 bits, read as signed: 65539 is 65536 + 3 and gives 3, 32768 is 0x8000
// and gives -32768, and -32769 ends in 0x7FFF and gives 32767. Only the first section of a name
// counts: k in the later [s] is not found although the first [S] lacks it.
INSTANTIATE_TEST_SUITE_P(
    FileContents, ProfileReadRules,
    ::testing::Values(
        ReadCase{"plain", "[S]\nk=12\n", 12}, ReadCase{"letter case of names", "[s]\nK=12\n", 12},
        ReadCase{"blanks around names and equals", "  [ S ]  \n \t k \t= \t12  \n", 12},
        ReadCase{"comment lines", ";[S]\n;k=1\n[S]\n;k=2\nk=3\n", 3},
        ReadCase{"CRLF", "[S]\r\nk=12\r\n", 12}, ReadCase{"no final newline", "[S]\nk=12", 12},
        ReadCase{"byte order mark", "\xEF\xBB\xBF[S]\nk=4\n", 4},
        ReadCase{"first key wins", "[S]\nk=1\nK=2\n", 1},
        ReadCase{"first section wins", "[S]\nj=1\n[T]\n[s]\nk=2\n", kDefault},
        ReadCase{"key of another section", "[T]\nk=1\n[S]\nj=2\n", kDefault},
        ReadCase{"key before any section", "k=1\n[S]\n", kDefault},
        ReadCase{"missing section", "[T]\nk=1\n", kDefault}, ReadCase{"empty file", "", kDefault},
        ReadCase{"lines not understood", "[S]\ngarbage\n[broken\n=5\nk=6\n", 6},
        ReadCase{"NUL bytes", "[S]\n\0\0\0\nk=7\0\n"s, 7}, ReadCase{"negative", "[S]\nk=-7\n", -7},
        ReadCase{"plus sign", "[S]\nk=+7\n", 7}, ReadCase{"trailing text", "[S]\nk=12abc\n", 12},
        ReadCase{"digits after a blank", "[S]\nk=1 2\n", 1},
        ReadCase{"no digits", "[S]\nk=abc\n", 0}, ReadCase{"empty value", "[S]\nk=\n", 0},
        ReadCase{"lone sign", "[S]\nk=-\n", 0}, ReadCase{"wraps at 16 bits", "[S]\nk=65539\n", 3},
        ReadCase{"top bit is the sign", "[S]\nk=32768\n", -32768},
        ReadCase{"below the 16-bit range", "[S]\nk=-32769\n", 32767},
        ReadCase{"wraps at 32 bits first", "[S]\nk=4294967297\n", 1}),
    ::testing::PrintToStringParamName());

TEST(ProfileRead, DefaultKeepsItsLow16BitsToo) {
  ProfileSandbox sandbox;
  // No file is put here, so these reads return the default, cut like a stored number: 0x12345
  // becomes 0x2345.
  EXPECT_EQ(ReadInt("S", "k", 40), 40);
  EXPECT_EQ(ReadInt("S", "k", -1), -1);
  EXPECT_EQ(ReadInt("S", "k", 0x12345), 0x2345);
}

// A name matches as a whole and in either letter case, from A to Z only: the start of a wanted
// name is another name.
TEST(ProfileRead, NamesMatchWholeInEitherLetterCase) {
  ProfileSandbox sandbox;
  // The near misses come first: a match on the start of a name would return 1 or 2 instead of 3.
  sandbox.Put(kFile,
              "[Screen Saver]\nAngle=1\n[screen saver.kelvo]\nang=2\nANGLE=3\n"
              "abcdefghijklmnopqrstuvwxyz=4\n`=5\n");
  EXPECT_EQ(ReadInt("Screen Saver.Kelvo", "Angle"), 3);
  EXPECT_EQ(ReadInt("SCREEN SAVER.KELVO", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 4);
  // '@' and '`' differ by 0x20, just as 'A' and 'a' do, so folding case by that bit alone would
  // wrongly find 5.
  EXPECT_EQ(ReadInt("Screen Saver.Kelvo", "@"), kDefault);
}

TEST(ProfileRead, StringsAreTrimmedCutAndDefaulted) {
  ProfileSandbox sandbox;
  EXPECT_EQ(ReadString(), "dflt") << "missing file";
  sandbox.Put(kFile, "[S]\nk =  two words \t\r\nlong=" + std::string(100, 'x') + "\n");
  EXPECT_EQ(ReadString(), "two words");
  EXPECT_EQ(ReadString("S", "long"), std::string(63, 'x'));
  EXPECT_EQ(ReadString("S", "none", nullptr), "");
  EXPECT_EQ(ReadString("S", nullptr), "dflt");

  // One byte has room for the terminator only; starting from 'z' shows that it is really written.
  char small[1] = {'z'};
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", small, sizeof small, kFile), 0);
  EXPECT_EQ(small[0], '\0');
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", small, 0, kFile), 0);
}

// Each case makes the file hard to read; the reader still finds what can be found.
class ProfileReadHostile : public ::testing::Test {
 protected:
  ProfileSandbox sandbox;
};

TEST_F(ProfileReadHostile, LargeFileWithTheKeyAtTheEnd) {
  std::string contents;
  // Grows to 32 MiB before the wanted section, whose last line has no newline.
  for (int i = 0; contents.size() < (std::size_t{32} << 20); ++i)
    contents +=
        "[Filler" + std::to_string(i % 97) + "]\nkey" + std::to_string(i) + "=some value here\n";
  sandbox.Put(kFile, contents + "[S]\nk=9");
  EXPECT_EQ(ReadInt(), 9);
}

TEST_F(ProfileReadHostile, VeryLongLines) {
  sandbox.Put(kFile,
              std::string(8 << 20, 'x') + "\n[S]\nk=" + std::string(4 << 20, '1') + "\nj=8\n");
  EXPECT_EQ(ReadInt("S", "j"), 8);
  EXPECT_EQ(ReadString().size(), 63u);
}

TEST_F(ProfileReadHostile, BinaryBytes) {
  // The fixed seed gives the same bytes on every run, so the outcome cannot vary by chance.
  std::mt19937 random(7);
  std::string noise(1 << 20, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  sandbox.Put(kFile, noise);
  EXPECT_EQ(ReadInt(), kDefault);
  // The leading newline ends whatever line the noise stops in, so that [S] starts its own.
  sandbox.Put(kFile, noise + "\n[S]\nk=3\n");
  EXPECT_EQ(ReadInt(), 3);
}

TEST_F(ProfileReadHostile, FolderOrPipeWhereTheFileShouldBe) {
  std::filesystem::create_directories(sandbox.PathOf(kFile));
  EXPECT_EQ(ReadInt(), kDefault);
  std::filesystem::remove(sandbox.PathOf(kFile));
  ASSERT_EQ(mkfifo(sandbox.PathOf(kFile).c_str(), 0600), 0);
  // A plain open of a pipe for reading blocks until a writer comes, and none does here.
  EXPECT_EQ(ReadInt(), kDefault) << "and no hang waiting for a writer";
}

TEST_F(ProfileReadHostile, UnreadableFile) {
  sandbox.Put(kFile, "[S]\nk=5\n");
  chmod(sandbox.PathOf(kFile).c_str(), 0);
  // Root could read the file despite mode 0, hence the child. Its failed expectations stay in its
  // own memory, so the exit code carries the result.
  const auto child = kelvo::testing::RunUnprivileged([] { return ReadInt() == kDefault ? 0 : 1; });
  EXPECT_EQ(child.exitCode, 0);
}

}  // namespace
