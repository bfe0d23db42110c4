/*
 * Checks how the settings travel between the [Screen Saver.Kelvo] section of CONTROL.INI and its
 * two readers, the saver's and the dialog's. A test either puts a file into the sandbox or stores
 * texts through Write, then compares the file's contents or the values both readers return.
 * Expected files and values are built by walking kSettingRows, so they follow the table's length
 * and order.
 */
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <optional>
#include <string>

#include "tests/profile/profile_sandbox.h"
#include "tests/settings/setting_values.h"

namespace {

using namespace dottime;
using kelvo::testing::ProfileSandbox;
using kelvo::testing::SettingsWith;

constexpr const char* kFile = "CONTROL.INI";

// Texts in a file and what both readers make of them, given to the rows in turn.
struct Stored {
  const char* text;
  std::int16_t value;
};
template <std::size_t N>
const Stored& Cycled(const Stored (&cases)[N], std::size_t row) {
  // Starts over when the rows outnumber the cases: with three cases, row 3 gets case 0 again.
  return cases[row % N];
}
// A key that is present but holds no number reads as 0, not as the reader's default.
constexpr Stored kOutOfRange[] = {{"25", 25}, {"-7", -7}, {"abc", 0}};
constexpr Stored kAnyText[] = {{"abc", 0}, {"-7", -7}, {"", 0}};

std::string Line(std::size_t row, const std::string& text) {
  // Ends in a bare line feed, as the stored file does; the reading test also covers files with
  // \r\n.
  return std::string(kSettingRows[row].Key) + "=" + text + "\n";
}

// Stores text(row, its index) in every row; no text is a null one.
void Write(const std::function<std::optional<std::string>(const TSettingRow&, std::size_t)>& text) {
  // Owns the characters that `texts` points into, so it must live until WriteSettingsTexts has
  // returned.
  std::array<std::optional<std::string>, kSettingCount> strings;
  TSettingTexts texts{};
  // The condition tests whether there is a text at all. An empty string counts as one and is
  // passed on; only nullopt leaves the pointer null.
  for (std::size_t i = 0; i < kSettingCount; ++i)
    if ((strings[i] = text(kSettingRows[i], i))) texts[i] = strings[i]->c_str();
  WriteSettingsTexts(texts);
}

class SettingsStore : public ::testing::Test {
 protected:
  // gtest builds the fixture anew for each test, so the tests that expect an empty store can rely
  // on one.
  ProfileSandbox sandbox;
};

TEST_F(SettingsStore, EachReaderHasItsOwnDefaults) {
  const TSettings saver =
      SettingsWith([](const TSettingRow& row, std::size_t) { return row.SaverDefault; });
  const TSettings dialog =
      SettingsWith([](const TSettingRow& row, std::size_t) { return row.DialogDefault; });
  // The null entry must come first, because the later rounds leave a file behind. Its cast gives
  // the list a single element type. The last text has the right section but none of the settings'
  // keys.
  for (const char* contents :
       {static_cast<const char*>(nullptr), "[Screen Saver.Other]\nMoveSpeed=9\n",
        "[Screen Saver.Kelvo]\nPasswordProtected=1\n"}) {
    if (contents) sandbox.Put(kFile, contents);
    EXPECT_EQ(ReadSaverSettings(), saver) << (contents ? contents : "no file");
    EXPECT_EQ(ReadDialogSettings(), dialog) << (contents ? contents : "no file");
  }
}

TEST_F(SettingsStore, StoredValuesAreUsedUnclamped) {
  // Section names, too, are matched whatever their case.
  std::string file = "[screen saver.kelvo]\r\n";
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    std::string key = kSettingRows[i].Key;
    if (i == 0)  // keys are found whatever their case
      for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    file += key + "=" + Cycled(kOutOfRange, i).text + "\r\n";
  }
  sandbox.Put(kFile, file);
  const TSettings read =
      SettingsWith([](const TSettingRow&, std::size_t i) { return Cycled(kOutOfRange, i).value; });
  EXPECT_EQ(ReadSaverSettings(), read);
  EXPECT_EQ(ReadDialogSettings(), read);
}

TEST_F(SettingsStore, OkOnAnEmptyStoreCreatesTheSectionInOrder) {
  // Each row gets a different number, so two rows written in the wrong order or under each other's
  // keys would show.
  Write([](const TSettingRow&, std::size_t i) { return std::to_string(i + 1); });
  std::string expected = "[Screen Saver.Kelvo]\n";
  for (std::size_t i = 0; i < kSettingCount; ++i) expected += Line(i, std::to_string(i + 1));
  EXPECT_EQ(sandbox.Get(kFile), expected);
  EXPECT_EQ(ReadSaverSettings(),
            SettingsWith([](const TSettingRow&, std::size_t i) { return i + 1; }));
}

TEST_F(SettingsStore, TextsAreStoredExactlyAndOtherContentSurvives) {
  sandbox.Put(kFile,
              "[Other]\na=1\n[Screen Saver.Kelvo]\n" + Line(0, "3") + "PasswordProtected=1\n");
  Write([](const TSettingRow&, std::size_t i) { return Cycled(kAnyText, i).text; });
  std::string expected =
      "[Other]\na=1\n[Screen Saver.Kelvo]\n" + Line(0, kAnyText[0].text) + "PasswordProtected=1\n";
  // The first row's key was there, so its line changes in place, ahead of PasswordProtected. The
  // missing keys are added at the end of the section, in table order.
  for (std::size_t i = 1; i < kSettingCount; ++i) expected += Line(i, Cycled(kAnyText, i).text);
  EXPECT_EQ(sandbox.Get(kFile), expected);
  EXPECT_EQ(ReadSaverSettings(), SettingsWith([](const TSettingRow&, std::size_t i) {
              return Cycled(kAnyText, i).value;
            }));

  // This time all keys exist already, so the write only replaces values.
  Write([](const TSettingRow& row, std::size_t) { return std::to_string(row.HighValue); });
  const TSettings high =
      SettingsWith([](const TSettingRow& row, std::size_t) { return row.HighValue; });
  EXPECT_EQ(ReadDialogSettings(), high);
  EXPECT_EQ(ReadSaverSettings(), high);
}

// The Windows profile functions delete a key when given a null string, so a missing text has to be
// turned into an empty one. The line stays as the key and "=", and reads as 0 instead of falling
// back to a default.
TEST_F(SettingsStore, MissingTextIsStoredEmptyNotRemoved) {
  Write([](const TSettingRow&, std::size_t i) {
    return i == 1 ? std::nullopt : std::optional<std::string>("2");
  });
  std::string expected = "[Screen Saver.Kelvo]\n";
  for (std::size_t i = 0; i < kSettingCount; ++i) expected += Line(i, i == 1 ? "" : "2");
  EXPECT_EQ(sandbox.Get(kFile), expected);
}

}  // namespace
