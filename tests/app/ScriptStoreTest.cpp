// What a script's store holds, in memory and on disk.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/app/ScriptHarness.hpp"

namespace {

using script_test::RunText;

// Reads the file at the moment of the kill: a kill runs no hook, so what is on disk
// then is what the next start would find.
TEST(ScriptStore, BackgroundPutsTheStoreOnDiskBeforeAKill) {
  const struct {
    const char* script;
    std::optional<int> onDisk;
  } cases[] = {
      {"pref QA_KEY 42\nbackground\nkill\n", 42},
      {"pref QA_KEY 42\nkill\n", std::nullopt},
      {"pref QA_KEY 42\nbackground\nforeground\npref QA_KEY 43\nkill\n", 42},
  };
  for (const auto& c : cases) {
    const script_test::ScratchFolder folder;
    std::optional<int> atKill = -1;
    app::ScriptOptions options;
    options.dataDir = folder.path();
    options.kill = [&] { atKill = script_test::StoredInt(folder.path(), "QA_KEY"); };
    const script_test::ScriptRun run = RunText(c.script, options);
    EXPECT_EQ(run.code, app::kScriptEnded) << c.script << run.err;
    EXPECT_EQ(atKill, c.onDisk) << c.script;
  }
}

TEST(ScriptStore, PrefsAreSetAsWrittenAndDumpedWithTheirKind) {
  const script_test::ScriptRun run = RunText(
      "pref COUNT -5\n"
      "pref-text NOTE  two  words   # the comment is not part of it\n"
      "pref-text EMPTY\n"
      "pref-text COUNT2 7\n"
      "dump\n");
  ASSERT_EQ(run.code, app::kScriptEnded) << run.err;
  const auto dumps = script_test::DumpsOf(run);
  ASSERT_EQ(dumps.size(), 1u);
  const auto& prefs = dumps[0]["prefs"];
  EXPECT_EQ(prefs["COUNT"], -5);
  EXPECT_EQ(prefs["NOTE"], "two  words");
  EXPECT_EQ(prefs["EMPTY"], "");
  EXPECT_EQ(prefs["COUNT2"], "7") << "pref-text stores text even when it looks like a number";
  EXPECT_EQ(prefs["Setting_KeyCoin"], 50);
}

}  // namespace
