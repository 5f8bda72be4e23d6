/*
 * Checks how the data folder is worked out from two values passed as arguments, so the real
 * environment plays no part. An absolute first value wins; a null, empty or relative one falls
 * back to the home folder plus .local/share. With no absolute home either, the result is an empty
 * path. Each table row is one run of the single parameterised test, named after its first field.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/DataFolder.hpp"
#include "tests/store/StoreTestSupport.hpp"

namespace engine {
namespace {

struct FolderCase {
  const char* name;
  const char* xdgDataHome;
  const char* home;
  const char* expected;
  friend void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }
};

class StoreDataFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(StoreDataFolder, FollowsTheUserDataConventions) {
  const FolderCase& test = GetParam();
  EXPECT_EQ(DataFolderFor(test.xdgDataHome, test.home), std::filesystem::path(test.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, StoreDataFolder,
    ::testing::Values(FolderCase{"XdgWins", "/data/xdg", "/home/ada", "/data/xdg/twofold"},
                      FolderCase{"HomeWhenNoXdg", nullptr, "/home/ada", "/home/ada/.local/share/twofold"},
                      FolderCase{"HomeWhenXdgEmpty", "", "/home/ada", "/home/ada/.local/share/twofold"},
                      FolderCase{"HomeWhenXdgRelative", "data", "/home/ada",
                                 "/home/ada/.local/share/twofold"},
                      FolderCase{"NothingUsable", nullptr, nullptr, ""},
                      FolderCase{"RelativeHomeIsUnusable", nullptr, "ada", ""}),
    store_test::CaseName());

}  // namespace
}  // namespace engine
