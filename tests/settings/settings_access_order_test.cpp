/*
 * Checks which keys the settings store reads and writes, with which defaults and in which order.
 * CallsOf empties the shared record, runs one operation and returns the calls it made, which are
 * compared with a list built by Read and Write. It relies on the recording profile functions being
 * linked in, so no file is involved. The first two tests take their expectations from the settings
 * table, the last one from fixed values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "settings/settings_store.h"
#include "tests/settings/recording_profile.h"

namespace {

using dottime::kSettingCount;
using dottime::kSettingRows;
using dottime::ReadDialogSettings;
using dottime::ReadSaverSettings;
using dottime::TSettingRow;
using dottime::WriteSettingsTexts;
using kelvo::testing::ProfileCall;
using kelvo::testing::RecordedProfileCalls;

ProfileCall Read(const std::string& key, int defaultValue) {
  return {"read", "Screen Saver.Kelvo", key, std::to_string(defaultValue), "CONTROL.INI"};
}
ProfileCall Write(const std::string& key, const char* text) {
  return {"write", "Screen Saver.Kelvo", key, text, "CONTROL.INI"};
}

// The calls of one of the store's operations, from a record of its own.
template <typename Operation>
std::vector<ProfileCall> CallsOf(Operation operation) {
  // The record is shared by the whole program, so it is emptied first; the returned copy is not
  // touched by later calls.
  RecordedProfileCalls().clear();
  operation();
  return RecordedProfileCalls();
}

// Of those calls, the ones with these keys.
std::vector<ProfileCall> WithKeys(const std::vector<ProfileCall>& calls,
                                  const std::vector<std::string>& keys) {
  std::vector<ProfileCall> kept;
  for (const ProfileCall& call : calls)
    if (std::find(keys.begin(), keys.end(), call.key) != keys.end()) kept.push_back(call);
  return kept;
}

// Each row's number, from 1, as the text to write.
const std::array<std::string, kSettingCount> kNumbers = [] {
  // The strings live as long as the program, so the pointers that WriteNumbers takes from them
  // stay valid during the write.
  std::array<std::string, kSettingCount> numbers;
  for (std::size_t i = 0; i < kSettingCount; ++i) numbers[i] = std::to_string(i + 1);
  return numbers;
}();
// Takes no arguments, so it can be passed to CallsOf like the two read functions.
void WriteNumbers() {
  dottime::TSettingTexts texts{};
  for (std::size_t i = 0; i < kSettingCount; ++i) texts[i] = kNumbers[i].c_str();
  WriteSettingsTexts(texts);
}

TEST(SettingsAccessOrder, TheSaverReadsEveryKeyOnceInItsOwnOrder) {
  std::vector<ProfileCall> expected;
  // Picks out the row with rank 0, then the one with rank 1 and so on, which turns the table's
  // top-to-bottom order into the saver's reading order.
  for (std::size_t rank = 0; rank < kSettingCount; ++rank)
    for (const TSettingRow& row : kSettingRows)
      if (row.SaverReadRank == static_cast<int>(rank))
        expected.push_back(Read(row.Key, row.SaverDefault));
  EXPECT_EQ(CallsOf(ReadSaverSettings), expected);
}

TEST(SettingsAccessOrder, TheDialogReadsAndWritesEveryKeyOnceTopToBottom) {
  std::vector<ProfileCall> reads;
  std::vector<ProfileCall> writes;
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    // The dialog follows the table itself and uses DialogDefault, where the saver uses
    // SaverDefault.
    reads.push_back(Read(kSettingRows[i].Key, kSettingRows[i].DialogDefault));
    writes.push_back(Write(kSettingRows[i].Key, kNumbers[i].c_str()));
  }
  EXPECT_EQ(CallsOf(ReadDialogSettings), reads);
  EXPECT_EQ(CallsOf(WriteNumbers), writes);
}

// Whatever rows come after them, the first three settings keep their keys, their defaults and
// their orders.
TEST(SettingsAccessOrder, TheFirstThreeSettingsAreReadAndWrittenAsTheyAlwaysWere) {
  // Written out by hand, so a change to the table shows up here even though the tests above would
  // follow it. MoveSpeed defaults to 3 in the saver but to 5 in the dialog, and the saver reads
  // RotateSpeed first.
  const std::vector<std::string> keys = {"MoveSpeed", "Angle", "RotateSpeed"};
  EXPECT_EQ(WithKeys(CallsOf(ReadSaverSettings), keys),
            (std::vector{Read("RotateSpeed", 5), Read("MoveSpeed", 3), Read("Angle", 40)}));
  EXPECT_EQ(WithKeys(CallsOf(ReadDialogSettings), keys),
            (std::vector{Read("MoveSpeed", 5), Read("Angle", 40), Read("RotateSpeed", 5)}));
  EXPECT_EQ(WithKeys(CallsOf(WriteNumbers), keys),
            (std::vector{Write("MoveSpeed", "1"), Write("Angle", "2"), Write("RotateSpeed", "3")}));
}

}  // namespace
