// The theme shop through the script driver: a slot is clicked by its name, acts after
// its press animation, and the dump shows the shelf before and after.

#include <gtest/gtest.h>

#include <string>

#include "menus/MenuCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "tests/app/ScriptHarness.hpp"

namespace {

using Json = nlohmann::ordered_json;

Json Slot(int id, int price, bool selected) { return {{"id", id}, {"price", price}, {"selected", selected}}; }

// The shelf of a fresh installation: the free theme, seven mysteries, four coming soon.
Json NothingBought() {
  Json shop = Json::array({Slot(0, 0, true)});
  for (int i = 1; i < 8; ++i) shop.push_back(Slot(-1, 1000, false));
  for (int i = 8; i < 12; ++i) shop.push_back(nullptr);
  return shop;
}

// The shop's button is on the game-over dialog; here the shop opens as that button would.
void OpenShop() { MenuCtrl::Instance()->menuTheme->Show(); }

TEST(ScriptShop, BeforeTheShopFirstOpensTheDumpShowsTheShelfItWouldBuildAndWritesNothing) {
  const script_test::ScriptRun run = script_test::RunText("pref Setting_KeyBoughtThemeId_5 1\ndump\n");
  ASSERT_EQ(run.code, app::kScriptEnded) << run.err;
  const auto dumps = script_test::DumpsOf(run);
  ASSERT_EQ(dumps.size(), 1u);
  Json expected = NothingBought();
  expected[5] = Slot(5, 0, false);  // owned before slots existed: its table index
  EXPECT_EQ(dumps[0]["shop"], expected);
  EXPECT_EQ(dumps[0]["theme"], 0);
  EXPECT_FALSE(dumps[0]["prefs"].contains("SavedThemeOrderFromOldVer"));
  EXPECT_FALSE(dumps[0]["prefs"].contains("Setting_KeyThemePosPrefix_5"));
}

TEST(ScriptShop, ClickingAMysterySlotBuysAThemeThatTheDumpShowsAfterThePressAnimation) {
  const script_test::ScriptRun run = script_test::RunTextAfter(OpenShop,
                                                               "pref Setting_KeyCoin 1500\n"
                                                               "dump\n"
                                                               "click OnClickChooseTheme(3)\n"
                                                               "dump\n"
                                                               "wait 0.4\n"
                                                               "dump\n");
  ASSERT_EQ(run.code, app::kScriptEnded) << run.err;
  const auto dumps = script_test::DumpsOf(run);
  ASSERT_EQ(dumps.size(), 3u);
  EXPECT_EQ(dumps[0]["shop"], NothingBought());
  EXPECT_EQ(dumps[0]["dialogs"]["menuTheme"], true);
  EXPECT_EQ(dumps[1]["coins"], 1500) << "the slot acts only after its press animation";
  EXPECT_EQ(dumps[1]["sounds"], Json::array({"button"}));

  const Json& after = dumps[2];
  const int bought = after["theme"].get<int>();
  EXPECT_GE(bought, 1);
  EXPECT_LE(bought, 7);
  Json expected = NothingBought();
  expected[0] = Slot(0, 0, false);
  expected[3] = Slot(bought, 0, true);
  EXPECT_EQ(after["shop"], expected);
  EXPECT_EQ(after["coins"], 500);
  EXPECT_EQ(after["texts"]["shopCoinTxt"], "500");
  EXPECT_EQ(after["prefs"]["Setting_KeyThemePosPrefix_" + std::to_string(bought)], 3);
}

}  // namespace

namespace {

TEST(ScriptShop, AMysterySlotWithTooFewCoinsSaysWhyAndBuysNothing) {
  const script_test::ScriptRun run = script_test::RunTextAfter(OpenShop,
                                                               "pref Setting_KeyCoin 999\n"
                                                               "click OnClickChooseTheme(3)\nwait 0.4\n"
                                                               "expect dialogs.notiObject == true\n"
                                                               "expect coins == 999\nexpect theme == 0\n");
  EXPECT_EQ(run.code, app::kScriptEnded) << run.err;
}

}  // namespace

namespace {

// The dump's theme is the one the screen shows: after the app is started again, the
// theme bought and applied last, and the shop marks it selected.
TEST(ScriptShop, TheNextStartShowsTheThemeBoughtLastAndTheDumpSaysSo) {
  const script_test::ScratchFolder folder;
  app::ScriptOptions options;
  options.dataDir = folder.path();
  const script_test::ScriptRun buying = script_test::RunTextAfter(OpenShop,
                                                                  "pref Setting_KeyCoin 1000\n"
                                                                  "click OnClickChooseTheme(2)\nwait 0.4\n"
                                                                  "dump\nquit\n",
                                                                  options);
  ASSERT_EQ(buying.code, app::kScriptEnded) << buying.err;
  const auto bought = script_test::DumpsOf(buying);
  ASSERT_EQ(bought.size(), 1u);
  const int theme = bought[0]["theme"].get<int>();
  ASSERT_GE(theme, 1);

  const script_test::ScriptRun next = script_test::RunText("dump\n", options);
  ASSERT_EQ(next.code, app::kScriptEnded) << next.err;
  const auto dumps = script_test::DumpsOf(next);
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["theme"], theme);
  EXPECT_EQ(dumps[0]["prefs"]["Setting_KeyThemeId"], theme);
  EXPECT_EQ(dumps[0]["shop"][2], Slot(theme, 0, true));
  EXPECT_EQ(dumps[0]["shop"][0], Slot(0, 0, false));
}

}  // namespace

namespace {

// Before a game the boosters panel's THEMES button opens the shop over it; a purchase
// there applies its theme, and closing leaves the game waiting for PLAY.
TEST(ScriptShop, TheBoostersPanelOpensTheShopOverItselfAndClosingLeavesTheGameWaitingForPlay) {
  const script_test::ScriptRun run = script_test::RunText(
      "pref Setting_KeyCoin 1000\n"
      "click OnClickThemes\n"
      "dump\n"
      "click OnClickChooseTheme(1)\nwait 0.4\n"
      "click OnClickClose\n"
      "dump\n");
  ASSERT_EQ(run.code, app::kScriptEnded) << run.err;
  const auto dumps = script_test::DumpsOf(run);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["dialogs"]["menuTheme"], true);
  EXPECT_EQ(dumps[0]["dialogs"]["boostersPanel"], true);
  EXPECT_EQ(dumps[0]["shop"], NothingBought());

  const Json& after = dumps[1];
  const int bought = after["theme"].get<int>();
  EXPECT_GE(bought, 1);
  EXPECT_EQ(after["shop"][1], Slot(bought, 0, true));
  EXPECT_EQ(after["coins"], 0);
  EXPECT_EQ(after["dialogs"]["menuTheme"], false);
  EXPECT_EQ(after["dialogs"]["boostersPanel"], true);
  EXPECT_EQ(after["dialogs"]["menuGameOver"], dumps[0]["dialogs"]["menuGameOver"]);
  EXPECT_EQ(after["state"], dumps[0]["state"]);
  EXPECT_EQ(after["bullet"], 0) << "no bullet before PLAY";
  EXPECT_EQ(after["prefs"]["B1"], 0);
}

}  // namespace
