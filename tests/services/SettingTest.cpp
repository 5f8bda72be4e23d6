/*
 * Checks the saved settings from two sides: through the Setting functions and through the raw
 * entries that Prefs reads and writes. Neither is handed a store; both work on the one belonging
 * to the HeadlessHost alive at the time, so a host is built before the first call. A new host
 * starts with an empty store, which is why tables build one for each row. The key names are
 * spelled out here on purpose: renaming one in the service would lose values already saved, and
 * fails these tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/headless/HeadlessHost.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/store/Prefs.hpp"
#include "services/Setting.hpp"

namespace {

using engine::Prefs;

TEST(SettingTest, AFreshInstallationReadsTheDefaults) {
  engine::HeadlessHost host;
  EXPECT_EQ(Setting::GetRecord(), 0);
  EXPECT_EQ(Setting::GetPlayCount(), 0);
  EXPECT_EQ(Setting::GetCoin(), 0);
  EXPECT_EQ(Setting::GetThemeId(), 0);
  // An unset position reads as -1, unlike the counters, which read as 0. Both the number and the
  // named constant are checked, so changing the constant fails here too.
  EXPECT_EQ(Setting::GetThemePos(3), -1);
  EXPECT_EQ(Setting::GetThemePos(3), Setting::ThemePosNotFound);
  EXPECT_FALSE(Setting::GetSavedGameData().has_value());
  EXPECT_FALSE(Setting::IsEnoughPlayToShowAds());
  EXPECT_EQ(host.store().Size(), 0u) << "reading must not create keys";
}

TEST(SettingTest, EachValueIsStoredUnderItsOwnKeyAndReadBack) {
  struct Case {
    const char* key;
    std::int32_t value;
    std::function<void(int)> write;
    std::function<int()> read;
  };
  // The values differ from the defaults, so a setter that does nothing cannot pass. The last two
  // rows show how a theme's key is made: the id is appended with its sign, so -2 ends in "_-2".
  const Case cases[] = {
      {"Setting_KeyRecord", 2048, Setting::SetRecord, Setting::GetRecord},
      {"Setting_KeyPlayCount", 9, Setting::SetPlayCount, Setting::GetPlayCount},
      {"Setting_KeyCoin", 1250, Setting::SetCoin, Setting::GetCoin},
      {"Setting_KeyThemeId", 4, Setting::SetThemeId, Setting::GetThemeId},
      {"Setting_KeyThemePosPrefix_3", 7, [](int pos) { Setting::SetThemePos(3, pos); },
       [] { return Setting::GetThemePos(3); }},
      {"Setting_KeyThemePosPrefix_-2", 5, [](int pos) { Setting::SetThemePos(-2, pos); },
       [] { return Setting::GetThemePos(-2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A new host for each row makes the size of 1 below prove that the setter touched one key and
    // no other.
    engine::HeadlessHost host;
    c.write(c.value);
    // The fallback -999 matches no row, so a missing key cannot be taken for a stored value.
    EXPECT_EQ(Prefs::GetInt(c.key, -999), c.value);
    EXPECT_EQ(host.store().Size(), 1u);
    // This write goes round Setting. The getter must then give the new number, 2049 after 2048 in
    // the first row, so a copy cached inside Setting would fail.
    Prefs::SetInt(c.key, c.value + 1);
    EXPECT_EQ(c.read(), c.value + 1);
  }
}

TEST(SettingTest, CoinsAndPlaysCountFromTheStoredValue) {
  engine::HeadlessHost host;
  Setting::SetCoin(50);
  Setting::IncreaseCoin(25);
  EXPECT_EQ(Setting::GetCoin(), 75);
  Setting::DecreaseCoin(100);  // callers check the balance; the store does not refuse
  EXPECT_EQ(Setting::GetCoin(), -25);

  // The count starts at 0 on this host, so the limit lies between the first and second play: 1 is
  // not enough, 2 and 3 are.
  const bool enoughAfter[] = {false, true, true};  // after the first, second, third play
  for (bool expected : enoughAfter) {
    Setting::IncreasePlayCount();
    EXPECT_EQ(Setting::IsEnoughPlayToShowAds(), expected) << "play count " << Setting::GetPlayCount();
  }
  EXPECT_EQ(Prefs::GetInt("Setting_KeyPlayCount"), 3);
}

// A balance or play count edited up to the ends of the int range stays there instead
// of wrapping round to the other end.
TEST(SettingTest, CoinsAndPlaysStopAtTheEndsOfTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // kMax - 10 plus 10 lands exactly on the limit, while kMax - 5 plus 20 would pass it by 15 and
  // is held there. At the other end, kMin + 50 minus 100 would fall 50 short and is held at kMin.
  // The price from the top shows that a balance at the limit can still move away from it.
  const struct {
    const char* name;
    int balance;
    std::function<void()> change;
    int after;
  } cases[] = {
      {"a reward that reaches the top", kMax - 10, [] { Setting::IncreaseCoin(10); }, kMax},
      {"a reward past the top", kMax - 5, [] { Setting::IncreaseCoin(20); }, kMax},
      {"a reward at the top", kMax, [] { Setting::IncreaseCoin(5); }, kMax},
      {"a price from the top", kMax, [] { Setting::DecreaseCoin(100); }, kMax - 100},
      {"a price below the bottom", kMin + 50, [] { Setting::DecreaseCoin(100); }, kMin},
      {"a price at the bottom", kMin, [] { Setting::DecreaseCoin(1); }, kMin},
  };
  for (const auto& c : cases) {
    engine::HeadlessHost host;
    Setting::SetCoin(c.balance);
    c.change();
    EXPECT_EQ(Setting::GetCoin(), c.after) << c.name;
  }
  engine::HeadlessHost host;
  Setting::SetPlayCount(kMax);
  Setting::IncreasePlayCount();
  EXPECT_EQ(Setting::GetPlayCount(), kMax);
  // A count that wrapped to kMin would also turn this answer false.
  EXPECT_TRUE(Setting::IsEnoughPlayToShowAds());
}

// Owned means a stored number above zero, not exactly one: 2 counts and -1 does not. Theme 0 is
// owned even when its key holds 0 or is absent, while the negative id -4 follows the ordinary
// rule.
TEST(SettingTest, AThemeIsOwnedWhenItsBoughtKeyIsAboveZeroAndThemeZeroAlways) {
  struct Case {
    int themeId;
    std::optional<std::int32_t> stored;
    bool owned;
  };
  const Case cases[] = {
      {3, std::nullopt, false}, {3, 0, false}, {3, 1, true}, {3, 2, true}, {3, -1, false}, {0, 0, true},
      {0, std::nullopt, true},  {-4, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("theme " + std::to_string(c.themeId) + " stored " +
                 (c.stored ? std::to_string(*c.stored) : std::string("nothing")));
    engine::HeadlessHost host;
    const std::string key = "Setting_KeyBoughtThemeId_" + std::to_string(c.themeId);
    if (c.stored) Prefs::SetInt(key, *c.stored);
    EXPECT_EQ(Setting::IsBoughtThemeId(c.themeId), c.owned);
  }
}

TEST(SettingTest, BuyingAndUnbuyingAThemeStoresOneOrZero) {
  engine::HeadlessHost host;
  Setting::SetBoughtThemeId(5, true);
  EXPECT_EQ(Prefs::GetInt("Setting_KeyBoughtThemeId_5", -1), 1);
  EXPECT_TRUE(Setting::IsBoughtThemeId(5));

  Setting::SetBoughtThemeId(5, false);
  Setting::SetBoughtThemeId(0, false);
  // Unbuying writes 0 and does not remove the key; the fallback of -1 tells the two apart.
  EXPECT_EQ(Prefs::GetInt("Setting_KeyBoughtThemeId_5", -1), 0);
  EXPECT_FALSE(Setting::IsBoughtThemeId(5));
  EXPECT_TRUE(Setting::IsBoughtThemeId(0)) << "the free theme stays owned";
}

// nullopt is kept for a key that was never written. Callers must therefore test whether a value is
// present, not how long the text is.
TEST(SettingTest, TheSavedGameTellsNothingSavedFromAnEmptyRecord) {
  engine::HeadlessHost host;
  EXPECT_EQ(Setting::GetSavedGameData(), std::nullopt);

  Setting::SetSavedGameData("");
  EXPECT_EQ(Setting::GetSavedGameData(), std::optional<std::string>(""));

  Setting::SetSavedGameData("{\"score\":64}");
  EXPECT_EQ(Prefs::GetString("Setting_KeySavedGameData"), std::optional<std::string>("{\"score\":64}"));
  EXPECT_EQ(Setting::GetSavedGameData(), std::optional<std::string>("{\"score\":64}"));
}

}  // namespace
