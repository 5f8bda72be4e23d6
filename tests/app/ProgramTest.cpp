// The real program, run as its own process: how it ends and what it leaves on disk.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptDriver.hpp"
#include "engine/store/DataFolderLock.hpp"
#include "tests/app/ProgramRun.hpp"
#include "tests/app/ScriptHarness.hpp"
#include "tests/support/NobodysFolder.hpp"

namespace {

namespace fs = std::filesystem;
using program_test::ProgramRun;
using program_test::RunProgram;

ProgramRun RunScriptOn(const fs::path& folder, const std::string& script) {
  return RunProgram({{"--headless", "--script", "-", "--data-dir", folder.string()}, script});
}

std::string LastLine(const std::string& text) {
  std::istringstream lines(text);
  std::string line, last;
  while (std::getline(lines, line)) {
    if (!line.empty()) last = line;
  }
  return last;
}

using Program = program_test::ProgramTest;

// A kill ends the process with 0 and leaves the disk as the last save left it: the
// store's own save at exit (which would write 43) never runs.
TEST_F(Program, KillEndsWithZeroAndSavesNothingMore) {
  const struct {
    const char* script;
    std::optional<int> onDisk;
  } cases[] = {
      {"pref QA_KEY 42\nbackground\npref QA_KEY 43\ndump\nkill\n", 42},
      {"pref QA_KEY 43\ndump\nkill\n", std::nullopt},
  };
  for (const auto& c : cases) {
    const script_test::ScratchFolder folder;
    const ProgramRun run = RunScriptOn(folder.path(), c.script);
    EXPECT_TRUE(run.exited && run.code == 0)
        << c.script << (run.exited ? "exit " : "signal ") << run.code << "\n"
        << run.err;
    EXPECT_EQ(script_test::StoredInt(folder.path(), "QA_KEY"), c.onDisk) << c.script;
    EXPECT_FALSE(fs::exists(folder.path() / "prefs.json.tmp")) << c.script;
    // The dump just before the kill reached the output whole.
    const std::string dump = LastLine(run.out);
    EXPECT_NE(dump.find("\"QA_KEY\":43"), std::string::npos) << c.script << run.out;
    EXPECT_TRUE(!dump.empty() && dump.back() == '}') << c.script << run.out;
  }
}

// The refused run must not even read the folder: a damaged file there stays in place.
TEST_F(Program, ASecondRunOnAFolderInUseIsRefusedWithTwo) {
  const script_test::ScratchFolder folder;
  fs::create_directories(folder.path());
  const fs::path prefs = folder.path() / "prefs.json";
  std::ofstream(prefs) << "not a preferences file";
  const std::string data = folder.path().string();

  {
    const engine::DataFolderLock held = engine::DataFolderLock::Acquire(folder.path());
    ASSERT_TRUE(held.Held());
    const struct {
      const char* name;
      std::vector<std::string> args;
    } cases[] = {
        {"script", {"--headless", "--script", "-", "--data-dir", data}},
        {"frames", {"--headless", "--frames", "5", "--data-dir", data}},
        {"window", {"--frames", "5", "--data-dir", data}},
        {"games", {"--games", "2", "--data-dir", data}},
    };
    for (const auto& c : cases) {
      const ProgramRun run = RunProgram({c.args, "dump\n"});
      EXPECT_TRUE(run.exited && run.code == 2) << c.name << ": " << run.code << "\n" << run.err;
      EXPECT_NE(run.err.find("twofold: the game is already running with its data in " + data),
                std::string::npos)
          << c.name << ": " << run.err;
      EXPECT_EQ(run.out, "") << c.name;
      EXPECT_TRUE(fs::exists(prefs)) << c.name << ": the refused run read the folder";
      EXPECT_FALSE(fs::exists(folder.path() / "prefs.json.corrupt")) << c.name;
    }
  }

  const ProgramRun free = RunScriptOn(folder.path(), "expect coins == 50\n");
  EXPECT_TRUE(free.exited && free.code == 0) << free.err;
  EXPECT_TRUE(fs::exists(folder.path() / "prefs.json.corrupt")) << "the released folder was not read";
}

TEST_F(Program, AScriptThatCannotBeReadIsAnErrorWithTwo) {
  // Root reads any file: run the program as nobody then, in a folder that one can enter,
  // so that only the file's own mode keeps it out.
  const test_support::NobodysFolder folder("twofold-script");
  if (!folder.Usable()) GTEST_SKIP() << folder.Why();
  fs::create_directories(folder.Path() / "a-folder");
  const fs::path locked = folder.Path() / "locked.txt";
  std::ofstream(locked) << "dump\n";
  fs::permissions(locked, fs::perms::none);
  const bool asNobody = ::access(locked.c_str(), R_OK) == 0;

  const struct {
    const char* name;
    fs::path script;
    const char* why;
    bool asNobody;
  } cases[] = {
      {"folder", folder.Path() / "a-folder", "it is a folder", false},
      {"missing", folder.Path() / "missing.txt", "there is no such file", false},
      {"no permission", locked, "Permission denied", asNobody},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunProgram({{"--headless", "--script", c.script.string()}, "", c.asNobody});
    EXPECT_TRUE(run.exited && run.code == app::kScriptInvalid) << c.name << ": " << run.code << "\n"
                                                               << run.err;
    EXPECT_EQ(run.err, "twofold: cannot read the script " + c.script.string() + ": " + c.why + "\n")
        << c.name;
    EXPECT_EQ(run.out, "") << c.name;
  }
}

// Without a display the window says so and how to play instead, rather than quitting
// silently or running where nobody can see it. RunProgram leaves DISPLAY,
// WAYLAND_DISPLAY and SDL_VIDEODRIVER out of the program's environment.
TEST_F(Program, AWindowWithNoDisplaySaysSoAndPointsToHeadless) {
  const script_test::ScratchFolder folder;
  const std::string data = folder.path().string();
  const std::vector<std::string> cases[] = {
      {"--frames", "120", "--data-dir", data},
      {"--autoplay", "--frames", "120", "--data-dir", data},
  };
  for (const std::vector<std::string>& args : cases) {
    const ProgramRun run = RunProgram({args, ""});
    EXPECT_TRUE(run.exited && run.code == 2) << args[0] << ": " << run.code << "\n" << run.err;
    EXPECT_EQ(run.err.rfind("twofold: no display to open a window on (", 0), 0u)
        << args[0] << ": " << run.err;
    EXPECT_NE(run.err.find("; run with --headless to play without a window\n"), std::string::npos)
        << args[0] << ": " << run.err;
    EXPECT_EQ(run.out, "") << args[0];
    EXPECT_FALSE(fs::exists(folder.path() / "prefs.json")) << args[0] << ": no game ran";
  }
}

// A quick headless check must not touch the player's progress: with no --data-dir its
// store lives in memory, as a script's and whole games' do. The per-user folder is
// pointed into a scratch folder to see whether anything went there.
TEST_F(Program, HeadlessRunsKeepTheirDataInMemoryUnlessGivenAFolder) {
  const script_test::ScratchFolder folder;
  const fs::path xdg = folder.path() / "xdg", home = folder.path() / "home";
  const std::vector<std::string> environment = {"XDG_DATA_HOME=" + xdg.string(), "HOME=" + home.string()};
  const struct {
    std::vector<std::string> args;
    const char* said;  // on standard output
  } cases[] = {
      {{"--headless"}, "ran 60 frames headless on the Battle screen; data in memory\n"},
      {{"--headless", "--frames", "5"}, "; data in memory\n"},
      {{"--headless", "--script", "-"}, ""},
  };
  for (const auto& c : cases) {
    const ProgramRun run = RunProgram({c.args, "pref QA_KEY 1\n"}, environment);
    const std::string name = c.args.back();
    EXPECT_TRUE(run.exited && run.code == 0) << name << ": " << run.code << "\n" << run.err;
    EXPECT_NE(run.out.find(c.said), std::string::npos) << name << ": " << run.out;
    EXPECT_FALSE(fs::exists(xdg / "twofold")) << name;
    EXPECT_FALSE(fs::exists(home / ".local" / "share" / "twofold")) << name;
  }
  // Given a folder, the same run keeps its data there.
  const fs::path given = folder.path() / "given";
  const ProgramRun run =
      RunProgram({{"--headless", "--frames", "5", "--data-dir", given.string()}, ""}, environment);
  EXPECT_TRUE(run.exited && run.code == 0) << run.err;
  EXPECT_TRUE(fs::exists(given / "prefs.json")) << run.out;
  EXPECT_NE(run.out.find("; data in " + given.string() + "\n"), std::string::npos) << run.out;
}

}  // namespace
