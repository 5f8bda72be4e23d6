/*
 * Checks how pools of game objects are filled, handed out, taken back and grown, mostly through
 * PoolCtrl and at the end through PoolDict directly. A PoolScreen makes one template per kind and
 * wakes a PoolCtrl with that configuration; the tests then move objects between users and the pool
 * and compare counts, identities and log lines. An object's PoolEntityCtrl marker names its kind,
 * and that decides which pool takes it back. Log captures are opened only after the setup whose
 * lines should not count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "services/PoolCtrl.hpp"
#include "services/PoolDict.hpp"
#include "services/PoolEntityCtrl.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;

// Configures the pool front before it wakes, as the screen builder does.
PoolCtrl& WakePoolCtrl(engine::World& world, const std::vector<PoolData>& data) {
  // The holder is switched off first because a component added to an active object would wake at
  // once, with poolDataArray still empty.
  GameObject& holder = world.CreateObject("PoolCtrl");
  holder.SetActive(false);
  auto& pools = holder.AddComponent<PoolCtrl>();
  pools.poolDataArray = data;
  // The pools are filled during this call, so the configuration has to be complete by now and
  // callers can use the pools as soon as they get the reference.
  holder.SetActive(true);
  return pools;
}

// A battle screen with one pool per entry, each of a template named after its kind.
struct PoolScreen {
  // The host owns the world that holds the PoolCtrl, so the pools pointer is good only as long as
  // this host lives.
  engine::HeadlessHost host;
  PoolCtrl* pools = nullptr;

  explicit PoolScreen(std::initializer_list<std::pair<EntityType, int>> counts) {
    std::vector<PoolData> data;
    for (const auto& [kind, count] : counts) {
      // Copies take the template's name, so naming it after its kind lets tests tell from a name
      // or a log line which pool an object came from.
      data.push_back({kind, &host.world().CreateTemplate(EntityTypeName(kind)), count});
    }
    pools = &WakePoolCtrl(host.world(), data);
  }
  explicit PoolScreen(int blockCount) : PoolScreen({{EntityType::Block, blockCount}}) {}

  // Returns the objects in hand-out order. Asking for more than are ready makes the pool grow.
  std::vector<GameObject*> Take(int count) {
    std::vector<GameObject*> taken;
    for (int i = 0; i < count; ++i) taken.push_back(pools->GetObject(EntityType::Block));
    return taken;
  }
  // The last object in the list is given back last, so it is the next one handed out.
  void GiveBack(const std::vector<GameObject*>& objects) {
    for (GameObject* obj : objects) pools->ReleaseObject(obj);
  }
};

TEST(PoolCtrlTest, WakingSetsTheInstanceAndFillsEachConfiguredPoolWithInactiveCopies) {
  engine::HeadlessHost host;
  GameObject& block = host.world().CreateTemplate("Block");
  GameObject& coin = host.world().CreateTemplate("Coin");
  coin.AddComponent<PoolEntityCtrl>();  // a template may carry its marker already
  PoolCtrl& pools =
      WakePoolCtrl(host.world(), {{EntityType::Block, &block, 3}, {EntityType::Coin, &coin, 2}});

  EXPECT_EQ(PoolCtrl::Instance(), &pools);
  EXPECT_EQ(pools.GetAvaiableCount(EntityType::Block), 3);
  EXPECT_EQ(pools.GetAvaiableCount(EntityType::Coin), 2);
  int copies = 0;
  for (GameObject* root : host.world().roots()) {
    const auto* marker = root->GetComponent<PoolEntityCtrl>();
    // The Coin template carries a marker like its copies do, so without the isTemplate check it
    // could be counted as one of them.
    if (marker == nullptr || root->isTemplate()) continue;
    ++copies;
    EXPECT_FALSE(root->activeSelf()) << root->name();
    EXPECT_EQ(marker->GetEntityType(), root->name() == "Block" ? EntityType::Block : EntityType::Coin);
  }
  EXPECT_EQ(copies, 5);
}

TEST(PoolCtrlTest, AHandedOutObjectIsActiveMarkedAndNoLongerReady) {
  PoolScreen screen(2);
  GameObject* block = screen.pools->GetObject(EntityType::Block);

  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(block->activeInHierarchy());
  EXPECT_EQ(block->parent(), nullptr) << "copies start at the top level of the screen";
  EXPECT_EQ(block->GetComponent<PoolEntityCtrl>()->GetEntityType(), EntityType::Block);
  EXPECT_EQ(screen.pools->GetAvaiableCount(EntityType::Block), 1);
  // The first block is still out, so the second request must get the other copy.
  EXPECT_NE(screen.pools->GetObject(EntityType::Block), block);
}

TEST(PoolCtrlTest, APoolGrowsByOneCopyPerRequestThatFindsNoneReady) {
  struct Case {
    int initCount;
    int requests;
    std::vector<std::string> growthLines;
  };
  // The number in a growth line is the pool's whole size after growing, not how many are ready.
  // Starting with 1 and asking for 3, the first request takes the ready copy and the next two
  // raise the size to 2 and then 3.
  const Case cases[] = {
      {0, 1, {"Add To Pool: Block : 1"}},
      {2, 3, {"Add To Pool: Block : 3"}},
      {1, 3, {"Add To Pool: Block : 2", "Add To Pool: Block : 3"}},
      {3, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("initCount " + std::to_string(c.initCount) + ", requests " + std::to_string(c.requests));
    PoolScreen screen(c.initCount);
    engine::LogCapture log;
    const std::vector<GameObject*> taken = screen.Take(c.requests);

    std::vector<std::string> growthLines;
    for (const engine::LogLine& line : log.Lines()) {
      // rfind with start position 0 can match only at the beginning of the text, so this is a
      // starts-with test.
      if (line.text.rfind("Add To Pool: ", 0) == 0) growthLines.push_back(line.text);
    }
    EXPECT_EQ(growthLines, c.growthLines);
    screen.GiveBack(taken);
    // A pool keeps the copies it grew: starting with 2 and asking for 3 leaves 3 ready after the
    // give-back.
    EXPECT_EQ(screen.pools->GetAvaiableCount(EntityType::Block), std::max(c.initCount, c.requests));
  }
}

TEST(PoolCtrlTest, TheObjectGivenBackLastIsHandedOutNext) {
  PoolScreen screen(3);
  const std::vector<GameObject*> taken = screen.Take(3);
  // taken[1] stays out, and the other two go back in an order unlike their hand-out order, so only
  // last in, first out gives the result below.
  screen.pools->ReleaseObject(taken[2]);
  screen.pools->ReleaseObject(taken[0]);
  EXPECT_EQ(screen.pools->GetObject(EntityType::Block), taken[0]);
  EXPECT_EQ(screen.pools->GetObject(EntityType::Block), taken[2]);
}

TEST(PoolCtrlTest, GivingBackDeactivatesAndTheNextUserFindsParentPositionAndScaleAsLeft) {
  // With a single copy, the second request is bound to return the same object, so what the first
  // user left on it can be seen.
  PoolScreen screen(1);
  GameObject& board = screen.host.world().CreateObject("board");
  board.SetLocalPosition({0, 8.45f, 0});
  GameObject* block = screen.pools->GetObject(EntityType::Block);
  block->SetParent(&board, false);
  block->SetLocalPosition({-4.88f, -1.22f, 0});
  block->SetLocalScale({0.5f, 0.5f, 1});

  screen.pools->ReleaseObject(block);
  EXPECT_FALSE(block->activeSelf());
  EXPECT_EQ(block->parent(), &board);

  ASSERT_EQ(screen.pools->GetObject(EntityType::Block), block);
  EXPECT_TRUE(block->activeInHierarchy());
  // The pool resets none of these, so whoever takes an object must set its parent, position and
  // scale anew.
  EXPECT_EQ(block->parent(), &board);
  EXPECT_EQ(block->localPosition(), Vec3(-4.88f, -1.22f, 0));
  EXPECT_EQ(block->localScale(), Vec3(0.5f, 0.5f, 1));
}

TEST(PoolCtrlTest, ARepeatedGiveBackIsIgnoredSoNoObjectReachesTwoUsers) {
  PoolScreen screen(0);
  const std::vector<GameObject*> taken = screen.Take(2);
  screen.GiveBack(taken);
  engine::LogCapture log;

  screen.pools->ReleaseObject(taken[1]);

  EXPECT_EQ(log.CountExact("Object Is Already In Pool"), 1u);
  EXPECT_EQ(screen.pools->GetAvaiableCount(EntityType::Block), 2);
  // Two objects are ready and three are asked for, so the third must be a new copy. Had the
  // repeated give-back listed taken[1] twice, the same pointer would come out twice.
  const std::vector<GameObject*> again = screen.Take(3);
  EXPECT_NE(again[0], again[1]);
  EXPECT_NE(again[2], again[0]);
  EXPECT_NE(again[2], again[1]);
}

TEST(PoolCtrlTest, AGiveBackWithoutAPoolForItIsLoggedAndLeavesTheObjectAlone) {
  struct Case {
    const char* what;
    bool marked;
    EntityType kind;
  };
  // The kind in the first row is never used, because that object gets no marker.
  const Case cases[] = {
      {"no marker", false, EntityType::Invalid},
      {"marker of a kind without a pool", true, EntityType::TutorialHand},
      {"marker no pool has claimed", true, EntityType::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PoolScreen screen(1);
    GameObject& stranger = screen.host.world().CreateObject("stranger");
    if (c.marked) stranger.AddComponent<PoolEntityCtrl>().SetEntityType(c.kind);
    engine::LogCapture log;

    screen.pools->ReleaseObject(&stranger);

    EXPECT_EQ(log.CountExact("Object Is Not In Pool"), 1u);
    // A refused object is not switched off either; it stays with its owner just as it was.
    EXPECT_TRUE(stranger.activeSelf());
    EXPECT_EQ(screen.pools->GetAvaiableCount(EntityType::Block), 1);
  }
}

TEST(PoolCtrlTest, AMarkedObjectThePoolNeverMadeIsTakenIn) {
  PoolScreen screen(1);
  GameObject& stranger = screen.host.world().CreateObject("stranger");
  // The marker's kind alone lets the object in; the pool does not ask whether it made it. The pool
  // of one therefore ends up with two ready.
  stranger.AddComponent<PoolEntityCtrl>().SetEntityType(EntityType::Block);

  screen.pools->ReleaseObject(&stranger);

  EXPECT_FALSE(stranger.activeSelf());
  EXPECT_EQ(screen.pools->GetAvaiableCount(EntityType::Block), 2);
  EXPECT_EQ(screen.pools->GetObject(EntityType::Block), &stranger);
}

TEST(PoolCtrlTest, AKindWithoutAPoolGivesNothingAndLogsNothing) {
  PoolScreen screen(1);
  engine::LogCapture log;
  // Unlike an empty pool, which grows on request, a kind that has no pool gives null, so callers
  // must be ready for that.
  EXPECT_EQ(screen.pools->GetObject(EntityType::TutorialHand), nullptr);
  EXPECT_EQ(screen.pools->GetAvaiableCount(EntityType::TutorialHand), 0);
  screen.pools->LogTest(EntityType::TutorialHand);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(PoolCtrlTest, LogTestNamesAHandedOutObjectElseAReadyOneAndTheCounts) {
  PoolScreen screen({{EntityType::Block, 2}, {EntityType::Coin, 2}, {EntityType::Point, 0}});
  // The new name sets the handed-out block apart from the ready one, which is still called Block,
  // so the log line shows which of the two was chosen.
  screen.Take(1)[0]->SetName("bullet");
  engine::LogCapture log;

  screen.pools->LogTest(EntityType::Block);
  screen.pools->LogTest(EntityType::Coin);
  screen.pools->LogTest(EntityType::Point);

  ASSERT_EQ(log.Lines().size(), 3u);
  // u counts the objects handed out and a those still ready. A pool with neither has no object to
  // name and prints xxx.
  EXPECT_EQ(log.Lines()[0].text, "bullet : u: 1, a: 1");
  EXPECT_EQ(log.Lines()[1].text, "Coin : u: 0, a: 2");
  EXPECT_EQ(log.Lines()[2].text, "xxx : u: 0, a: 0");
}

TEST(PoolDictTest, ADefaultParentReceivesEveryCopyAtTheTemplatesWorldPosition) {
  engine::HeadlessHost host;
  GameObject& digit = host.world().CreateTemplate("Digit");
  digit.SetLocalPosition({1, 2, 0});
  GameObject& holder = host.world().CreateObject("digits");
  holder.SetLocalPosition({5, 0, 0});
  PoolDict dict;
  dict.CreatePool(EntityType::Digit, &digit, 1, &holder);

  GameObject* made = dict.GetObject(EntityType::Digit);
  // The pool was made with one copy, so this request grows it. Both ways of making a copy must
  // treat parent and position alike.
  GameObject* grown = dict.GetObject(EntityType::Digit);
  for (GameObject* obj : {made, grown}) {
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->parent(), &holder);
    // The world position is kept, not the local one: under a holder at (5, 0, 0) the copy's local
    // position has to be (-4, 2, 0).
    EXPECT_EQ(obj->position(), Vec3(1, 2, 0));
  }
}

TEST(PoolDictTest, AMisconfiguredPoolIsLoggedAndNotMade) {
  engine::HeadlessHost host;
  GameObject& block = host.world().CreateTemplate("Block");
  GameObject& other = host.world().CreateTemplate("OtherBlock");
  PoolDict dict;
  engine::LogCapture log;

  dict.CreatePool(EntityType::Block, &block, 1, nullptr);
  // The second call for a kind changes nothing: the first template and its single copy stay, as
  // the count of 1 and the name Block show below.
  dict.CreatePool(EntityType::Block, &other, 4, nullptr);
  dict.CreatePool(EntityType::Coin, nullptr, 4, nullptr);

  EXPECT_EQ(log.CountExact("Pool Already Exists: Block"), 1u);
  EXPECT_EQ(log.CountExact("Pool Has No Template: Coin"), 1u);
  EXPECT_EQ(dict.GetAvaiableCount(EntityType::Block), 1);
  EXPECT_EQ(dict.GetObject(EntityType::Block)->name(), "Block");
  EXPECT_EQ(dict.GetObject(EntityType::Coin), nullptr);
}

TEST(EntityTypeTest, EveryKindHasItsOwnName) {
  // The last entry is a number that none of the named kinds here is expected to have, to reach the
  // fallback name.
  const std::pair<EntityType, const char*> cases[] = {
      {EntityType::Invalid, "Invalid"}, {EntityType::BlockPlaceholder, "BlockPlaceholder"},
      {EntityType::Block, "Block"},     {EntityType::Digit, "Digit"},
      {EntityType::Point, "Point"},     {EntityType::TutorialHand, "TutorialHand"},
      {EntityType::Coin, "Coin"},       {static_cast<EntityType>(42), "Unknown"},
  };
  // STREQ compares the text; EXPECT_EQ on two char pointers would compare addresses.
  for (const auto& [kind, name] : cases) EXPECT_STREQ(EntityTypeName(kind), name);
}

}  // namespace
