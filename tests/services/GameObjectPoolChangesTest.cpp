// What a pool tells the checks that watch it: a mark that moves with every change of
// its lists and only then, the objects the latest changes moved, and when it has
// forgotten some. A check that trusts an unmoved mark skips the pool, so a change
// that does not move it would go unchecked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "services/PoolDict.hpp"
#include "services/PoolEntityCtrl.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

using engine::GameObject;

// One Block pool of `count` copies, and what its changes said since a point.
struct BlockPool {
  engine::HeadlessHost host;
  PoolDict dict;

  explicit BlockPool(int count) {
    dict.CreatePool(EntityType::Block, &host.world().CreateTemplate("Block"), count, nullptr);
  }

  const GameObjectPool& pool() const { return dict.Pools().at(EntityType::Block); }
  const GameObjectPoolChanges& changes() const { return pool().Changes(); }

  // The objects the kept changes after `mark` moved, oldest first.
  std::vector<const GameObject*> MovedSince(std::uint64_t mark) const {
    std::vector<GameObjectPoolChanges::Change> after;
    for (const auto& change : changes().Kept()) {
      if (change.mark > mark) after.push_back(change);
    }
    std::sort(after.begin(), after.end(), [](const auto& a, const auto& b) { return a.mark < b.mark; });
    std::vector<const GameObject*> moved;
    for (const auto& change : after) moved.push_back(change.object);
    return moved;
  }
};

TEST(GameObjectPoolChangesTest, EveryChangeOfTheListsMovesTheMarkAndNamesTheObjectItMoved) {
  struct Case {
    const char* name;
    int copies;
    // Does something to the pool; returns the objects it should have moved, in order.
    std::function<std::vector<const GameObject*>(BlockPool&)> act;
  };
  const Case cases[] = {
      {"nothing", 2, [](BlockPool&) { return std::vector<const GameObject*>{}; }},
      {"a hand-out", 2,
       [](BlockPool& p) { return std::vector<const GameObject*>{p.dict.GetObject(EntityType::Block)}; }},
      {"a hand-out that makes a copy first", 0,
       [](BlockPool& p) {
         engine::LogCapture quiet;
         GameObject* made = p.dict.GetObject(EntityType::Block);
         return std::vector<const GameObject*>{made, made};
       }},
      {"a give-back", 2,
       [](BlockPool& p) {
         GameObject* taken = p.dict.GetObject(EntityType::Block);
         p.dict.ReleaseObject(taken);
         return std::vector<const GameObject*>{taken, taken};
       }},
      {"a second give-back, which the pool refuses", 2,
       [](BlockPool& p) {
         GameObject* taken = p.dict.GetObject(EntityType::Block);
         p.dict.ReleaseObject(taken);
         engine::LogCapture quiet;
         p.dict.ReleaseObject(taken);
         return std::vector<const GameObject*>{taken, taken};
       }},
      {"a marked object the pool never made, taken in", 1,
       [](BlockPool& p) {
         GameObject& stranger = p.host.world().CreateObject("stranger");
         stranger.AddComponent<PoolEntityCtrl>().SetEntityType(EntityType::Block);
         p.dict.ReleaseObject(&stranger);
         return std::vector<const GameObject*>{&stranger};
       }},
      {"an object that moves on its own, behind the pool's back", 1,
       [](BlockPool& p) {
         p.pool().Avaiables().back()->SetActive(true);
         p.pool().Avaiables().back()->SetLocalPosition({1, 2, 0});
         return std::vector<const GameObject*>{};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockPool p(c.copies);
    const std::uint64_t before = p.changes().LastMark();
    const std::vector<const GameObject*> expected = c.act(p);
    EXPECT_EQ(p.changes().LastMark() != before, !expected.empty());
    EXPECT_EQ(p.MovedSince(before), expected);
    EXPECT_LE(p.changes().ForgottenMark(), before) << "nothing after the mark is forgotten";
  }
}

TEST(GameObjectPoolChangesTest, APoolKeepsItsLatestChangesAndSaysWhenItForgotOne) {
  const std::size_t kept = GameObjectPoolChanges::kKept;
  for (const std::size_t count : {kept - 1, kept, kept + 1, 3 * kept}) {
    SCOPED_TRACE(std::to_string(count) + " changes");
    BlockPool p(1);
    const std::uint64_t before = p.changes().LastMark();
    GameObject* block = p.dict.GetObject(EntityType::Block);
    for (std::size_t i = 1; i < count; ++i) {
      if (i % 2 == 1) {
        p.dict.ReleaseObject(block);
      } else {
        p.dict.GetObject(EntityType::Block);
      }
    }
    const bool forgot = p.changes().ForgottenMark() > before;
    EXPECT_EQ(forgot, count > kept);
    EXPECT_EQ(p.MovedSince(before).size(), std::min(count, kept));
  }
}

TEST(GameObjectPoolChangesTest, APoolMadeLaterIsKnownByAMarkAfterAnyEarlierPoolsChanges) {
  BlockPool first(3);
  first.dict.GetObject(EntityType::Block);
  const std::uint64_t firstLast = first.changes().LastMark();
  // The same kind, made the same way, perhaps where the first one lived.
  BlockPool second(3);
  EXPECT_GT(second.changes().FirstMark(), firstLast);
  EXPECT_GT(second.changes().LastMark(), second.changes().FirstMark()) << "its copies were made after it";
  second.dict.GetObject(EntityType::Block);
  first.dict.GetObject(EntityType::Block);
  EXPECT_GT(first.changes().LastMark(), second.changes().LastMark()) << "one count for every pool";
}

TEST(GameObjectPoolChangesTest, HandingOutAndTakingBackAllocateNothingOnceThePoolStopsGrowing) {
  BlockPool p(8);
  std::vector<GameObject*> taken;
  taken.reserve(8);
  const testing_support::AllocationCounter counter;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 8; ++i) taken.push_back(p.dict.GetObject(EntityType::Block));
    // Given back out of hand-out order, as merges do.
    for (std::size_t i = 0; i < taken.size(); i += 2) p.dict.ReleaseObject(taken[i]);
    for (std::size_t i = 1; i < taken.size(); i += 2) p.dict.ReleaseObject(taken[i]);
    taken.clear();
  }
  EXPECT_EQ(counter.Count(), 0);
  EXPECT_EQ(p.pool().GetAvaiableCount(), 8);
}

}  // namespace
