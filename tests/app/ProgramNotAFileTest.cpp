// The real program on a data folder whose preferences file is a FIFO: it must start,
// play from defaults and end as usual, instead of waiting for ever in open() with the
// folder's lock held, and it leaves the FIFO as it found it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/ProgramRun.hpp"
#include "tests/app/ScriptHarness.hpp"

namespace {

namespace fs = std::filesystem;
using program_test::ProgramRun;
using program_test::RunProgram;

// A run that hangs is killed after this long and fails; a normal one takes a second.
constexpr int kHangGuardSeconds = 60;

using ProgramNotAFile = program_test::ProgramTest;

TEST_F(ProgramNotAFile, AFifoForPrefsIsLeftAloneAndTheRunEndsNormally) {
  const struct {
    const char* name;
    std::vector<std::string> args;  // the data folder follows
    const char* input;
  } cases[] = {
      {"frames", {"--headless", "--frames", "5"}, ""},
      {"script",
       {"--headless", "--script", "-"},
       "pref QA_KEY 1\nbackground\nexpect prefs.QA_KEY == 1\nquit\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const script_test::ScratchFolder folder;
    fs::create_directories(folder.path());
    const fs::path prefs = folder.path() / "prefs.json";
    if (::mkfifo(prefs.c_str(), 0600) != 0) GTEST_SKIP() << "this file system makes no FIFOs";
    struct stat before {};
    ASSERT_EQ(::lstat(prefs.c_str(), &before), 0);

    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", folder.path().string()});
    program_test::ProgramStart start{args, c.input};
    start.timeoutSeconds = kHangGuardSeconds;
    const ProgramRun run = RunProgram(start);

    ASSERT_FALSE(run.timedOut) << "still running after " << kHangGuardSeconds << " s\n" << run.err;
    EXPECT_TRUE(run.exited && run.code == 0) << (run.exited ? "exit " : "signal ") << run.code << "\n"
                                             << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("prefs.json is not a regular file (a FIFO), left as it is"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("nothing will be saved during this run"), std::string::npos) << run.err;

    struct stat after {};
    ASSERT_EQ(::lstat(prefs.c_str(), &after), 0) << "the FIFO is gone";
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
    EXPECT_EQ(after.st_ino, before.st_ino) << "something else took its place";
    for (const char* made : {"prefs.json.bak", "prefs.json.tmp", "prefs.json.corrupt"}) {
      EXPECT_FALSE(fs::exists(folder.path() / made)) << made;
    }
  }
}

}  // namespace
