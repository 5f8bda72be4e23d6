// The store on disk: what survives a restart, and how damaged files are handled.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/store/AtomicFileWriter.hpp"
#include "engine/store/PreferenceFormat.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/store/StoreFiles.hpp"
#include "tests/store/StoreTestSupport.hpp"
#include "tests/support/DeepJson.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test gets a temporary folder of its own. Opening a second store on it once the first is
// destroyed plays the part of a restart.
class StoreFile : public ::testing::Test {
 protected:
  std::unique_ptr<PreferenceStore> Open(const fs::path& folder) const {
    return std::make_unique<PreferenceStore>(folder);
  }
  std::unique_ptr<PreferenceStore> Open() const { return Open(folder_.Path()); }
  // The paths come from the store's own naming, so the tests follow it if a suffix changes.
  StoreFiles Files() const { return StoreFiles::In(folder_.Path(), "prefs.json"); }

  store_test::TempFolder folder_;
};

// Uses the real encoder, so the good files in these tests stay valid when the format changes.
std::string FileWithCoins(std::int32_t coins) {
  PreferenceMap values;
  values["coins"] = coins;
  return EncodePreferences(values);
}

// The count must not exceed the length: the subtraction is unsigned and would wrap, and substr
// would then return the whole text undamaged.
std::string WithoutLast(const std::string& text, std::size_t count) {
  return text.substr(0, text.size() - count);
}

TEST_F(StoreFile, ValuesSurviveAReopen) {
  PreferenceMap written;
  written["Setting_KeyCoin"] = std::int32_t{50};
  written["max"] = std::numeric_limits<std::int32_t>::max();
  written["min"] = std::numeric_limits<std::int32_t>::min();
  written["empty"] = std::string();
  // Line breaks, quotes, backslashes and UTF-8 characters of two and four bytes must all come
  // through the file's escaping unchanged.
  written["saved game"] =
      std::string("{\"tiles\":[2,4,8],\n\"note\":\"\xC3\xA9\xF0\x9F\x8E\xB2 \\\"q\\\"\"}");
  {
    auto store = Open();
    for (const auto& [key, value] : written) {
      if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        store->SetInt(key, *integer);
      } else {
        store->SetString(key, std::get<std::string>(value));
      }
    }
    EXPECT_TRUE(store->Flush());
    EXPECT_FALSE(store->HasUnsavedChanges());
  }
  const auto reopened = Open();
  PreferenceMap read;
  reopened->ForEach([&](std::string_view key, const PreferenceValue& value) { read.emplace(key, value); });
  // Comparing whole maps catches lost or extra keys and also a changed type, such as a number that
  // came back as text.
  EXPECT_EQ(read, written);
  EXPECT_EQ(reopened->LoadedFrom(), LoadSource::Main);
}

// The temporary store dies at the end of its statement without a Flush, before the second one
// opens, so the 9 has to reach the file without the caller asking.
TEST_F(StoreFile, DestructorSavesWhatWasNotFlushed) {
  { Open()->SetInt("coins", 9); }
  EXPECT_EQ(Open()->GetInt("coins"), 9);
}

TEST_F(StoreFile, MissingFoldersAreCreated) {
  const fs::path nested = folder_.Path() / "a" / "b" / "twofold";
  auto store = Open(nested);
  // Checked before anything is written: opening the store makes all three levels, not the first
  // save.
  EXPECT_TRUE(fs::is_directory(nested));
  store->SetInt("coins", 1);
  ASSERT_TRUE(store->Flush());
  EXPECT_TRUE(fs::is_regular_file(nested / "prefs.json"));
  EXPECT_EQ(store->FilePath(), nested / "prefs.json");
}

TEST_F(StoreFile, FlushWithoutChangesWritesNothing) {
  auto store = Open();
  // Having nothing to save counts as success.
  EXPECT_TRUE(store->Flush());
  store->SetInt("coins", 1);
  store->SetInt("coins", 1);
  ASSERT_TRUE(store->Flush());
  // Deleting the file behind the store's back makes a needless write visible, since it would bring
  // the file back.
  fs::remove(Files().main);
  store->SetInt("coins", 1);  // the same value is no change
  EXPECT_TRUE(store->Flush());
  EXPECT_FALSE(fs::exists(Files().main));
}

// The first flush leaves 1 in the main file. The second puts 2 there and keeps the replaced
// version as the backup, with no temporary file left over.
TEST_F(StoreFile, BackupHoldsThePreviousVersion) {
  auto store = Open();
  store->SetInt("coins", 1);
  ASSERT_TRUE(store->Flush());
  store->SetInt("coins", 2);
  ASSERT_TRUE(store->Flush());

  const auto main = DecodePreferences(store_test::ReadText(Files().main));
  const auto backup = DecodePreferences(store_test::ReadText(Files().backup));
  ASSERT_TRUE(main.has_value());
  ASSERT_TRUE(backup.has_value());
  EXPECT_EQ(main->values.at("coins"), PreferenceValue(2));
  EXPECT_EQ(backup->values.at("coins"), PreferenceValue(1));
  EXPECT_FALSE(fs::exists(Files().temp));
  EXPECT_FALSE(fs::exists(Files().backupTemp));
}

// One row of the recovery table: the two files as found at start, then what the store must load,
// keep aside and log.
struct RecoveryCase {
  const char* name;
  std::optional<std::string> main;  // nullopt: no such file
  std::optional<std::string> backup;
  LoadSource source;
  std::optional<std::int32_t> coins;  // nullopt: the store starts empty
  bool mainKeptAside;
  const char* warning;  // a fragment of the one warning line; nullptr: no line at all
  // GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
  friend void PrintTo(const RecoveryCase& c, std::ostream* out) { *out << c.name; }
};

class StoreRecovery : public StoreFile, public ::testing::WithParamInterface<RecoveryCase> {};

// No text leaves the file absent, which is a different case from an empty file: a missing main
// file is only reported, an empty one is also kept aside as corrupt.
void WriteIfGiven(const fs::path& path, const std::optional<std::string>& text) {
  if (text.has_value()) store_test::WriteText(path, *text);
}

TEST_P(StoreRecovery, LoadsWhatCanBeTrustedAndSaysWhatHappened) {
  const RecoveryCase& test = GetParam();
  WriteIfGiven(Files().main, test.main);
  WriteIfGiven(Files().backup, test.backup);

  // Must exist before the store opens, because the warning is written while loading.
  LogCapture log;
  {
    auto store = Open();
    EXPECT_EQ(store->LoadedFrom(), test.source);
    // A row that expects coins expects nothing else, so its loaded file must hold exactly one
    // usable entry.
    EXPECT_EQ(store->Size(), test.coins.has_value() ? 1u : 0u);
    if (test.coins.has_value()) {
      EXPECT_EQ(store->GetInt("coins", -1), *test.coins);
    }

    if (test.warning == nullptr) {
      EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    } else {
      // One load gives one line however much went wrong; its parts are joined by semicolons, as
      // the fragments in the table show.
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
      EXPECT_TRUE(log.Contains(test.warning)) << log.Lines()[0].text;
    }

    // Only a main file that was present but refused is set aside. A missing one, or a corrupt
    // backup, leaves no such file.
    EXPECT_EQ(fs::exists(Files().CorruptName(0)), test.mainKeptAside);
    if (test.mainKeptAside) {
      EXPECT_EQ(store_test::ReadText(Files().CorruptName(0)), *test.main);
    }

    // Saving after a recovery must produce a good main file. The next opening then loads it
    // without a warning and still has the recovered coins beside the new entry.
    store->SetInt("after", 1);
    EXPECT_TRUE(store->Flush());
  }
  log.Clear();
  const auto reopened = Open();
  EXPECT_EQ(reopened->LoadedFrom(), LoadSource::Main);
  EXPECT_EQ(reopened->GetInt("after"), 1);
  EXPECT_EQ(reopened->GetInt("coins", -1), test.coins.value_or(-1));
  EXPECT_TRUE(log.Lines().empty());
}

// A boolean is neither of the two stored types, so that entry is skipped and coins alone remains.
const std::string kBackupWithOddEntry =
    R"({"format":"twofold-prefs","version":1,"values":{"coins":1,"sound":true}})";
// Three entries do not fit: a fraction, a boolean, and 4294967296, which is above the 32-bit
// maximum of 2147483647. They are skipped one by one, so coins still loads as 3.
const std::string kMainWithOddEntries =
    R"({"format":"twofold-prefs","version":1,"values":{"coins":3,"f":1.5,"b":true,"big":4294967296}})";

// A file damaged into nesting 100,000 levels deep: refused before it is parsed.
const std::string kDeeplyNested = R"({"format":"twofold-prefs","version":1,"values":{"coins":6,"deep":)" +
                                  deep_json::Nested(deep_json::Shape::Mixed, 100000) + "}}";

// The order of choice is main, then backup, then defaults. A corrupt backup behind a good main
// gives no warning, while a corrupt main is kept aside even if the backup loads. The binary row
// passes its length of 4 because its text begins with a zero byte, where a plain C string would
// end.
INSTANTIATE_TEST_SUITE_P(
    Files, StoreRecovery,
    ::testing::Values(
        RecoveryCase{"NothingThere", std::nullopt, std::nullopt, LoadSource::Nothing, std::nullopt, false,
                     nullptr},
        RecoveryCase{"GoodMain", FileWithCoins(2), FileWithCoins(1), LoadSource::Main, 2, false, nullptr},
        RecoveryCase{"GoodMainCorruptBackup", FileWithCoins(2), "junk", LoadSource::Main, 2, false, nullptr},
        RecoveryCase{"CorruptMainNoBackup", "coins=5", std::nullopt, LoadSource::Defaults, std::nullopt, true,
                     "prefs.json does not parse; kept it as prefs.json.corrupt"},
        RecoveryCase{"TornMain", WithoutLast(FileWithCoins(2), 10), FileWithCoins(1), LoadSource::Backup, 1,
                     true, "loaded prefs.json.bak"},
        RecoveryCase{"EmptyMain", "", FileWithCoins(1), LoadSource::Backup, 1, true, "does not parse"},
        RecoveryCase{"BinaryMain", std::string("\0\xFF\x01{", 4), std::nullopt, LoadSource::Defaults,
                     std::nullopt, true, "starting from defaults"},
        RecoveryCase{"OtherGamesFile", R"({"format":"x","version":1,"values":{"coins":4}})", FileWithCoins(1),
                     LoadSource::Backup, 1, true, "loaded prefs.json.bak"},
        RecoveryCase{"MissingMain", std::nullopt, FileWithCoins(1), LoadSource::Backup, 1, false,
                     "prefs.json is missing; loaded prefs.json.bak"},
        RecoveryCase{"CorruptMainAndBackup", "{", "}", LoadSource::Defaults, std::nullopt, true,
                     "prefs.json.bak does not parse; starting from defaults"},
        RecoveryCase{"MissingMainCorruptBackup", std::nullopt, "}", LoadSource::Defaults, std::nullopt, false,
                     "starting from defaults"},
        RecoveryCase{"OddEntriesInMain", kMainWithOddEntries, std::nullopt, LoadSource::Main, 3, false,
                     "skipped 3 entries"},
        RecoveryCase{"DeeplyNestedMain", kDeeplyNested, FileWithCoins(1), LoadSource::Backup, 1, true,
                     "prefs.json does not parse; kept it as prefs.json.corrupt; loaded prefs.json.bak"},
        RecoveryCase{"DeeplyNestedMainAndBackup", kDeeplyNested, kDeeplyNested, LoadSource::Defaults,
                     std::nullopt, true, "prefs.json.bak does not parse; starting from defaults"},
        RecoveryCase{"TornMainOddEntryInBackup", WithoutLast(FileWithCoins(2), 2), kBackupWithOddEntry,
                     LoadSource::Backup, 1, true, "loaded prefs.json.bak; skipped 1 entry"}),
    store_test::CaseName());

// Each opening moves the unreadable main file to the first free name. "first" already holds name
// 0, so "second" goes to 1 and "third" to 2.
TEST_F(StoreFile, CorruptFilesNeverReplaceOlderOnes) {
  store_test::WriteText(Files().CorruptName(0), "first");
  store_test::WriteText(Files().main, "second");
  { Open(); }
  store_test::WriteText(Files().main, "third");
  { Open(); }

  EXPECT_EQ(store_test::ReadText(Files().CorruptName(0)), "first");
  EXPECT_EQ(store_test::ReadText(Files().CorruptName(1)), "second");
  EXPECT_EQ(store_test::ReadText(Files().CorruptName(2)), "third");
}

TEST_F(StoreFile, FailedWritesAreLoggedOnceAndRetried) {
  LogCapture log;
  auto store = Open();
  // A folder where the temporary file goes makes every write fail, even for root.
  fs::create_directory(Files().temp);

  store->SetInt("coins", 1);
  EXPECT_FALSE(store->Flush());
  store->SetInt("coins", 2);
  EXPECT_FALSE(store->Flush());
  // Nothing changed since the last attempt, yet this one fails too: a failed save leaves the
  // values unsaved, so each Flush tries again.
  EXPECT_FALSE(store->Flush());
  EXPECT_EQ(log.CountContaining("could not save"), 1u);
  EXPECT_EQ(store->GetInt("coins"), 2);
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_FALSE(fs::exists(Files().main));

  fs::remove(Files().temp);
  // No new value is set here; the 2 that could not be written before is still waiting and is saved
  // now.
  EXPECT_TRUE(store->Flush());
  // The store has to go before the next opens, so that the 2 is read from the file.
  store.reset();
  EXPECT_EQ(Open()->GetInt("coins"), 2);
  // Still the one line from the first failure: neither the later success nor the reopening adds
  // another.
  EXPECT_EQ(log.Lines().size(), 1u);
}

// A platform whose files go with the process (a browser page) keeps a copy elsewhere
// after every write; a copy it could not keep is a failed write, retried like any other.
struct KeptCopies {
  // Keep is a static function with no object behind it, so what it records is static too and
  // outlasts a test. The two texts hold the last accepted copy; SetUp does not clear them.
  static inline int calls = 0;
  static inline bool refuse = false;
  static inline std::string main, backup;
  // Refused calls are counted too, but leave the recorded texts as they were.
  static bool Keep(const StoreFiles& files) {
    ++calls;
    if (refuse) return false;
    main = store_test::ReadText(files.main);
    // The first save in a new folder has no earlier version to back up, so the file may be absent.
    backup = fs::exists(files.backup) ? store_test::ReadText(files.backup) : std::string();
    return true;
  }
};

class StoreCopyKeeping : public StoreFile {
 protected:
  void SetUp() override {
    KeptCopies::calls = 0;
    KeptCopies::refuse = false;
    // The keeper applies to the whole process. It is set before the test opens a store, and
    // TearDown removes it, even after a failed assertion, so that it does not see other tests'
    // writes. Stores local to the test body are destroyed before that, with the keeper still in
    // place.
    SetStoreCopyKeeper(&KeptCopies::Keep);
  }
  void TearDown() override { SetStoreCopyKeeper(nullptr); }
};

TEST_F(StoreCopyKeeping, EveryWriteHandsTheFinishedFilesOver) {
  auto store = Open();
  store->SetInt("coins", 1);
  ASSERT_TRUE(store->Flush());
  store->SetInt("coins", 2);
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(KeptCopies::calls, 2);
  // Equal texts show that the keeper ran once the new main file and the backup were both in place,
  // not before.
  EXPECT_EQ(KeptCopies::main, store_test::ReadText(Files().main));
  EXPECT_EQ(KeptCopies::backup, store_test::ReadText(Files().backup));
  EXPECT_EQ(DecodePreferences(KeptCopies::main)->values.at("coins"), PreferenceValue(2));
}

TEST_F(StoreCopyKeeping, ACopyNotKeptIsAFailedWriteThatIsRetried) {
  LogCapture log;
  auto store = Open();
  KeptCopies::refuse = true;
  store->SetInt("coins", 1);
  EXPECT_FALSE(store->Flush());
  // A refusal leaves the store with unsaved changes, so the Flush below tries again without a new
  // SetInt.
  EXPECT_TRUE(store->HasUnsavedChanges());
  EXPECT_EQ(log.CountContaining("could not keep a lasting copy"), 1u);
  KeptCopies::refuse = false;
  EXPECT_TRUE(store->Flush());
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_EQ(DecodePreferences(KeptCopies::main)->values.at("coins"), PreferenceValue(1));
}

TEST_F(StoreFile, UnusableFolderKeepsValuesInMemory) {
  store_test::WriteText(folder_.Path() / "plain-file", "x");
  LogCapture log;
  {
    // A folder cannot be made beneath a plain file, so this store has nowhere to write, but it
    // still opens and answers from memory.
    auto store = Open(folder_.Path() / "plain-file" / "twofold");
    store->SetString("name", "Ada");
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(store->GetString("name"), "Ada");
    // Gives a save made over time its chance to run, and waits for it, so that a repeated warning
    // would show up in the count below.
    store->Tick(5.0);
    store->WaitIdle();
  }
  EXPECT_EQ(log.CountContaining("could not create the folder"), 1u);
  // Counted after the store is destroyed, so its destructor must not add a line either.
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
