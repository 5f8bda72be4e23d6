// The state dump: its shape on every screen, and what it reports once.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/StateDump.hpp"
#include "board/SavedGameRecord.hpp"
#include "engine/core/Entropy.hpp"
#include "engine/store/Prefs.hpp"
#include "scenes/GameAssets.hpp"
#include "scenes/Screens.hpp"
#include "services/Setting.hpp"
#include "tests/app/ScriptHarness.hpp"
#include "tests/support/DeepJson.hpp"

namespace {

using Json = nlohmann::ordered_json;
using script_test::RunText;

// Json is an ordered_json, so a dump keeps its fields in the order they were written, and the
// tests compare whole vectors. A field that is added, dropped, renamed or moved therefore fails
// until this list follows it.
const std::vector<std::string> kTopLevel = {"screen",
                                            "frame",
                                            "time",
                                            "timeScale",
                                            "seed",
                                            "state",
                                            "isPlay",
                                            "score",
                                            "record",
                                            "coins",
                                            "boardY",
                                            "speed",
                                            "shootSpeed",
                                            "bullet",
                                            "preview",
                                            "board",
                                            "hasCoinOnBoard",
                                            "congratsNum",
                                            "congratsThreshold",
                                            "mergecount",
                                            "didUseContinue",
                                            "level",
                                            "levelScore",
                                            "scoreToNextLevel",
                                            "prefs",
                                            "saved",
                                            "dialogs",
                                            "texts",
                                            "widgets",
                                            "theme",
                                            "shop",
                                            "ads",
                                            "sounds",
                                            "log"};
// Dialog names in dump order. In the battle each one carries a boolean, on the Boot screen null.
const std::vector<std::string> kDialogs = {"menuBattle", "menuCongrats",  "menuContinue", "menuGameOver",
                                           "menuPause",  "menuRate",      "menuTheme",    "boostersPanel",
                                           "aboutPanel", "gameOverPanel", "levelPanel",   "notiObject"};
const std::vector<std::string> kTexts = {"scoreTxt",    "recordTxt",       "counter",    "NotiTxt",
                                         "congratsTxt", "gameOverCoinTxt", "shopCoinTxt"};
const std::vector<std::string> kAds = {"initialized", "loaded", "showing", "events"};
// Unlike the dialogs and texts, these names are compared on the Boot screen too: the object keeps
// its keys there and only the values turn null.
const std::vector<std::string> kWidgets = {"neverRateBtn",  "rewardBtn", "waitting", "pauseSound",
                                           "gameOverSound", "cover",     "tapHand",  "howToPlay",
                                           "newBest",       "bestBlock"};

// Works for the top level and for nested objects alike; the order returned is the order of
// insertion, not alphabetical.
std::vector<std::string> KeysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

TEST(ScriptDump, TheBattleIsDumpedWithEveryField) {
  // Row and column differ in both placements (3 and 1, 4 and 2), so a dump that swapped the two
  // indices would not pass the board checks below.
  const script_test::ScriptRun run = RunText("place 3 1 32\ncoin 4 2\ndump\n");
  ASSERT_EQ(run.code, app::kScriptEnded) << run.err;
  const auto dumps = script_test::DumpsOf(run);
  // An ASSERT, since dumps[0] on an empty vector would be undefined behaviour.
  ASSERT_EQ(dumps.size(), 1u);
  const Json& dump = dumps[0];
  EXPECT_EQ(KeysOf(dump), kTopLevel);
  EXPECT_EQ(KeysOf(dump["dialogs"]), kDialogs);
  EXPECT_EQ(KeysOf(dump["texts"]), kTexts);
  EXPECT_EQ(KeysOf(dump["widgets"]), kWidgets);
  EXPECT_EQ(KeysOf(dump["ads"]), kAds);
  // Widget values are not all of one type: this one is a string and the next a number, so there is
  // no common type check as for dialogs and texts.
  EXPECT_EQ(dump["widgets"]["pauseSound"], "on");
  EXPECT_EQ(dump["widgets"]["cover"], 0);
  for (const auto& item : dump["dialogs"].items()) EXPECT_TRUE(item.value().is_boolean()) << item.key();
  for (const auto& item : dump["texts"].items()) EXPECT_TRUE(item.value().is_string()) << item.key();
  EXPECT_EQ(dump["screen"], "Battle");
  // The script places blocks but never presses PLAY or taps, so the battle is still waiting to
  // start.
  EXPECT_EQ(dump["state"], "WaittingStart");
  ASSERT_EQ(dump["board"].size(), 20u);
  for (const Json& row : dump["board"]) EXPECT_EQ(row.size(), 5u);
  EXPECT_EQ(dump["board"][3][1], 32);
  // A coin cell shows as -1, which sets it apart from a block, shown by its value as in the 32
  // above.
  EXPECT_EQ(dump["board"][4][2], -1);
  EXPECT_EQ(dump["hasCoinOnBoard"], true);
  EXPECT_TRUE(dump["boardY"].is_number());
  // Compared as doubles, exactly. A float 0.3 widened before printing would come out as
  // 0.30000001192092896 and fail.
  EXPECT_EQ(dump["speed"], 0.3);
  EXPECT_EQ(dump["didUseContinue"], false);
  EXPECT_EQ(dump["level"], 1);
  EXPECT_EQ(dump["levelScore"], 0);
  EXPECT_EQ(dump["scoreToNextLevel"], 10);
  EXPECT_TRUE(dump["saved"].is_null()) << "nothing is stored while the app is in front";
}

// The seed every random stream of the run started from: the one given, the last `seed`
// line's, or one drawn for the run when none was given.
TEST(ScriptDump, TheSeedInUseIsDumped) {
  // `given` goes into the options as it is; an empty `dumped` selects the branch that checks a
  // drawn seed instead of a fixed one.
  struct Case {
    const char* name;
    std::optional<std::uint64_t> given;
    std::string lines;
    std::optional<std::uint64_t> dumped;  // none: drawn, whatever it is
  };
  // The largest value, 18446744073709551615, fits neither a signed 64-bit integer nor, exactly, a
  // double, so it shows that the seed passes through the dump unsigned and unrounded. In the third
  // case the line's 11 must replace the 7 from the options.
  const Case cases[] = {
      {"given", 7, "dump\n", 7},
      {"the largest", ~std::uint64_t{0}, "dump\n", ~std::uint64_t{0}},
      {"given again by a line", 7, "seed 11\ndump\n", 11},
      {"drawn", std::nullopt, "dump\n", std::nullopt},
  };
  for (const Case& c : cases) {
    app::ScriptOptions options;
    options.seed = c.given;
    const script_test::ScriptRun run = RunText(c.lines, options);
    ASSERT_EQ(run.code, app::kScriptEnded) << c.name << ": " << run.err;
    const auto dumps = script_test::DumpsOf(run);
    ASSERT_EQ(dumps.size(), 1u) << c.name;
    // Checked before get, which would convert a signed or floating-point number without complaint
    // and throw on a string.
    ASSERT_TRUE(dumps[0]["seed"].is_number_unsigned()) << c.name << ": " << dumps[0]["seed"];
    const auto seed = dumps[0]["seed"].get<std::uint64_t>();
    if (c.dumped) {
      EXPECT_EQ(seed, *c.dumped) << c.name;
    } else {
      EXPECT_LT(seed, engine::kDrawnSeedLimit) << c.name;
      // The same lines and options as the first run, so the draw is the only source of a different
      // seed.
      const auto again = script_test::DumpsOf(RunText(c.lines, options));
      ASSERT_EQ(again.size(), 1u) << c.name;
      EXPECT_NE(again[0]["seed"].get<std::uint64_t>(), seed) << c.name << ": each run draws its own";
    }
  }
}

TEST(ScriptDump, SoundsAndLogLinesAreReportedOnce) {
  // The first dump takes whatever booting played or logged, so the second holds only what follows
  // it: the booster click, PLAY, one shot and the back key. The third comes right after the second
  // with no command between them.
  const script_test::ScriptRun run = RunText("dump\nclick CustomBlock(coin)\n" + script_test::StartOfGame() +
                                             script_test::ShotAt(2) + "key back\ndump\ndump\n");
  ASSERT_EQ(run.code, app::kScriptEnded) << run.err;
  const auto dumps = script_test::DumpsOf(run);
  ASSERT_EQ(dumps.size(), 3u);
  const Json& after = dumps[1];
  // The script gives the player no coins before clicking the booster, so the click ends in this
  // notice.
  EXPECT_EQ(after["texts"]["NotiTxt"], "Not Enough Coins");
  EXPECT_EQ(after["dialogs"]["notiObject"], true);
  EXPECT_EQ(after["dialogs"]["menuPause"], true);
  // The whole array is compared, so an extra sound, a missing one or a changed order fails.
  EXPECT_EQ(after["sounds"], Json::array({"button", "button", "launch", "shoot"}))
      << "the clicks of the booster and PLAY buttons, then the shot leaving and landing";
  // The log array is turned into one string and searched, so the check doesn't depend on which
  // entry holds the banner call or on what else was logged.
  EXPECT_NE(after["log"].dump().find("ShowSquareBanner"), std::string::npos) << "the pause asks for a banner";
  EXPECT_EQ(dumps[2]["sounds"], Json::array()) << "nothing played since the last dump";
  EXPECT_EQ(dumps[2]["log"], Json::array());
}

// The stored record is parsed for `saved` only when it nests no deeper than the
// battle's reader allows; deeper text shows as null and the text itself stays in
// `prefs`, so the dump never builds a tree it cannot write.
TEST(ScriptDump, ASavedGameNestedTooDeepShowsAsNull) {
  // The nested text is put inside the record's own object, which adds one level around it; the 1
  // accounts for that level.
  for (const deep_json::Case& c : deep_json::CasesInside(1)) {
    const std::string record = R"({"score":4,"deep":)" + deep_json::Nested(c.shape, c.levels) + "}";
    const script_test::ScriptRun run = RunText("pref-text Setting_KeySavedGameData " + record + "\ndump\n");
    ASSERT_EQ(run.code, app::kScriptEnded) << c.name << ": " << run.err;
    const auto dumps = script_test::DumpsOf(run);
    ASSERT_EQ(dumps.size(), 1u) << c.name;
    // The stored text must come back unchanged on both sides of the limit; only `saved` depends on
    // the depth.
    EXPECT_EQ(dumps[0]["prefs"]["Setting_KeySavedGameData"], record) << c.name;
    if (c.withinLimit) {
      EXPECT_EQ(dumps[0]["saved"]["score"], 4) << c.name;
    } else {
      EXPECT_TRUE(dumps[0]["saved"].is_null()) << c.name;
    }
  }
}

// The dump reads the stored record in one pass, as the battle does: a record of
// thousands of members shows as its tree, members in their order and a name found twice
// with its later value; text longer than any record shows as a line that says so (the
// battle refuses it unread), the text itself in `prefs`. A store of a hundred thousand
// names shows them all, in their order.
TEST(ScriptDump, ALongSavedTextShowsAsALineAndAWideOneAsItsTree) {
  // "score" stands first with 4 and again at the end with 8, with m0 to m3999 between. The
  // finished text is 49801 bytes, below the 65536 limit, so it must be parsed and not replaced by
  // the line.
  std::string wide = R"({"score":4)";
  for (int i = 0; i < 4000; ++i) wide += ",\"m" + std::to_string(i) + "\":" + std::to_string(i);
  wide += R"(,"score":8})";
  // The braces, the name and the quotes add 8 bytes to MaxTextBytes, so this text is over the
  // limit although it is valid JSON and nests only one level.
  std::string tooLong = "{\"x\":\"" + std::string(SavedGame::MaxTextBytes, 'x') + "\"}";
  const std::string line = "not shown: the stored text is " + std::to_string(tooLong.size()) +
                           " bytes long, more than the 65536 a record may take";
  for (const std::string* text : {&wide, &tooLong}) {
    // The lambda fills the store directly once the battle is up, which spares the script a hundred
    // thousand lines. It captures only a pointer, which stays valid because both strings outlive
    // the run.
    const script_test::ScriptRun run = script_test::RunTextAfter(
        [text] {
          Setting::SetSavedGameData(*text);
          // Adding 1000000 gives every name seven digits, k1000000 to k1099999, so alphabetical
          // order is also numeric order.
          for (int i = 0; i < 100000; ++i) engine::Prefs::SetInt("k" + std::to_string(1000000 + i), i);
        },
        "dump\n");
    ASSERT_EQ(run.code, app::kScriptEnded) << run.err;
    const auto dumps = script_test::DumpsOf(run);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["prefs"]["Setting_KeySavedGameData"], *text);
    if (text == &wide) {
      // For a repeated name the parser keeps the first position and the last value, hence score is
      // 8 and still the first key.
      EXPECT_EQ(dumps[0]["saved"], Json::parse(wide));
      EXPECT_EQ(dumps[0]["saved"]["score"], 8);
      EXPECT_EQ(dumps[0]["saved"].begin().key(), "score");
    } else {
      EXPECT_EQ(dumps[0]["saved"], line);
    }
    const Json& prefs = dumps[0]["prefs"];
    // At least, not exactly: the saved game is in the same store beside the numbered names.
    ASSERT_GE(prefs.size(), 100000u);
    std::vector<std::string> names;
    for (const auto& item : prefs.items()) names.push_back(item.key());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // The last name written, 1000000 + 99999, must still hold its own number.
    EXPECT_EQ(prefs["k1099999"], 99999);
  }
}

TEST(ScriptDump, AScreenWithoutTheBattleDumpsNulls) {
  // Built by hand instead of through RunText, whose scripts begin with the battle already on
  // screen. The assets and the log are declared before the host, so they are destroyed after it.
  const std::unique_ptr<GameAssets> assets = GameAssets::Build();
  engine::LogCapture log;
  engine::HeadlessHost host;
  RegisterScreens(host.world(), *assets);
  host.world().scenes().LoadScene("Boot");
  host.Frame();
  // The snapshot is taken as a Json value directly, without going through printed text and
  // DumpsOf.
  const Json dump = app::StateDump(host, log).Snapshot();
  EXPECT_EQ(KeysOf(dump), kTopLevel);
  EXPECT_EQ(dump["screen"], "Boot");
  // The keys are still present, as the comparison with kTopLevel shows; without a battle only
  // their values are null.
  for (const char* field : {"state", "score", "board", "bullet", "boardY", "mergecount", "level"})
    EXPECT_TRUE(dump[field].is_null()) << field;
  for (const auto& item : dump["dialogs"].items()) EXPECT_TRUE(item.value().is_null()) << item.key();
  for (const auto& item : dump["texts"].items()) EXPECT_TRUE(item.value().is_null()) << item.key();
  EXPECT_EQ(KeysOf(dump["widgets"]), kWidgets);
  for (const auto& item : dump["widgets"].items()) EXPECT_TRUE(item.value().is_null()) << item.key();
  EXPECT_TRUE(dump["theme"].is_null());
  EXPECT_TRUE(dump["shop"].is_null());
  EXPECT_EQ(KeysOf(dump["ads"]), kAds) << "the network is the host's, there on every screen";
  EXPECT_TRUE(dump["coins"].is_number()) << "stored values are there on every screen";
  // Prefs is used without an object, so the store it was given would stay set after this test. It
  // is cleared while the host still exists.
  engine::Prefs::Use(nullptr);
}

}  // namespace
