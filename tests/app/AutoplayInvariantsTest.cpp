// The battle's invariants on a real battle broken by hand, one way at a time, and left
// whole where a shot or a dialog explains what looks odd.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayInvariants.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "menus/LevelManager.hpp"
#include "services/PoolCtrl.hpp"
#include "services/PoolEntityCtrl.hpp"
#include "tests/app/AutoplayTestSupport.hpp"
#include "tests/support/AllocationCounter.hpp"

// Edits a pool's lists by hand, behind its back: the pool's mark does not move, as it
// would not for code that bypassed the pool's calls.
struct GameObjectPoolTamper {
  // The fixture reaches the pools through const references, hence the cast. The list comes back by
  // reference, so a push_back or an erase by the caller edits the pool itself.
  static std::vector<engine::GameObject*>& Ready(const GameObjectPool& pool) {
    return const_cast<GameObjectPool&>(pool).avaiables;
  }
  static std::vector<engine::GameObject*>& HandedOut(const GameObjectPool& pool) {
    return const_cast<GameObjectPool&>(pool).useds;
  }
};

namespace {

using app::PoolWatch;

// The invariants object remembers earlier frames, so a test checks after each frame it runs and
// starts every case with a new object and a new battle.
class AutoplayInvariantsTest : public AutoplayBattleTest {
 protected:
  // Besides the test framework, the tests call this themselves before each case of their tables.
  // The player and the invariants are therefore replaced first, so nothing they remember of the
  // last battle is carried into the next.
  void SetUp() override {
    player = app::AutoplayPlayer();
    invariants = app::BattleInvariants();
    Boot();
    ASSERT_TRUE(PlayToFirstAim());
  }

  std::optional<std::string> Check() { return invariants.AfterFrame(host().world()); }

  // Frames with nobody playing, checked after each; the first thing that broke.
  std::optional<std::string> RunChecked(double seconds) {
    // Measured in unscaled time, so that the loop also ends while the time scale is 0 under the
    // pause dialog. The small slack keeps rounding in the summed frame times from adding one frame
    // more.
    const double end = host().world().time().unscaledTime + seconds - 1e-6;
    while (host().world().time().unscaledTime < end) {
      host().Frame();
      if (auto broken = Check()) return broken;
    }
    return std::nullopt;
  }

  // `count` frames with nobody playing, each checked; the first thing that broke.
  std::optional<std::string> RunCheckedFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      host().Frame();
      if (auto broken = Check()) return broken;
    }
    return std::nullopt;
  }

  // A block on the board in cell 0,0, checked once and then for `idle` frames more,
  // so that the next check is the (idle + 2)th of this watch.
  void SettleWithABlock(int idle) {
    Place(0, 0, 8);
    ASSERT_EQ(Check(), std::nullopt) << "before";
    ASSERT_EQ(RunCheckedFrames(idle), std::nullopt) << "before";
  }

  static const GameObjectPool& Pool(EntityType type) { return PoolCtrl::Instance()->Dict().Pools().at(type); }
  engine::GameObject& CellObject(int row, int col) { return battle().board[row][col]->gameObject(); }
  // Needs at least one ready block in the pool. The block stays in the ready list, so repeated
  // calls return the same one as long as the list does not change.
  engine::GameObject& ReadyBlock() { return *Pool(EntityType::Block).Avaiables().back(); }

  app::BattleInvariants invariants;
};

// How many checks after the first the break comes: at once, in the middle, and just
// before the next whole walk of the pools; and at the walk itself.
const int kIdleBeforeTheBreak[] = {0, PoolWatch::kWalkEvery / 2, PoolWatch::kWalkEvery - 2,
                                   PoolWatch::kWalkEvery - 1};

// Every case runs once for each idle count, on a battle booted anew. The break is made between two
// checks with no frame in between, so the very next check has to name it, whether or not a whole
// walk of the pools is due.
TEST_F(AutoplayInvariantsTest, EachWayOfBreakingTheBoardOrThePoolsIsNamedInTheFrameItBreaks) {
  struct Case {
    const char* name;
    std::function<void()> breakIt;
    const char* says;  // nullptr: nothing broke
  };
  const Case cases[] = {
      {"a whole board", [] {}, nullptr},
      {"a block away from its cell while the battle waits",
       [this] {
         // Only x is moved, by 0.88 from the cell's -4.88; y stays at the cell's 7.23.
         CellObject(0, 0).SetLocalPosition({-4.0f, 7.23f, 0});
       },
       "block 8 in cell 0,0 rests at -4.000000, 7.230000 instead of its cell's place -4.880000, 7.230000"},
      {"the same block away from its cell while a shot flies",
       [this] {
         CellObject(0, 0).SetLocalPosition({-4.0f, 7.23f, 0});
         // The same shift as in the case before, but a shot in flight explains a block that is off
         // its place, so nothing may be reported.
         battle().curGameState = GameSate::ProcessingInput;
       },
       nullptr},
      {"one block in two cells", [this] { battle().board[1][0] = battle().board[0][0]; },
       "block 8 in cell 1,0 is also in cell 0,0"},
      {"a block given back to its pool and left on the board",
       [this] { PoolCtrl::Instance()->ReleaseObject(&CellObject(0, 0)); },
       "block 8 in cell 0,0 is not active"},
      {"a block that hangs elsewhere", [this] { CellObject(0, 0).SetParent(nullptr); },
       "block 8 in cell 0,0 does not hang from the board"},
      {"the launcher's bullet on the board too",
       [this] {
         // Hung from the board first, so that a block with the wrong parent, which is a break of
         // its own, is not what this case shows.
         battle().curBullet->gameObject().SetParent(battle().boardTrans);
         battle().board[1][0] = battle().curBullet;
       },
       "is also the launcher's bullet"},
      {"a copy of a block that no pool handed out",
       [this] {
         engine::GameObject& copy = host().world().Instantiate(CellObject(0, 0), battle().boardTrans);
         // The copy gets the right parent and the place of cell 1,0, which is 2.44 below cell 0,0
         // (7.23 - 4.79). That leaves the missing entry in the pool as the one thing wrong with
         // it.
         copy.SetLocalPosition({-4.88f, 4.79f, 0});
         battle().board[1][0] = copy.GetComponent<BlockCtrl>();
       },
       "block 8 in cell 1,0 is not handed out by its pool"},
      {"a ready block of its pool shown", [this] { ReadyBlock().SetActive(true); }, "the ready Block "},
      {"a digit of the board's block given back as a block",
       [] {
         engine::GameObject& digit = *Pool(EntityType::Digit).Useds().back();
         // The release goes by the type on the marker, so the changed type sends the digit to the
         // Block pool while the Digit pool still lists it as handed out.
         digit.GetComponent<PoolEntityCtrl>()->SetEntityType(EntityType::Block);
         PoolCtrl::Instance()->ReleaseObject(&digit);
       },
       "is listed by two pools: ready in the Block pool and handed out by the Digit pool"},
  };
  for (const int idle : kIdleBeforeTheBreak) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", after " + std::to_string(idle) + " quiet frames");
      SetUp();
      SettleWithABlock(idle);
      c.breakIt();
      const std::optional<std::string> broken = Check();
      if (c.says == nullptr) {
        EXPECT_EQ(broken, std::nullopt);
        continue;
      }
      ASSERT_TRUE(broken.has_value());
      EXPECT_NE(broken->find(c.says), std::string::npos) << *broken;
      // A break must be reported for as long as it lasts, in the same words, and not just in the
      // frame that first showed it.
      EXPECT_EQ(Check(), broken) << "still broken at the next check";
    }
  }
}

// These breaks need not show at the next check, because the hand edits leave the pool's mark where
// it was. The test therefore allows kWalkEvery further frames, enough to include one whole walk
// from any of the idle counts, and takes the first break reported on the way.
TEST_F(AutoplayInvariantsTest, AChangeBehindAPoolsBackIsFoundByTheNextWholeWalk) {
  struct Case {
    const char* name;
    std::function<void()> breakIt;
    const char* says;
  };
  const Case cases[] = {
      {"a ready block listed as handed out too",
       [this] { GameObjectPoolTamper::HandedOut(Pool(EntityType::Block)).push_back(&ReadyBlock()); },
       " is listed twice by its pool: both handed out and ready"},
      {"a block of the board listed as ready too",
       [this] { GameObjectPoolTamper::Ready(Pool(EntityType::Block)).push_back(&CellObject(0, 0)); },
       "the ready Block Block of its pool is active"},
      {"a block of the board listed as handed out twice",
       [this] { GameObjectPoolTamper::HandedOut(Pool(EntityType::Block)).push_back(&CellObject(0, 0)); },
       " is listed twice by its pool as handed out"},
      {"a block of the board struck off the handed-out list",
       [this] {
         auto& handedOut = GameObjectPoolTamper::HandedOut(Pool(EntityType::Block));
         // The block is sure to be in the list, since the checks before the break would have named
         // a board block that its pool had not handed out; erasing the end iterator would be
         // undefined.
         handedOut.erase(std::find(handedOut.begin(), handedOut.end(), &CellObject(0, 0)));
       },
       "block 8 in cell 0,0 is not handed out by its pool"},
      {"a ready block switched on under a hidden parent",
       [this] {
         engine::GameObject& hidden = host().world().CreateObject("hidden");
         hidden.SetActive(false);
         // The block's own switch is turned on while its parent is off, so it breaks the rule for
         // ready blocks without being shown.
         ReadyBlock().SetParent(&hidden);
         ReadyBlock().SetActive(true);
       },
       "the ready Block "},
      {"a ready block switched on with its marker disabled",
       [this] {
         // Disabled before the block is switched on, so the marker is already off at that moment.
         ReadyBlock().GetComponent<PoolEntityCtrl>()->SetEnabled(false);
         ReadyBlock().SetActive(true);
       },
       "the ready Block "},
  };
  for (const int idle : kIdleBeforeTheBreak) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", after " + std::to_string(idle) + " quiet frames");
      SetUp();
      SettleWithABlock(idle);
      c.breakIt();
      const std::optional<std::string> broken = RunCheckedFrames(PoolWatch::kWalkEvery);
      ASSERT_TRUE(broken.has_value()) << "not found within " << PoolWatch::kWalkEvery << " frames";
      EXPECT_NE(broken->find(c.says), std::string::npos) << *broken;
    }
  }
}

// A real game is played for 3000 frames. The first 600 let the check's buffers grow and are not
// counted; in the other 2400 the check may not allocate at all.
TEST_F(AutoplayInvariantsTest, CheckingAFrameAllocatesNothingOnceWarmedUp) {
  constexpr int kWarmFrames = 600;
  long allocations = 0;
  int poolFrames = 0;  // counted frames in which a pool changed
  for (int frame = 0; frame < 3000; ++frame) {
    // Taken before the frame and compared after the check: a different sum means that a block or
    // digit pool changed in between.
    const std::uint64_t marks =
        Pool(EntityType::Block).Changes().LastMark() + Pool(EntityType::Digit).Changes().LastMark();
    player.BeforeFrame(host().world());
    host().Frame();
    // Starts after the player and the game have had their frame, so their allocations are not
    // counted.
    const testing_support::AllocationCounter counter;
    ASSERT_EQ(Check(), std::nullopt) << "frame " << frame;
    // Warm-up frames are still checked for breaks; only their counts are dropped.
    if (frame < kWarmFrames) continue;
    allocations += counter.Count();
    poolFrames +=
        marks != Pool(EntityType::Block).Changes().LastMark() + Pool(EntityType::Digit).Changes().LastMark();
  }
  // Shots, merges and new numbers: blocks and digits come and go.
  ASSERT_GT(poolFrames, 20);
  // This says something only because of the guard before it: in frames where no pool changed, the
  // check might have had no new work to do.
  EXPECT_EQ(allocations, 0);
}

// One battle is taken through the states in turn: running, paused, resumed, under the level panel,
// and last with the panel gone but the time still stopped.
TEST_F(AutoplayInvariantsTest, TheTimeScaleIsZeroOnlyUnderThePauseDialogOrTheLevelPanel) {
  EXPECT_EQ(Check(), std::nullopt);
  battle().OnClickPause();
  EXPECT_EQ(Check(), std::nullopt) << "paused";
  battle().OnClickResume();
  // The panel is shown by hand before LevelComplete, which leaves the time scale at 0, so the
  // check finds a reason for the stopped time.
  LevelManager::instance->levelPanel->SetActive(true);
  battle().LevelComplete();
  EXPECT_EQ(Check(), std::nullopt) << "the level panel";
  // Hiding the panel directly does not start the time again, and that is the break the next check
  // has to name.
  LevelManager::instance->levelPanel->SetActive(false);
  const std::optional<std::string> broken = Check();
  ASSERT_TRUE(broken.has_value()) << "the panel went, the time scale stayed 0";
  EXPECT_EQ(broken->rfind("the time scale is 0 while neither the pause dialog nor the level panel shows", 0),
            0u)
      << *broken;
}

// Each state is left alone with nobody playing. What counts is whether anything could still move
// the battle on: a dialog with a way out or a battle that waits for a shot may stand still for
// longer than the limit.
TEST_F(AutoplayInvariantsTest, ABattleThatNothingCanMoveOnFailsAfterFifteenSeconds) {
  struct Case {
    const char* name;
    std::function<void(BattleCtrl&)> leaveIt;
    bool stuck;
  };
  const Case cases[] = {
      // What the back key under the open level panel leaves once the panel is gone.
      {"paused with no dialog", [](BattleCtrl& b) { b.curGameState = GameSate::Pause; }, true},
      {"a shot in flight with nothing in flight",
       [](BattleCtrl& b) { b.curGameState = GameSate::ProcessingInput; }, true},
      {"paused under the pause dialog: RESUME goes on", [](BattleCtrl& b) { b.OnClickPause(); }, false},
      {"waiting for a shot: the player can shoot", [](BattleCtrl&) {}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    c.leaveIt(battle());
    // The two runs close in on the limit of 15 s from both sides: quiet up to 14.5 s, then a stuck
    // battle has to be reported before 15.5 s.
    ASSERT_EQ(RunChecked(app::StuckWatch::kStuckSeconds - 0.5), std::nullopt) << c.name;
    const std::optional<std::string> broken = RunChecked(1);
    if (!c.stuck) {
      // A state with a way out has to stay quiet past the limit as well.
      EXPECT_EQ(broken, std::nullopt) << c.name;
      continue;
    }
    ASSERT_TRUE(broken.has_value()) << c.name;
    EXPECT_EQ(broken->rfind("the battle cannot move on: for 15 s nothing changed", 0), 0u)
        << c.name << ": " << *broken;
  }
}

}  // namespace
