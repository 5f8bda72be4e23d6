// Where the window keeps the player's progress, when the environment names a place and
// when it names none, and what a run that can keep nothing says.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/WindowDataFolder.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// The order is the --data-dir value, XDG_DATA_HOME, HOME and then the platform's folder.
TEST(WindowDataFolderTest, TheEnvironmentFirstThenThePlatformThenNothingSaidOnce) {
  const test_support::TempFolder scratch("twofold-datafolder");
  const fs::path root = scratch.Path();
  // A plain file where a parent folder is needed makes creating anything below it fail, whatever
  // rights the test runs with.
  std::ofstream(root / "a-file") << "not a folder";
  // These strings have to outlive the table below, which keeps only their c_str() pointers.
  const std::string xdg = (root / "xdg").string();
  const std::string home = (root / "home").string();
  const fs::path platform = root / "platform" / "twofold";
  struct Case {
    const char* situation;
    std::string given;
    const char* xdg;
    const char* home;
    fs::path platform;  // what the platform names; empty: nothing
    fs::path expected;  // empty: nothing kept, with a warning
  };
  // The game's own folder name is added under the environment's places, but a --data-dir value is
  // used as given. That value also has no fallback: when it cannot be made, nothing is kept,
  // although XDG_DATA_HOME and HOME are both usable.
  const Case cases[] = {
      {"XDG_DATA_HOME set", "", xdg.c_str(), home.c_str(), platform, root / "xdg" / "twofold"},
      {"HOME only", "", nullptr, home.c_str(), platform, root / "home" / ".local" / "share" / "twofold"},
      {"relative values are no place", "", "data", "home", platform, platform},
      {"neither: the platform's folder", "", nullptr, nullptr, platform, platform},
      {"nothing anywhere", "", nullptr, nullptr, {}, {}},
      {"a folder that cannot be made", "", nullptr, nullptr, root / "a-file" / "twofold", {}},
      {"--data-dir wins", (root / "given").string(), xdg.c_str(), home.c_str(), platform, root / "given"},
      {"--data-dir under a file", (root / "a-file" / "x").string(), xdg.c_str(), home.c_str(), platform, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    int platformAsked = 0;
    // The platform's folder is passed as a function, so the test can count how often it is asked
    // for.
    const app::WindowDataFolder chosen =
        app::ChooseWindowDataFolder(c.given, c.xdg, c.home, [&c, &platformAsked] {
          ++platformAsked;
          return c.platform;
        });
    EXPECT_EQ(chosen.folder, c.expected);
    // A warning and a folder exclude each other: exactly one of them is set.
    EXPECT_EQ(chosen.warning.empty(), !c.expected.empty()) << chosen.warning;
    if (c.expected.empty()) {
      EXPECT_NE(chosen.warning.find("keeps nothing"), std::string::npos) << chosen.warning;
    } else {
      EXPECT_TRUE(fs::is_directory(c.expected)) << "made, to be sure it can be written";
    }
    EXPECT_LE(platformAsked, 1);
  }
}

// SDL makes the folder it names: the test points it into a folder of its own.
TEST(WindowDataFolderTest, SdlsFolderIsTheGamesOwnWithNoOrganisationAboveIt) {
#ifdef __EMSCRIPTEN__
  // The skip returns from the test, so the environment is left untouched there.
  GTEST_SKIP() << "a browser page keeps its data in the page's own folder, not SDL's";
#endif
  const test_support::TempFolder scratch("twofold-sdlfolder");
  const char* former = std::getenv("XDG_DATA_HOME");
  // The value is copied because setenv may invalidate the pointer that getenv returned. After
  // that, `former` serves only to tell an unset variable from an empty one.
  const std::string saved = former != nullptr ? former : "";
  setenv("XDG_DATA_HOME", scratch.Path().c_str(), 1);
  const fs::path folder = app::SdlDataFolder();
  // The environment is put back before the checks, so a failure cannot leave later tests pointing
  // at the scratch folder.
  if (former != nullptr) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(folder, scratch.Path() / "twofold");
  EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
