// A player can lose power or have the game killed at any instant. A child
// process saves generation after generation; the parent kills it with SIGKILL at
// random moments and checks that what loads is always one whole generation.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceFormat.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/store/StoreFiles.hpp"
#include "tests/store/StoreTestSupport.hpp"
#include "tests/support/Platform.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kTrials = 200;
constexpr int kMaxKillDelayMicroseconds = 3000;  // a few saves' worth on a local disk

// Big enough to make each save take a while, so kills land inside saves too;
// every part names the generation, so text from one generation never passes for another.
std::string GenerationText(std::int32_t generation) {
  const std::string part = "generation " + std::to_string(generation) + ";";
  std::string text;
  while (text.size() < 16 * 1024) text += part;
  return text;
}

bool ReadInt(int descriptor, std::int32_t& value) {
  char* bytes = reinterpret_cast<char*>(&value);
  std::size_t got = 0;
  while (got < sizeof value) {
    const ssize_t n = ::read(descriptor, bytes + got, sizeof value - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

// Runs in the child until it is killed. Reports each generation once Flush says it is on disk.
[[noreturn]] void SaveGenerationsForever(const fs::path& folder, bool background, int reportDescriptor) {
  PreferenceStoreOptions options;
  options.writeInBackground = background;
  PreferenceStore store(folder, options);
  for (std::int32_t generation = store.GetInt("n", -1) + 1;; ++generation) {
    store.SetInt("n", generation);
    store.SetString("text", GenerationText(generation));
    if (!store.Flush()) ::_exit(2);
    if (::write(reportDescriptor, &generation, sizeof generation) != sizeof generation) ::_exit(3);
  }
}

struct KilledChild {
  std::int32_t lastReported = -1;  // the newest generation Flush confirmed
  bool killedBySignal = false;
};

KilledChild RunAndKill(const fs::path& folder, bool background, int delayMicroseconds) {
  KilledChild result;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return result;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    SaveGenerationsForever(folder, background, pipeEnds[1]);
  }
  ::close(pipeEnds[1]);
  if (child < 0) {
    ::close(pipeEnds[0]);
    return result;
  }
  // Kill only once the first save is confirmed, so an empty load is always wrong.
  std::int32_t reported = -1;
  if (ReadInt(pipeEnds[0], reported)) {
    result.lastReported = reported;
    ::usleep(static_cast<useconds_t>(delayMicroseconds));
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  result.killedBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  while (ReadInt(pipeEnds[0], reported)) result.lastReported = reported;
  ::close(pipeEnds[0]);
  return result;
}

// The generation a file holds, or -1 when it does not hold one whole generation.
std::int32_t GenerationIn(const fs::path& file) {
  const auto decoded = DecodePreferences(store_test::ReadText(file));
  if (!decoded.has_value() || decoded->values.count("n") == 0 || decoded->values.count("text") == 0)
    return -1;
  const auto* generation = std::get_if<std::int32_t>(&decoded->values.at("n"));
  const auto* text = std::get_if<std::string>(&decoded->values.at("text"));
  if (generation == nullptr || text == nullptr || *text != GenerationText(*generation)) return -1;
  return *generation;
}

TEST(StoreKill, EveryKillLeavesOneWholeGeneration) {
  if (!testing_support::kCanStartProcesses) GTEST_SKIP() << testing_support::kNoProcessesReason;
  const store_test::TempFolder folder;
  const StoreFiles files = StoreFiles::In(folder.Path(), "prefs.json");
  std::mt19937 random(20240601u);
  std::uniform_int_distribution<int> delay(0, kMaxKillDelayMicroseconds);

  // One folder for all trials: each child starts from what the last one left,
  // including any half-written temporary files.
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const bool background = trial % 2 == 0;
    const KilledChild killed = RunAndKill(folder.Path(), background, delay(random));
    ASSERT_TRUE(killed.killedBySignal) << "the child stopped on its own";
    ASSERT_GE(killed.lastReported, 0) << "the child never finished a save";

    LogCapture log;
    PreferenceStoreOptions options;
    options.writeInBackground = false;
    const PreferenceStore loaded(folder.Path(), options);
    ASSERT_EQ(loaded.LoadedFrom(), LoadSource::Main);
    const std::int32_t generation = loaded.GetInt("n", -1);
    // Old or new, never older than a confirmed save and never torn.
    ASSERT_GE(generation, killed.lastReported);
    ASSERT_LE(generation, killed.lastReported + 1);
    ASSERT_EQ(loaded.GetString("text"), GenerationText(generation));
    ASSERT_EQ(GenerationIn(files.main), generation);
    if (fs::exists(files.backup)) {
      const std::int32_t backupGeneration = GenerationIn(files.backup);
      ASSERT_GE(backupGeneration, 0) << "the backup is not a whole generation";
      // Equal when the kill came after the backup was made but before the main file was replaced.
      ASSERT_LE(backupGeneration, generation);
    }
    ASSERT_FALSE(fs::exists(files.CorruptName(0)));
    ASSERT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  }
}

}  // namespace
}  // namespace engine
