// A file the system refuses to read is not a damaged file: its contents are unknown, so
// the store leaves it where it is and saves nothing over it for the whole run.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceFormat.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/store/StoreFiles.hpp"
#include "tests/store/StoreTestSupport.hpp"
#include "tests/support/NobodysFolder.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Checks that a store refused one of the files it needs starts from what it can still read, warns
// once and holds back every save. The parameterised suite fakes the refusal through the store's
// readFile option, so any errno can be tried while the real files stay readable to the test. The
// last test takes the read permission away for real, and moves to a child process when the current
// one runs as root. Both compare the folder's contents to show that nothing was overwritten.
std::string FileWithCoins(std::int32_t coins) {
  PreferenceMap values;
  values["coins"] = coins;
  return EncodePreferences(values);
}

// Every file in the folder with its bytes.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  // Keyed by name, so two snapshots compare equal whatever order the folder is listed in, and a
  // file that was added, removed, renamed or changed makes them differ.
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Reads the disk directly and not through a store's readFile option, so files the store is
    // refused still show their bytes here.
    contents[entry.path().filename().string()] = store_test::ReadText(entry.path());
  }
  return contents;
}

struct UnreadableCase {
  const char* name;
  std::optional<std::string> main;  // nullopt: no such file
  std::optional<std::string> backup;
  // Bare file names, not paths: the fake reader compares them with the last part of the path it is
  // given.
  std::set<std::string> refused;  // names the system refuses to read
  int error;                      // with this errno
  LoadSource source;
  std::optional<std::int32_t> coins;  // nullopt: the store starts empty
  bool savingHeld;
  const char* warning;  // a fragment of the one warning line; nullptr: no line at all
  friend void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }
};

class StoreUnreadable : public ::testing::TestWithParam<UnreadableCase> {
 protected:
  StoreFiles Files() const { return StoreFiles::In(folder_.Path(), "prefs.json"); }

  store_test::TempFolder folder_;
};

TEST_P(StoreUnreadable, LeavesTheFileAloneAndSavesNothing) {
  const UnreadableCase& test = GetParam();
  if (test.main) store_test::WriteText(Files().main, *test.main);
  if (test.backup) store_test::WriteText(Files().backup, *test.backup);
  // Taken before the store opens, because loading may already move a damaged file to another name.
  const std::map<std::string, std::string> before = FolderContents(folder_.Path());

  PreferenceStoreOptions options;
  // Stands in for the system's refusal: a listed name fails with the case's errno, and other names
  // go to the real reader. The file itself stays intact on disk, so the test can check its bytes
  // afterwards.
  options.readFile = [&test](const fs::path& path) {
    if (test.refused.count(path.filename().string()) == 0) return ReadFileText(path);
    FileText refused;
    refused.status = ReadStatus::Failed;
    refused.error = test.error;
    return refused;
  };
  // Has to exist before the store, which gives its warning while loading.
  LogCapture log;
  auto store = std::make_unique<PreferenceStore>(folder_.Path(), options);
  EXPECT_EQ(store->LoadedFrom(), test.source);
  EXPECT_EQ(store->SavingHeld(), test.savingHeld);
  EXPECT_EQ(store->Size(), test.coins.has_value() ? 1u : 0u);
  // No case stores -1, so getting it back means the key is absent.
  EXPECT_EQ(store->GetInt("coins", -1), test.coins.value_or(-1));
  if (test.warning == nullptr) {
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  } else {
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.Contains(test.warning)) << log.Lines()[0].text;
    // The system's own words for the refusal, whichever C library says them.
    if (!test.refused.empty()) {
      EXPECT_TRUE(log.Contains(std::string("(") + std::strerror(test.error) + ")")) << log.Lines()[0].text;
    }
    EXPECT_EQ(log.Contains("nothing will be saved during this run"), test.savingHeld) << log.Lines()[0].text;
  }
  for (const std::string& name : test.refused) {
    // A refused name with no file behind it has no bytes to compare, and at() would throw for it.
    if (before.count(name) == 0) continue;
    EXPECT_EQ(store_test::ReadText(folder_.Path() / name), before.at(name)) << name << " was touched";
  }

  // Loading may have set a damaged file aside; from here on a held store changes nothing.
  const std::map<std::string, std::string> loaded = FolderContents(folder_.Path());
  store->SetInt("coins", 7);
  EXPECT_EQ(store->GetInt("coins"), 7) << "the game plays on with the value in memory";
  // A held store reports the failed save through the return value and keeps the change marked as
  // unsaved; it adds no log line, as the count further down checks.
  EXPECT_EQ(store->Flush(), !test.savingHeld);
  EXPECT_EQ(store->HasUnsavedChanges(), test.savingHeld);
  store->Tick(5.0);
  store->SetString("text", "more");
  // Destroying the store before the folder is compared covers a save made on the way out as well
  // as those from Flush and Tick.
  store.reset();
  if (test.savingHeld) {
    EXPECT_EQ(FolderContents(folder_.Path()), loaded);
    EXPECT_EQ(log.Lines().size(), 1u) << "the warning is said once";
  } else {
    // The counterpart for a store that may save: Flush wrote 7 over 1234, so the folder must
    // differ. It also shows that the comparison above would notice a save.
    EXPECT_NE(FolderContents(folder_.Path()), loaded);
  }
}

// The main file holds 1234 and the backup 1200, so the coins alone tell which one was loaded. In
// MainRefusedBackupGood the main file is refused, the store starts with 1200, and saving is held
// because a save would replace the unread 1234. In MainGoodBackupRefused the refusal is never met:
// the store loads 1234, logs nothing and saves as usual.
INSTANTIATE_TEST_SUITE_P(
    Files, StoreUnreadable,
    ::testing::Values(
        UnreadableCase{"MainRefusedBackupGood",
                       FileWithCoins(1234),
                       FileWithCoins(1200),
                       {"prefs.json"},
                       EACCES,
                       LoadSource::Backup,
                       1200,
                       true,
                       "prefs.json cannot be read (Permission denied), left as it is; loaded prefs.json.bak"},
        UnreadableCase{"MainRefusedNoBackup",
                       FileWithCoins(1234),
                       std::nullopt,
                       {"prefs.json"},
                       EACCES,
                       LoadSource::Defaults,
                       std::nullopt,
                       true,
                       "prefs.json.bak is missing; starting from defaults"},
        UnreadableCase{"MainInputOutputError",
                       FileWithCoins(1234),
                       FileWithCoins(1200),
                       {"prefs.json"},
                       EIO,
                       LoadSource::Backup,
                       1200,
                       true,
                       "prefs.json cannot be read ("},
        UnreadableCase{"MainRefusedBackupCorrupt",
                       FileWithCoins(1234),
                       "}",
                       {"prefs.json"},
                       EACCES,
                       LoadSource::Defaults,
                       std::nullopt,
                       true,
                       "prefs.json.bak does not parse"},
        UnreadableCase{
            "MainMissingBackupRefused",
            std::nullopt,
            FileWithCoins(1200),
            {"prefs.json.bak"},
            EACCES,
            LoadSource::Defaults,
            std::nullopt,
            true,
            "prefs.json is missing; prefs.json.bak cannot be read (Permission denied), left as it is"},
        UnreadableCase{"MainCorruptBackupRefused",
                       "{",
                       FileWithCoins(1200),
                       {"prefs.json.bak"},
                       EACCES,
                       LoadSource::Defaults,
                       std::nullopt,
                       true,
                       "does not parse; kept it as prefs.json.corrupt"},
        UnreadableCase{"BothRefused",
                       FileWithCoins(1234),
                       FileWithCoins(1200),
                       {"prefs.json", "prefs.json.bak"},
                       EACCES,
                       LoadSource::Defaults,
                       std::nullopt,
                       true,
                       "starting from defaults"},
        // The backup is only read when the main file cannot be used.
        UnreadableCase{"MainGoodBackupRefused",
                       FileWithCoins(1234),
                       FileWithCoins(1200),
                       {"prefs.json.bak"},
                       EACCES,
                       LoadSource::Main,
                       1234,
                       false,
                       nullptr}),
    store_test::CaseName());

// Runs `check` where chmod 000 keeps this process from reading a file: here, or, when
// this process may read any file (root), in a child that gave root up for "nobody"
// (the file's folder must be one that "nobody" can enter: a NobodysFolder). Returns
// false when neither could be had.
bool RunUnableToReadAnyFile(const fs::path& unreadable, const std::function<void()>& check) {
  // Tries to open the file instead of looking at its mode, since root can read a file whose mode
  // forbids it.
  const int probe = ::open(unreadable.c_str(), O_RDONLY | O_CLOEXEC);
  if (probe < 0) {
    check();
    return true;
  }
  ::close(probe);
  // The file could be opened, and only root can switch to another user, so there is no way left to
  // get a refusal.
  if (::geteuid() != 0) return false;
  // fork copies output still waiting in stdio buffers; unless it is flushed first, parent and
  // child would both print it.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // Exit code 77 tells the parent that no refusal could be arranged, as opposed to 0 for a check
    // that passed and 1 for one that failed.
    if (!test_support::BecomeNobody()) ::_exit(77);
    if (::open(unreadable.c_str(), O_RDONLY | O_CLOEXEC) >= 0) ::_exit(77);
    check();
    // _exit does not flush stdio, so failure messages from the check could be lost without this.
    // The child has to end here: if it returned, it would run the rest of the parent's test a
    // second time.
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return false;
  // Failures recorded in the child stay in its memory, so the exit code is what carries them over.
  // A child killed by a signal has no exit code and fails here too.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check failed as user nobody (above)";
  return true;
}

TEST(StoreUnreadableOnDisk, AFileWithNoReadPermissionKeepsItsProgress) {
  // Anyone may replace files in the folder, so a save would succeed if the store tried one.
  const test_support::NobodysFolder folder("twofold-store", fs::perms::all);
  if (!folder.Usable()) GTEST_SKIP() << folder.Why();
  const StoreFiles files = StoreFiles::In(folder.Path(), "prefs.json");
  store_test::WriteText(files.main, FileWithCoins(1234));
  store_test::WriteText(files.backup, FileWithCoins(1200));
  // Comes after both files are written, because without root a file with no permissions could not
  // be opened for writing either.
  fs::permissions(files.main, fs::perms::none);

  const bool ran = RunUnableToReadAnyFile(files.main, [&] {
    LogCapture log;
    {
      PreferenceStore store(folder.Path());
      EXPECT_EQ(store.LoadedFrom(), LoadSource::Backup);
      EXPECT_EQ(store.GetInt("coins"), 1200);
      EXPECT_TRUE(store.SavingHeld());
      store.SetInt("coins", 1300);
      // Replacing a file needs permission on the folder, not on the file, so it is the store
      // holding back that makes this false.
      EXPECT_FALSE(store.Flush());
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("prefs.json cannot be read (Permission denied), left as it is"))
        << log.Lines()[0].text;
  });
  // Gives the owner access again, so that this process can read the main file below even when it
  // is not root.
  fs::permissions(files.main, fs::perms::owner_read | fs::perms::owner_write);
  if (!ran) GTEST_SKIP() << "this process reads any file whatever its mode, and could not give that up";

  // The child worked on the same folder, so its effects can be checked from here whichever process
  // ran the store.
  EXPECT_EQ(store_test::ReadText(files.main), FileWithCoins(1234));
  EXPECT_EQ(store_test::ReadText(files.backup), FileWithCoins(1200));
  const std::map<std::string, std::string> expected = {{"prefs.json", FileWithCoins(1234)},
                                                       {"prefs.json.bak", FileWithCoins(1200)}};
  // Compares the whole folder, so a leftover temporary file or a copy set aside as corrupt would
  // fail the test too.
  EXPECT_EQ(FolderContents(folder.Path()), expected);
}

}  // namespace
}  // namespace engine
