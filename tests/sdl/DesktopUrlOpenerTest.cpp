/*
 * Checks that opening an address runs the opener program with the whole address as its single
 * argument. The test puts a small script of that name first on PATH, the script writes down what
 * it was given, and the test waits for that file and compares it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/sdl/DesktopUrlOpener.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// Runs until `done` says yes or a generous time has passed (no timing is asserted).
template <class Done>
bool WaitFor(Done done) {
  // At most 500 sleeps of 20 ms, about ten seconds.
  for (int i = 0; i < 500 && !done(); ++i) usleep(20 * 1000);
  return done();
}

TEST(DesktopUrlOpenerTest, TheAddressReachesXdgOpenAsOneArgumentWithNoShell) {
  const test_support::TempFolder scratch("twofold-url-opener");
  const fs::path& folder = scratch.Path();
  const fs::path received = folder / "received";
  const fs::path opener = folder / engine::kUrlOpenerProgram;
  {
    // The inner block closes the stream, so the script is complete before it is run.
    std::ofstream script(opener);
    // Written to "partial" and then renamed, so "received" never appears half written to the
    // waiting test.
    script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << (folder / "partial").string() << "\"\nmv \""
           << (folder / "partial").string() << "\" \"" << received.string() << "\"\n";
  }
  fs::permissions(opener, fs::perms::owner_all);
  const char* oldPath = std::getenv("PATH");
  const std::string savedPath = oldPath != nullptr ? oldPath : "";
  setenv("PATH", (folder.string() + ":" + savedPath).c_str(), 1);

  // A shell would run the $(...) and split at the space and the semicolon.
  const std::string url = "https://example.org/a b;c?d=$(touch " + (folder / "ran").string() + ")";
  engine::OpenUrlWithXdgOpen(url, nullptr);
  setenv("PATH", savedPath.c_str(), 1);

  ASSERT_TRUE(WaitFor([&] { return fs::exists(received); }));
  std::ifstream in(received);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "1|" + url);
  EXPECT_FALSE(fs::exists(folder / "ran"));
  fs::remove_all(folder);
}

}  // namespace
