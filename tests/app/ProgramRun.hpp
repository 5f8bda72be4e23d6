#pragma once
// Runs the built twofold program as a player or a QA script would, and keeps what it
// said and how it ended.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Platform.hpp"

namespace program_test {

// Tests of the real program, skipped where no other process can be started.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing_support::kCanStartProcesses) GTEST_SKIP() << testing_support::kNoProcessesReason;
  }
};

struct ProgramRun {
  bool exited = false;    // false: ended by a signal
  int code = -1;          // the exit code, or the signal's number
  bool timedOut = false;  // still running after ProgramStart::timeoutSeconds: killed
  std::string out;
  std::string err;
};

struct ProgramStart {
  std::vector<std::string> args;  // after the program's name
  std::string input;              // its standard input, whole
  // Root only: the program runs as the user "nobody", who cannot read a file of mode 000,
  // from a copy in a folder of its own that "nobody" can enter (the build's folder may
  // lie in a private one), and in that folder.
  bool asNobody = false;
  // Above 0: a run still going after this many seconds is killed (a test of "does not
  // hang"); 0: waits as long as the program runs.
  int timeoutSeconds = 0;
};

// `environment`: "NAME=value" entries that replace or add to what the program inherits.
ProgramRun RunProgram(const ProgramStart& start, const std::vector<std::string>& environment = {});

}  // namespace program_test
