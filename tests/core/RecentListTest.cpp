/*
 * Checks a list that keeps a limited number of recent entries while its numbering counts all that
 * were ever added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RecentList.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

// Adds 0 to count - 1, so a value equals its entry number. With 10 added and 3 kept, the first
// kept number is 7, and 7 + 3 gives the total.
std::vector<int> Added(int count, std::size_t keep) {
  engine::RecentList<int> list(keep);
  for (int i = 0; i < count; ++i) list.Add(i);
  EXPECT_EQ(list.Total(), static_cast<std::uint64_t>(count));
  EXPECT_EQ(list.FirstKept() + list.size(), list.Total());
  return list.Kept();
}

TEST(RecentListTest, KeepsTheLastEntriesOldestFirst) {
  struct Case {
    int added;
    std::size_t keep;
    std::vector<int> kept;
  };
  const Case cases[] = {
      {0, 3, {}}, {2, 3, {0, 1}}, {3, 3, {0, 1, 2}}, {4, 3, {1, 2, 3}}, {10, 3, {7, 8, 9}}, {5, 1, {4}},
  };
  for (const Case& c : cases) EXPECT_EQ(Added(c.added, c.keep), c.kept) << c.added << " kept " << c.keep;
}

TEST(RecentListTest, ClearingForgetsTheEntriesAndTheNumberingGoesOn) {
  engine::RecentList<std::string> list(2);
  for (const char* name : {"shoot", "merge", "coin"}) list.Add(name);
  list.Clear();
  EXPECT_EQ(list.size(), 0u);
  EXPECT_EQ(list.Total(), 3u);
  list.Add("win");
  EXPECT_EQ(list.Kept(), std::vector<std::string>{"win"});
  // Entries 0 to 2 were cleared, yet their numbers are not handed out again.
  EXPECT_EQ(list.FirstKept(), 3u);
  EXPECT_EQ(list[0], "win");
}

TEST(RecentListTest, OnceFullAddingAllocatesNothing) {
  engine::RecentList<std::string> list(64);
  for (int i = 0; i < 64; ++i) list.Add("merge");
  // Counting starts after the list is full, so filling it may allocate.
  const testing_support::AllocationCounter counter;
  for (int i = 0; i < 10'000; ++i) list.Add("shoot");
  EXPECT_EQ(counter.Count(), 0);
  EXPECT_EQ(list.size(), 64u);
}

}  // namespace
