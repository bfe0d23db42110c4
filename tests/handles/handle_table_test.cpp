// Handles: each names its object until it is removed, a removed one stays unknown until every
// other handle has been given, and the table keeps memory only for slots near live objects.
#include <gtest/gtest.h>

#include <vector>

#include "platform/handles/handle_table.h"

namespace {

using Table = kelvo::HandleTable<int>;

std::uint16_t AddValue(Table& table, int value) { return table.Add(std::make_unique<int>(value)); }

TEST(HandleTable, HandlesAcrossPagesAndTheWrapNameTheirObjects) {
  Table table;
  std::vector<std::uint16_t> kept;
  // The first page, its last slot and the next page's first; then, made and removed in turn,
  // handles run to the table's end and wrap round to 1, passing over those still held.
  for (int i = 1; i <= 257; ++i) {
    const std::uint16_t h = AddValue(table, i);
    if (i == 1 || i == 255 || i == 256 || i == 257)
      kept.push_back(h);
    else
      table.Remove(h);
  }
  std::uint16_t last = 0;
  while (last != Table::kCapacity) table.Remove(last = AddValue(table, 0));
  EXPECT_EQ(AddValue(table, 1000), 2);  // 1 is held
  EXPECT_EQ(table.Count(), kept.size() + 1);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    ASSERT_NE(table.Find(kept[i]), nullptr) << kept[i];
    EXPECT_EQ(*table.Find(kept[i]), kept[i]);
  }
  EXPECT_EQ(table.Find(0), nullptr);
  EXPECT_EQ(table.Find(Table::kCapacity), nullptr);
}

TEST(HandleTable, ARemovedHandleStaysUnknownAndItsPageGoes) {
  Table table;
  const std::uint16_t held = AddValue(table, 1);
  std::uint16_t stale = 0;
  for (int i = 0; i < 10'000; ++i) {
    stale = AddValue(table, 2);
    EXPECT_NE(table.Remove(stale), nullptr);
    EXPECT_EQ(table.Find(stale), nullptr);
    EXPECT_EQ(table.Remove(stale), nullptr);
  }
  EXPECT_EQ(*table.Find(held), 1);
  // The held object's page and at most the page of the next handle.
  EXPECT_LE(table.Pages(), 2u);
}

TEST(HandleTable, ForEachVisitsInOrderAndSurvivesRemovals) {
  Table table;
  for (int i = 1; i <= 600; ++i) AddValue(table, i);
  std::vector<std::uint16_t> seen;
  table.ForEach([&](std::uint16_t h, int&) {
    seen.push_back(h);
    table.Remove(h);  // empties each page as it goes
  });
  ASSERT_EQ(seen.size(), 600u);
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i + 1);
  EXPECT_EQ(table.Count(), 0u);
  EXPECT_EQ(table.Pages(), 0u);
}

TEST(HandleTable, AFullTableRefusesAndNullIsRefused) {
  Table table;
  for (std::size_t i = 0; i < Table::kCapacity; ++i) ASSERT_NE(AddValue(table, 0), 0);
  EXPECT_EQ(AddValue(table, 0), 0);
  table.Remove(1234);
  EXPECT_EQ(AddValue(table, 7), 1234);
  EXPECT_EQ(table.Add(nullptr), 0);
  table.Clear();
  EXPECT_EQ(table.Count(), 0u);
  EXPECT_EQ(table.Pages(), 0u);
  EXPECT_EQ(AddValue(table, 0), 1);
}

}  // namespace
