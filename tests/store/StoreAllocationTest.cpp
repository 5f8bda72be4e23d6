// The game reads keys every frame and ticks the store every frame; neither may
// allocate. Counts the allocations made by this thread through operator new.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/store/PreferenceStore.hpp"
#include "tests/store/StoreTestSupport.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace engine {
namespace {

// Keys longer than any small-string buffer, so a lookup that built a std::string would allocate.
constexpr const char* kCoinKey = "Setting_KeyCoinBalanceForTheShop";
constexpr const char* kMissingKey = "Setting_KeyThatTheGameNeverWrote";

TEST(StoreAllocation, ReadsAndIntOverwritesDoNotAllocate) {
  PreferenceStore store;
  store.SetInt(kCoinKey, 1);
  store.SetString("Setting_KeySavedGameDataAsJsonText", "{}");
  long allocations = 0;
  std::int32_t sum = 0;
  {
    const testing_support::AllocationCounter counter;
    for (int frame = 0; frame < 100; ++frame) {
      sum += store.GetInt(kCoinKey) + store.GetInt(kMissingKey, 1);
      sum += store.HasKey(kMissingKey) ? 1 : 0;
      store.SetInt(kCoinKey, frame);
      store.SetInt("Setting_KeySavedGameDataAsJsonText", frame);  // text replaced by an int
    }
    allocations = counter.Count();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(store.GetInt(kCoinKey), 99);
  EXPECT_GT(sum, 0);
}

TEST(StoreAllocation, TickWithNothingToSaveDoesNotAllocate) {
  const store_test::TempFolder folder;
  PreferenceStore store(folder.Path());
  store.SetInt(kCoinKey, 1);
  ASSERT_TRUE(store.Flush());
  long allocations = 0;
  {
    const testing_support::AllocationCounter counter;
    for (int frame = 0; frame < 100; ++frame) store.Tick(1.0 / 60.0);
    allocations = counter.Count();
  }
  EXPECT_EQ(allocations, 0);
}

TEST(StoreAllocation, CounterSeesAllocations) {
  // Guards the two tests above against a counter that counts nothing.
  PreferenceStore store;
  long allocations = 0;
  {
    const testing_support::AllocationCounter counter;
    store.SetInt(kMissingKey, 1);  // a new key needs a node and a key copy
    allocations = counter.Count();
  }
  EXPECT_GT(allocations, 0);
}

}  // namespace
}  // namespace engine

namespace {
// Where each block made below is published: an optimiser may drop an allocation that
// nothing can see, and the count would then depend on the optimisation level.
void* volatile g_lastBlock = nullptr;
}  // namespace

// The allocation tests above are only as good as the counter they rely on.
TEST(AllocationCounterTest, CountsThisThreadsAllocationsInsideItsScope) {
  auto allocate = [] {
    auto block = std::make_unique<std::array<char, 64>>();
    g_lastBlock = block.get();
    return block;
  };
  auto before = allocate();
  const testing_support::AllocationCounter outer;
  {
    const testing_support::AllocationCounter inner;
    auto made = allocate();
    EXPECT_EQ(inner.Count(), 1);
  }
  auto after = allocate();
  EXPECT_EQ(outer.Count(), 2);
}

// The bytes a scope took in all and the most it held at once: a block of 4000 freed
// before one of 1000 is made held 4000 at most, never 5000. A block older than the
// counter that is freed inside it makes room: what comes after fits under its start.
TEST(AllocationCounterTest, CountsTheBytesOfAScopeAndTheMostItHeldAtOnce) {
  auto allocate = [](std::size_t bytes) {
    auto block = std::make_unique<char[]>(bytes);
    g_lastBlock = block.get();
    return block;
  };
  auto older = allocate(8000);
  const testing_support::AllocationCounter outer;
  {
    const testing_support::AllocationCounter inner;
    allocate(4000).reset();
    auto kept = allocate(1000);
    EXPECT_GE(inner.Bytes(), 5000u);
    EXPECT_LT(inner.Bytes(), 5200u);
    EXPECT_GE(inner.PeakBytes(), 4000u);
    EXPECT_LT(inner.PeakBytes(), 4200u);
  }
  EXPECT_GE(outer.PeakBytes(), 4000u) << "the inner scope's peak is the outer one's too";
  EXPECT_LT(outer.PeakBytes(), 4200u);
  const testing_support::AllocationCounter after;
  older.reset();
  auto smaller = allocate(2000);
  EXPECT_GE(after.Bytes(), 2000u);
  EXPECT_EQ(after.PeakBytes(), 0u);
}
