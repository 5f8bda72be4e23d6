// Something that is not a regular file under one of the store's names (a FIFO someone
// made, a folder) is nobody's damaged preferences: opening it must not wait for a writer
// that never comes, and it stays exactly where and what it is, saves included.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/store/DataFolderLock.hpp"
#include "engine/store/PreferenceFormat.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/store/StoreFiles.hpp"
#include "tests/store/StoreTestSupport.hpp"
#include "tests/support/Platform.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A test that hangs is killed after this long and fails; a pass takes a fraction of it.
constexpr int kHangGuardSeconds = 60;

std::string FileWithCoins(std::int32_t coins) {
  PreferenceMap values;
  values["coins"] = coins;
  return EncodePreferences(values);
}

// What stands under a name, as lstat sees it: no open, which a FIFO would hold up.
struct Entry {
  unsigned type = 0;
  ino_t inode = 0;
  std::string content;  // a file's bytes; a folder's names with their files' bytes
  bool operator==(const Entry& other) const {
    return type == other.type && inode == other.inode && content == other.content;
  }
  friend std::ostream& operator<<(std::ostream& out, const Entry& entry) {
    return out << "{type " << std::oct << entry.type << std::dec << ", inode " << entry.inode << ", \""
               << entry.content << "\"}";
  }
};

std::map<std::string, Entry> Snapshot(const fs::path& folder);

Entry EntryAt(const fs::path& path) {
  struct stat info {};
  Entry entry;
  if (::lstat(path.c_str(), &info) != 0) return entry;
  entry.type = static_cast<unsigned>(info.st_mode & S_IFMT);
  entry.inode = info.st_ino;
  if (S_ISREG(info.st_mode)) entry.content = store_test::ReadText(path);
  if (S_ISDIR(info.st_mode)) {
    for (const auto& [name, inside] : Snapshot(path)) entry.content += name + "=" + inside.content + ";";
  }
  return entry;
}

std::map<std::string, Entry> Snapshot(const fs::path& folder) {
  std::map<std::string, Entry> entries;
  for (const auto& item : fs::directory_iterator(folder)) {
    entries[item.path().filename().string()] = EntryAt(item.path());
  }
  return entries;
}

// False where the file system makes no FIFOs (node's, under the web build, makes a file).
bool MakeFifo(const fs::path& path) {
  struct stat info {};
  if (::mkfifo(path.c_str(), 0600) == 0 && ::lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode))
    return true;
  std::error_code ignored;
  fs::remove(path, ignored);
  return false;
}

// What a case puts under a name.
enum class Thing { Nothing, Fifo, Folder, Coins1234, Coins1200, Unparsable };

// False when this file system makes no FIFOs.
bool Make(const fs::path& path, Thing thing) {
  switch (thing) {
    case Thing::Nothing: return true;
    case Thing::Fifo: return MakeFifo(path);
    case Thing::Folder:
      fs::create_directory(path);
      store_test::WriteText(path / "inside", "a player's own file");
      return true;
    case Thing::Coins1234: store_test::WriteText(path, FileWithCoins(1234)); return true;
    case Thing::Coins1200: store_test::WriteText(path, FileWithCoins(1200)); return true;
    case Thing::Unparsable: store_test::WriteText(path, "{"); return true;
  }
  return false;
}

struct NotAFileCase {
  const char* name;
  Thing main;
  Thing backup;
  LoadSource source;
  std::optional<std::int32_t> coins;  // nullopt: the store starts empty
  std::vector<const char*> warning;   // fragments of the one warning line
  friend void PrintTo(const NotAFileCase& c, std::ostream* out) { *out << c.name; }
};

class StoreNotAFile : public ::testing::TestWithParam<NotAFileCase> {
 protected:
  StoreFiles Files() const { return StoreFiles::In(folder_.Path(), "prefs.json"); }

  store_test::TempFolder folder_;
};

TEST_P(StoreNotAFile, StartsWithoutItAndLeavesItWhereItIs) {
  const NotAFileCase& test = GetParam();
  if (!Make(Files().main, test.main) || !Make(Files().backup, test.backup))
    GTEST_SKIP() << "this file system makes no FIFOs";
  const std::map<std::string, Entry> before = Snapshot(folder_.Path());

  store_test::RunWithin(kHangGuardSeconds, [&] {
    LogCapture log;
    auto store = std::make_unique<PreferenceStore>(folder_.Path());
    EXPECT_EQ(store->LoadedFrom(), test.source);
    EXPECT_EQ(store->Size(), test.coins.has_value() ? 1u : 0u);
    EXPECT_EQ(store->GetInt("coins", -1), test.coins.value_or(-1));
    EXPECT_TRUE(store->SavingHeld());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    for (const char* fragment : test.warning) EXPECT_TRUE(log.Contains(fragment)) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains("; nothing will be saved during this run")) << log.Lines()[0].text;

    // Loading may set a damaged file aside; from here on nothing in the folder changes.
    const std::map<std::string, Entry> loaded = Snapshot(folder_.Path());
    store->SetInt("coins", 7);
    EXPECT_EQ(store->GetInt("coins"), 7) << "the game plays on with the value in memory";
    EXPECT_FALSE(store->Flush());
    store->Tick(5.0);
    store.reset();
    EXPECT_EQ(Snapshot(folder_.Path()), loaded);
    EXPECT_EQ(log.Lines().size(), 1u) << "the warning is said once";
  });

  const std::map<std::string, Entry> after = Snapshot(folder_.Path());
  for (const auto& [name, entry] : before) {
    if (entry.type == S_IFREG) continue;
    ASSERT_EQ(after.count(name), 1u) << name << " is gone";
    EXPECT_EQ(after.at(name), entry) << name << " was touched";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreNotAFile,
    ::testing::Values(
        NotAFileCase{"MainFifoBackupGood",
                     Thing::Fifo,
                     Thing::Coins1200,
                     LoadSource::Backup,
                     1200,
                     {"prefs.json is not a regular file (a FIFO), left as it is; loaded prefs.json.bak"}},
        NotAFileCase{"MainFifoNoBackup",
                     Thing::Fifo,
                     Thing::Nothing,
                     LoadSource::Defaults,
                     std::nullopt,
                     {"(a FIFO), left as it is; prefs.json.bak is missing; starting from defaults"}},
        NotAFileCase{"MainFolderBackupGood",
                     Thing::Folder,
                     Thing::Coins1200,
                     LoadSource::Backup,
                     1200,
                     {"prefs.json is not a regular file (a folder), left as it is; loaded prefs.json.bak"}},
        NotAFileCase{"MainFolderNoBackup",
                     Thing::Folder,
                     Thing::Nothing,
                     LoadSource::Defaults,
                     std::nullopt,
                     {"(a folder), left as it is; prefs.json.bak is missing"}},
        // The backup is not read then, but a save would put the main file in its place.
        NotAFileCase{"MainGoodBackupFifo",
                     Thing::Coins1234,
                     Thing::Fifo,
                     LoadSource::Main,
                     1234,
                     {"prefs.json.bak is not a regular file (a FIFO), left as it is"}},
        NotAFileCase{"MainGoodBackupFolder",
                     Thing::Coins1234,
                     Thing::Folder,
                     LoadSource::Main,
                     1234,
                     {"prefs.json.bak is not a regular file (a folder), left as it is"}},
        NotAFileCase{"MainMissingBackupFifo",
                     Thing::Nothing,
                     Thing::Fifo,
                     LoadSource::Defaults,
                     std::nullopt,
                     {"prefs.json is missing; prefs.json.bak is not a regular file (a FIFO), left as it is; "
                      "starting"}},
        NotAFileCase{
            "MainUnparsableBackupFifo",
            Thing::Unparsable,
            Thing::Fifo,
            LoadSource::Defaults,
            std::nullopt,
            {"does not parse; kept it as prefs.json.corrupt", "prefs.json.bak is not a regular file"}},
        NotAFileCase{"BothFifos",
                     Thing::Fifo,
                     Thing::Fifo,
                     LoadSource::Defaults,
                     std::nullopt,
                     {"prefs.json is not a regular file (a FIFO)",
                      "prefs.json.bak is not a regular file (a FIFO)", "starting from defaults"}},
        NotAFileCase{"MainFolderBackupFifo",
                     Thing::Folder,
                     Thing::Fifo,
                     LoadSource::Defaults,
                     std::nullopt,
                     {"(a folder)", "(a FIFO)", "starting from defaults"}}),
    store_test::CaseName());

// The names a save writes before the renames are the store's own, but a FIFO there is
// not: the save fails without waiting for a reader, leaves it, and goes once it is gone.
TEST(StoreNotAFileScratch, AFifoWhereASaveWritesFailsThatSaveAndStays) {
  const struct {
    const char* name;
    fs::path StoreFiles::*path;
    const char* failure;
  } cases[] = {
      {"temp", &StoreFiles::temp, "could not create the temporary file"},
      {"backup temp", &StoreFiles::backupTemp, "could not keep a backup of the previous file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const store_test::TempFolder folder;
    const StoreFiles files = StoreFiles::In(folder.Path(), "prefs.json");
    store_test::WriteText(files.main, FileWithCoins(1234));
    const fs::path fifo = files.*c.path;
    if (!MakeFifo(fifo)) GTEST_SKIP() << "this file system makes no FIFOs";
    const Entry fifoBefore = EntryAt(fifo);

    store_test::RunWithin(kHangGuardSeconds, [&] {
      LogCapture log;
      PreferenceStore store(folder.Path());
      store.SetInt("coins", 7);
      EXPECT_FALSE(store.Flush());
      EXPECT_EQ(log.CountContaining(c.failure), 1u) << (log.Lines().empty() ? "" : log.Lines()[0].text);
      EXPECT_EQ(store_test::ReadText(files.main), FileWithCoins(1234));
      EXPECT_EQ(EntryAt(fifo), fifoBefore);

      fs::remove(fifo);
      EXPECT_TRUE(store.Flush()) << "saving is retried";
      EXPECT_EQ(store_test::ReadText(files.main), FileWithCoins(7));
    });
  }
}

TEST(StoreNotAFileLock, AFifoUnderTheLocksNameLocksWithoutWaiting) {
  if (!testing_support::kHasFileLocks) GTEST_SKIP() << testing_support::kNoFileLocksReason;
  const store_test::TempFolder folder;
  const fs::path lockFile = folder.Path() / DataFolderLock::kFileName;
  if (!MakeFifo(lockFile)) GTEST_SKIP() << "this file system makes no FIFOs";
  const Entry before = EntryAt(lockFile);

  store_test::RunWithin(kHangGuardSeconds, [&] {
    const DataFolderLock lock = DataFolderLock::Acquire(folder.Path());
    EXPECT_TRUE(lock.Held()) << lock.Error();
    EXPECT_EQ(DataFolderLock::Acquire(folder.Path()).State(), FolderLockState::HeldElsewhere);
  });
  EXPECT_EQ(EntryAt(lockFile), before);
}

}  // namespace
}  // namespace engine
