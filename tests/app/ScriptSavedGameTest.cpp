// A game sent to the background and killed comes back in the next run of the game
// with the same data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/ScriptHarness.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using script_test::RunText;

// A fixed game: where a turn may end with a coin on the board (saved with the blocks),
// the seed decides.
constexpr std::uint64_t kSeed = 3;

// Runs `first` until its kill, keeping the data folder exactly as the kill found it,
// then runs `second` on that folder.
script_test::ScriptRun RunAcrossAKill(const std::string& first, const std::string& second,
                                      script_test::ScriptRun* firstRun = nullptr) {
  const script_test::ScratchFolder running;
  const fs::path atKill = running.path().string() + "-at-kill";
  fs::remove_all(atKill);
  app::ScriptOptions options;
  options.dataDir = running.path();
  options.seed = kSeed;
  options.kill = [&] { fs::copy(running.path(), atKill, fs::copy_options::recursive); };
  const script_test::ScriptRun before = RunText(first, options);
  EXPECT_EQ(before.code, app::kScriptEnded) << before.err;
  if (firstRun != nullptr) *firstRun = before;
  app::ScriptOptions again;
  again.dataDir = atKill;
  again.seed = kSeed;
  script_test::ScriptRun after = RunText(second, again);
  fs::remove_all(atKill);
  return after;
}

TEST(ScriptSavedGame, BackgroundKillAndRelaunchBringBackTheBoardScoreAndBullet) {
  script_test::ScriptRun first;
  const script_test::ScriptRun run =
      RunAcrossAKill(script_test::StartOfGame() + "place 0 1 8\nbullet 8\n" + script_test::ShotAt(1) +
                         "bullet 1024\ndump\nbackground\ndump\nkill\n",
                     "dump\n", &first);
  ASSERT_EQ(run.code, app::kScriptEnded) << run.err;
  const auto before = script_test::DumpsOf(first);
  const auto after = script_test::DumpsOf(run);
  ASSERT_EQ(before.size(), 2u);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_TRUE(before[0]["saved"].is_null()) << "nothing is stored while the app is in front";
  const Json& saved = before[1]["saved"];
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["score"], 16);
  EXPECT_EQ(saved["blocks"], Json::parse(R"([{"row":0,"col":1,"isCoin":false,"curNumber":16}])"));
  EXPECT_TRUE(saved["shootedBullet"].is_null());
  EXPECT_EQ(after[0]["score"], 16);
  EXPECT_EQ(after[0]["board"], before[1]["board"]);
  EXPECT_EQ(after[0]["boardY"], before[1]["boardY"]);
  EXPECT_EQ(after[0]["speed"], before[1]["speed"]);
  EXPECT_EQ(after[0]["state"], "WaittingStart");
  EXPECT_EQ(after[0]["dialogs"]["boostersPanel"], false);
  // The record was taken when the turn ended, before the bullet was changed by hand.
  EXPECT_NE(after[0]["bullet"], 1024);
  EXPECT_EQ(after[0]["bullet"], saved["curBulletVal"]);
}

TEST(ScriptSavedGame, ABrokenRecordStartsANewGameWithOneLogLine) {
  const script_test::ScriptRun run = RunAcrossAKill(
      "pref-text Setting_KeySavedGameData {\"blocks\":[{\"row\":25,\"col\":0,\"curNumber\":4}]}\n"
      "background\nkill\n",
      "dump\n");
  ASSERT_EQ(run.code, app::kScriptEnded) << run.err;
  const auto dumps = script_test::DumpsOf(run);
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["score"], 0);
  EXPECT_EQ(dumps[0]["dialogs"]["boostersPanel"], true);
  EXPECT_NE(dumps[0]["log"].dump().find("Saved game not restored: \\\"row\\\" is out of range"),
            std::string::npos)
      << dumps[0]["log"].dump();
}

}  // namespace
