// What the game reads back after it writes, in memory, with no file involved.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/PreferenceStore.hpp"
#include "engine/store/Prefs.hpp"
#include "tests/store/StoreTestSupport.hpp"

namespace engine {
namespace {

TEST(StoreValues, AbsentTextIsNotEmptyText) {
  PreferenceStore store;
  EXPECT_FALSE(store.GetString("Setting_KeySavedGameData").has_value());
  EXPECT_FALSE(store.HasKey("Setting_KeySavedGameData"));

  // An empty text counts as a stored value, so from here on the key exists and a caller's fallback
  // no longer applies.
  store.SetString("Setting_KeySavedGameData", "");
  ASSERT_TRUE(store.GetString("Setting_KeySavedGameData").has_value());
  EXPECT_EQ(*store.GetString("Setting_KeySavedGameData"), "");
  EXPECT_EQ(store.GetString("Setting_KeySavedGameData", "fallback"), "");
  EXPECT_TRUE(store.HasKey("Setting_KeySavedGameData"));
}

TEST(StoreValues, AbsentKeysGiveTheDefault) {
  const PreferenceStore store;
  EXPECT_EQ(store.GetInt("Setting_KeyCoin"), 0);
  EXPECT_EQ(store.GetInt("Setting_KeyCoin", 50), 50);
  // Even the lowest int comes back unchanged as a default, so no int value can double as a marker
  // for "absent".
  EXPECT_EQ(store.GetInt("Setting_KeyCoin", std::numeric_limits<std::int32_t>::min()),
            std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.GetString("Setting_KeyName", "Player"), "Player");
  // Reading with a default must not insert the key: after four reads the store still holds
  // nothing.
  EXPECT_EQ(store.Size(), 0u);
}

TEST(StoreValues, EachKindReadsAsAbsentThroughTheOther) {
  PreferenceStore store;
  store.SetInt("coins", 12);
  store.SetString("name", "7");

  // HasKey ignores the kind, so a true result doesn't promise that GetString or GetInt will find a
  // value.
  EXPECT_TRUE(store.HasKey("coins"));
  EXPECT_FALSE(store.GetString("coins").has_value());
  EXPECT_EQ(store.GetString("coins", "none"), "none");

  EXPECT_TRUE(store.HasKey("name"));
  EXPECT_EQ(store.GetInt("name", -3), -3);  // a text that looks like a number is still text
}

// Each step writes one key; afterwards the key must read as the last write.
struct OverwriteCase {
  const char* name;
  // Must hold at least one write, because the test calls back() on it.
  std::vector<PreferenceValue> writes;
  // gtest finds this through argument-dependent lookup and prints the case's name in failure
  // messages instead of its raw bytes.
  friend void PrintTo(const OverwriteCase& c, std::ostream* out) { *out << c.name; }
};

class StoreOverwrite : public ::testing::TestWithParam<OverwriteCase> {};

TEST_P(StoreOverwrite, LastWriteWinsInValueAndKind) {
  PreferenceStore store;
  for (const PreferenceValue& value : GetParam().writes) {
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
      store.SetInt("key", *integer);
    } else {
      store.SetString("key", std::get<std::string>(value));
    }
  }
  const PreferenceValue& last = GetParam().writes.back();
  if (const auto* integer = std::get_if<std::int32_t>(&last)) {
    // The default differs from the expected value, so a lost key can't pass: IntOverInt expects 9
    // and would get 10. A case must not end in the largest int32, where adding 1 overflows;
    // Extremes ends in the smallest.
    EXPECT_EQ(store.GetInt("key", *integer + 1), *integer);
    EXPECT_FALSE(store.GetString("key").has_value());
  } else {
    // Compares an optional with a string. An absent value is unequal even to empty text, so
    // EmptyOverText fails if writing "" removes the key.
    EXPECT_EQ(store.GetString("key"), std::get<std::string>(last));
    EXPECT_EQ(store.GetInt("key", 99), 99);
  }
  // Both kinds share one entry per key; a store keeping ints and texts apart would count 2 after
  // TextOverInt.
  EXPECT_EQ(store.Size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, StoreOverwrite,
    ::testing::Values(
        OverwriteCase{"IntOverInt", {PreferenceValue(5), PreferenceValue(9)}},
        OverwriteCase{"SameIntTwice", {PreferenceValue(5), PreferenceValue(5)}},
        OverwriteCase{"TextOverInt", {PreferenceValue(5), PreferenceValue(std::string("five"))}},
        OverwriteCase{"IntOverText", {PreferenceValue(std::string("five")), PreferenceValue(5)}},
        OverwriteCase{"ShorterText",
                      {PreferenceValue(std::string(100, 'x')), PreferenceValue(std::string("y"))}},
        OverwriteCase{"EmptyOverText", {PreferenceValue(std::string("x")), PreferenceValue(std::string())}},
        OverwriteCase{"Extremes",
                      {PreferenceValue(std::numeric_limits<std::int32_t>::max()),
                       PreferenceValue(std::numeric_limits<std::int32_t>::min())}}),
    store_test::CaseName());

TEST(StoreValues, KeysAreCaseSensitive) {
  PreferenceStore store;
  store.SetInt("BestScore", 1);
  store.SetInt("bestscore", 2);
  EXPECT_EQ(store.GetInt("BestScore"), 1);
  EXPECT_EQ(store.GetInt("bestscore"), 2);
  EXPECT_FALSE(store.HasKey("BESTSCORE"));
}

TEST(StoreValues, ForEachListsEveryKeyInOrderWithItsValue) {
  PreferenceStore store;
  // Written as b, a, c but expected as a, b, c, so the order comes from the keys and not from the
  // writes.
  store.SetString("b", "text");
  store.SetInt("a", 3);
  store.SetInt("c", -1);

  std::vector<std::pair<std::string, PreferenceValue>> seen;
  // The pair copies the key's characters into its own string, so the list stays valid whatever the
  // view pointed at.
  store.ForEach([&](std::string_view key, const PreferenceValue& value) { seen.emplace_back(key, value); });

  const std::vector<std::pair<std::string, PreferenceValue>> expected = {
      {"a", PreferenceValue(3)}, {"b", PreferenceValue(std::string("text"))}, {"c", PreferenceValue(-1)}};
  EXPECT_EQ(seen, expected);
}

TEST(StoreValues, StoreInMemoryHasNothingToSave) {
  PreferenceStore store;
  store.SetInt("coins", 3);
  // Time passing after a write must not turn it into a pending save when there is no folder to
  // save to.
  store.Tick(10.0);
  EXPECT_FALSE(store.IsBoundToFolder());
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_TRUE(store.FilePath().empty());
  // Flush reports success when there is nothing to write, so callers need no special case for a
  // store in memory.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.GetInt("coins"), 3);
}

class StorePrefsFacade : public ::testing::Test {
 protected:
  // Prefs refers to the store given to Use without owning it, and each test's store is a local
  // variable. Resetting here keeps the next test from reaching a destroyed store.
  void TearDown() override { Prefs::Use(nullptr); }
};

TEST_F(StorePrefsFacade, ForwardsToTheStoreInUse) {
  PreferenceStore store;
  Prefs::Use(&store);
  Prefs::SetInt("facade_coins", 40);
  Prefs::SetString("facade_name", "Ada");

  EXPECT_EQ(store.GetInt("facade_coins"), 40);
  EXPECT_EQ(store.GetString("facade_name"), "Ada");
  EXPECT_TRUE(Prefs::HasKey("facade_coins"));
  EXPECT_EQ(Prefs::GetInt("facade_coins"), 40);
  EXPECT_EQ(Prefs::GetInt("facade_missing", 8), 8);
  EXPECT_EQ(Prefs::GetString("facade_name"), "Ada");
  EXPECT_EQ(Prefs::GetString("facade_missing", "none"), "none");
  // Compares addresses, since a copy of the store would pass the value checks above.
  EXPECT_EQ(&Prefs::Current(), &store);
}

TEST_F(StorePrefsFacade, WithoutAStoreKeepsValuesInMemoryApart) {
  // With no store in use, Prefs writes to a fallback store of its own. Its values outlive a switch
  // to another store and back, so they can also outlive this test; keep key names distinct between
  // tests.
  Prefs::SetInt("facade_unbound", 5);
  EXPECT_EQ(Prefs::GetInt("facade_unbound"), 5);
  EXPECT_FALSE(Prefs::Current().IsBoundToFolder());

  PreferenceStore store;
  Prefs::Use(&store);
  EXPECT_FALSE(Prefs::HasKey("facade_unbound"));

  Prefs::Use(nullptr);
  EXPECT_EQ(Prefs::GetInt("facade_unbound"), 5);
  EXPECT_FALSE(store.HasKey("facade_unbound"));
}

}  // namespace
}  // namespace engine
