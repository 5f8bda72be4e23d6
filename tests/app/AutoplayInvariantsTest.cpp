// The battle's invariants on a real battle broken by hand, one way at a time, and left
// whole where a shot or a dialog explains what looks odd.

#include <functional>
#include <optional>
#include <string>

#include "app/AutoplayInvariants.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "menus/LevelManager.hpp"
#include "services/PoolCtrl.hpp"
#include "tests/app/AutoplayTestSupport.hpp"

namespace {

class AutoplayInvariantsTest : public AutoplayBattleTest {
 protected:
  void SetUp() override {
    player = app::AutoplayPlayer();
    invariants = app::BattleInvariants();
    Boot();
    ASSERT_TRUE(PlayToFirstAim());
  }

  std::optional<std::string> Check() { return invariants.AfterFrame(host().world()); }

  // Frames with nobody playing, checked after each; the first thing that broke.
  std::optional<std::string> RunChecked(double seconds) {
    const double end = host().world().time().unscaledTime + seconds - 1e-6;
    while (host().world().time().unscaledTime < end) {
      host().Frame();
      if (auto broken = Check()) return broken;
    }
    return std::nullopt;
  }

  engine::GameObject& CellObject(int row, int col) { return battle().board[row][col]->gameObject(); }
  engine::GameObject& ReadyBlock() {
    return *PoolCtrl::Instance()->Dict().Pools().at(EntityType::Block).Avaiables().back();
  }

  app::BattleInvariants invariants;
};

TEST_F(AutoplayInvariantsTest, EachWayOfBreakingTheBoardOrThePoolsIsNamed) {
  struct Case {
    const char* name;
    std::function<void()> breakIt;
    const char* says;  // nullptr: nothing broke
  };
  const Case cases[] = {
      {"a whole board", [] {}, nullptr},
      {"a block away from its cell while the battle waits",
       [this] {
         CellObject(0, 0).SetLocalPosition({-4.0f, 7.23f, 0});
       },
       "block 8 in cell 0,0 rests at -4.000000, 7.230000 instead of its cell's place -4.880000, 7.230000"},
      {"the same block away from its cell while a shot flies",
       [this] {
         CellObject(0, 0).SetLocalPosition({-4.0f, 7.23f, 0});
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
         battle().curBullet->gameObject().SetParent(battle().boardTrans);
         battle().board[1][0] = battle().curBullet;
       },
       "is also the launcher's bullet"},
      {"a copy of a block that no pool handed out",
       [this] {
         engine::GameObject& copy = host().world().Instantiate(CellObject(0, 0), battle().boardTrans);
         copy.SetLocalPosition({-4.88f, 4.79f, 0});
         battle().board[1][0] = copy.GetComponent<BlockCtrl>();
       },
       "block 8 in cell 1,0 is not handed out by its pool"},
      {"a ready block of its pool shown", [this] { ReadyBlock().SetActive(true); }, "the ready Block "},
  };
  for (const Case& c : cases) {
    SetUp();
    Place(0, 0, 8);
    ASSERT_EQ(Check(), std::nullopt) << c.name << ": before";
    c.breakIt();
    const std::optional<std::string> broken = Check();
    if (c.says == nullptr) {
      EXPECT_EQ(broken, std::nullopt) << c.name;
    } else {
      ASSERT_TRUE(broken.has_value()) << c.name;
      EXPECT_NE(broken->find(c.says), std::string::npos) << c.name << ": " << *broken;
    }
  }
}

TEST_F(AutoplayInvariantsTest, TheTimeScaleIsZeroOnlyUnderThePauseDialogOrTheLevelPanel) {
  EXPECT_EQ(Check(), std::nullopt);
  battle().OnClickPause();
  EXPECT_EQ(Check(), std::nullopt) << "paused";
  battle().OnClickResume();
  LevelManager::instance->levelPanel->SetActive(true);
  battle().LevelComplete();
  EXPECT_EQ(Check(), std::nullopt) << "the level panel";
  LevelManager::instance->levelPanel->SetActive(false);
  const std::optional<std::string> broken = Check();
  ASSERT_TRUE(broken.has_value()) << "the panel went, the time scale stayed 0";
  EXPECT_EQ(broken->rfind("the time scale is 0 while neither the pause dialog nor the level panel shows", 0),
            0u)
      << *broken;
}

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
    ASSERT_EQ(RunChecked(app::StuckWatch::kStuckSeconds - 0.5), std::nullopt) << c.name;
    const std::optional<std::string> broken = RunChecked(1);
    if (!c.stuck) {
      EXPECT_EQ(broken, std::nullopt) << c.name;
      continue;
    }
    ASSERT_TRUE(broken.has_value()) << c.name;
    EXPECT_EQ(broken->rfind("the battle cannot move on: for 15 s nothing changed", 0), 0u)
        << c.name << ": " << *broken;
  }
}

}  // namespace
