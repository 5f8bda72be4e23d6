// Saving shortly after a change, driven by the frame clock. Time here is the
// fake frame durations handed to Tick, never the wall clock.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/store/PreferenceFormat.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/store/StoreFiles.hpp"
#include "tests/store/StoreTestSupport.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Feeds a store made-up frame times and checks when a change reaches the main file. The tests open
// a store through the shared fixture, change a value and tick, then wait for the store to go idle,
// or flush it, before looking at the disk. That wait matters because a background write may still
// be running when Tick returns. Both suites run with background writing off and on and expect the
// same results either way.
std::string ThreadModeName(bool background) { return background ? "Background" : "CallingThread"; }

// Shared by the tests below; `background` picks where the disk work happens.
class TickFixture {
 protected:
  // The frame times in the StoreTick tests are picked against the default delay of 1 second: a
  // tick of 2.0 passes it at once, one of 0.5 does not.
  std::unique_ptr<PreferenceStore> OpenStore(bool background, double delaySeconds = 1.0) const {
    PreferenceStoreOptions options;
    options.writeDelaySeconds = delaySeconds;
    options.writeInBackground = background;
    return std::make_unique<PreferenceStore>(folder_.Path(), options);
  }
  StoreFiles Files() const { return StoreFiles::In(folder_.Path(), "prefs.json"); }
  // A key's value in the main file; nullopt when the file or the key is missing.
  std::optional<PreferenceValue> ValueOnDisk(const char* key = "coins") const {
    const auto decoded = DecodePreferences(store_test::ReadText(Files().main));
    if (!decoded.has_value() || decoded->values.count(key) == 0) return std::nullopt;
    return decoded->values.at(key);
  }

  store_test::TempFolder folder_;
};

struct DelayCase {
  const char* name;
  double delaySeconds;
  std::vector<double> frames;
  bool written;
  friend void PrintTo(const DelayCase& c, std::ostream* out) { *out << c.name; }
};

// The parentheses ask for `count` copies of `seconds`; braces would ask for a list of the two
// numbers.
std::vector<double> Frames(int count, double seconds) { return std::vector<double>(count, seconds); }

class StoreTickDelay : public TickFixture, public ::testing::TestWithParam<std::tuple<bool, DelayCase>> {};

TEST_P(StoreTickDelay, WritesOnceTheChangeIsOlderThanTheDelay) {
  const auto& [background, test] = GetParam();
  auto store = OpenStore(background, test.delaySeconds);
  store->SetInt("coins", 3);
  for (const double frame : test.frames) store->Tick(frame);
  // Without this wait a background write could land after the checks: a due write would look
  // missing, and an unwanted one could go unnoticed.
  store->WaitIdle();

  EXPECT_EQ(ValueOnDisk().has_value(), test.written);
  if (test.written) {
    EXPECT_EQ(ValueOnDisk(), PreferenceValue(3));
  }
  // No tick follows the wait, so a write that succeeded has to clear the unsaved state without
  // one, in background mode too.
  EXPECT_EQ(store->HasUnsavedChanges(), !test.written);
}

// Two thread modes times nine cases gives 18 tests. 0.5 + 0.5 is exactly 1.0 in binary, so
// AtTheDelay checks that reaching the delay is enough. Sixtieths do not add up exactly, and the
// cases that use them stay well away from the limit, at 1.5 and 0.5 seconds.
INSTANTIATE_TEST_SUITE_P(
    Frames, StoreTickDelay,
    ::testing::Combine(::testing::Bool(),
                       ::testing::Values(DelayCase{"BeforeTheDelay", 1.0, {0.4, 0.5}, false},
                                         DelayCase{"AtTheDelay", 1.0, {0.5, 0.5}, true},
                                         DelayCase{"OneLongFrame", 1.0, {3.0}, true},
                                         DelayCase{"SecondAndAHalfOfFrames", 1.0, Frames(90, 1.0 / 60.0),
                                                   true},
                                         DelayCase{"HalfASecondOfFrames", 1.0, Frames(30, 1.0 / 60.0), false},
                                         DelayCase{"NegativeTimeIsIgnored", 1.0, {-5.0, 0.9}, false},
                                         DelayCase{"NoTickNoWrite", 1.0, {}, false},
                                         DelayCase{"ZeroDelay", 0.0, {0.0}, true},
                                         DelayCase{"LongerDelay", 5.0, Frames(4, 1.0), false})),
    [](const ::testing::TestParamInfo<std::tuple<bool, DelayCase>>& tested) {
      return ThreadModeName(std::get<0>(tested.param)) + "_" + std::get<1>(tested.param).name;
    });

class StoreTick : public TickFixture, public ::testing::TestWithParam<bool> {};

TEST_P(StoreTick, DelayCountsFromTheOldestUnsavedChange) {
  auto store = OpenStore(GetParam());
  store->SetInt("coins", 1);
  store->Tick(0.6);
  store->SetInt("best", 2);  // a game that changes a key every frame must still get saved
  // The first change is now 1.2 seconds old and the second only 0.6. A delay restarted by each
  // change would write nothing here; counted from the oldest, it is over, and the write takes both
  // keys.
  store->Tick(0.6);
  store->WaitIdle();
  EXPECT_EQ(ValueOnDisk("coins"), PreferenceValue(1));
  EXPECT_EQ(ValueOnDisk("best"), PreferenceValue(2));
}

TEST_P(StoreTick, ALaterChangeWaitsForItsOwnDelay) {
  auto store = OpenStore(GetParam());
  store->SetInt("coins", 1);
  // Nothing waits between this tick and the next change, so a background write must carry the
  // value as it stood at the tick, 1, even if coins is already 2 when it reaches the disk.
  store->Tick(2.0);
  store->SetInt("coins", 2);
  store->Tick(0.5);
  store->WaitIdle();
  EXPECT_EQ(ValueOnDisk(), PreferenceValue(1));
  // Brings the second change to 0.5 + 0.6 = 1.1 seconds. The time left over from the first tick
  // must not count towards it, or the 0.5 alone would have been enough.
  store->Tick(0.6);
  store->WaitIdle();
  EXPECT_EQ(ValueOnDisk(), PreferenceValue(2));
}

TEST_P(StoreTick, NothingIsWrittenAgainWithoutAChange) {
  auto store = OpenStore(GetParam());
  store->SetInt("coins", 1);
  store->Tick(2.0);
  store->WaitIdle();
  ASSERT_TRUE(fs::exists(Files().main));
  // With the file gone, a needless write shows up as the file coming back, which comparing
  // contents could not reveal.
  fs::remove(Files().main);
  for (int frame = 0; frame < 10; ++frame) store->Tick(2.0);
  store->WaitIdle();
  EXPECT_FALSE(fs::exists(Files().main));
}

TEST_P(StoreTick, FlushWaitsForAWriteStartedByTick) {
  auto store = OpenStore(GetParam());
  store->SetInt("coins", 4);
  store->Tick(2.0);
  // There is no WaitIdle here on purpose: once Flush returns true, the value must be on disk even
  // if Tick had only handed the write to another thread.
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(ValueOnDisk(), PreferenceValue(4));
}

TEST_P(StoreTick, AFailedWriteIsLoggedAndRetriedAfterTheDelay) {
  LogCapture log;
  auto store = OpenStore(GetParam());
  fs::create_directory(Files().temp);  // makes writing the temporary file fail
  store->SetInt("coins", 5);
  store->Tick(2.0);
  store->WaitIdle();
  store->Tick(0.0);  // collects a failure from the writer thread
  EXPECT_EQ(log.CountContaining("could not create the temporary file"), 1u);
  EXPECT_TRUE(store->HasUnsavedChanges());

  fs::remove(Files().temp);
  // The obstacle is gone, but the retry still has to wait: the zero-length tick added no time, so
  // this makes 0.5 seconds, and the 0.6 below makes 1.1.
  store->Tick(0.5);
  store->WaitIdle();
  EXPECT_FALSE(ValueOnDisk().has_value());
  store->Tick(0.6);
  store->WaitIdle();
  EXPECT_EQ(ValueOnDisk(), PreferenceValue(5));
  EXPECT_FALSE(store->HasUnsavedChanges());
  // Still the one line from the failure: neither waiting for the retry nor its success adds
  // another.
  EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ThreadModes, StoreTick, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& tested) {
                           return ThreadModeName(tested.param);
                         });

}  // namespace
}  // namespace engine
