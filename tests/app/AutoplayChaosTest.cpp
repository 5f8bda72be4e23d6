#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplayChaos.hpp"
#include "app/AutoplayTargets.hpp"
#include "engine/core/GameObject.hpp"
#include "menus/BoosterController.hpp"
#include "menus/MenuAboutCtrl.hpp"
#include "tests/app/AutoplayTestSupport.hpp"

namespace {

class AutoplayChaosTest : public AutoplayBattleTest {
 protected:
  // Collects names into a set, so the tests compare which buttons are reachable without depending
  // on the order they are found in; two buttons of one name would count once.
  std::set<std::string> VisibleButtonNames() {
    std::vector<app::VisibleButton> buttons;
    app::FindVisibleButtons(host().world(), buttons);
    std::set<std::string> names;
    for (const app::VisibleButton& button : buttons) names.insert(button.object->name());
    return names;
  }
};

TEST_F(AutoplayChaosTest, SeesOnlyTheButtonsAPressCanReach) {
  Boot();
  ASSERT_TRUE(PlayUntil([this] { return player.lastSituation() == app::Situation::Boosters; }));
  EXPECT_TRUE(VisibleButtonNames().count("PlayGameNow")) << "the boosters panel";
  ASSERT_TRUE(PlayToFirstAim());
  EXPECT_EQ(VisibleButtonNames(), std::set<std::string>{"OnClickPause"});
  // The handler is called directly and no frame runs before the next look, so the dialog's buttons
  // must be reachable at once.
  battle().OnClickPause();
  // The pause button is under the dialog now; the sound switch is the dialog's own.
  EXPECT_EQ(VisibleButtonNames(),
            (std::set<std::string>{"OnClickResume", "OnClickRestart", "OnClickHome", "OnTouchBtnSound"}));
}

// A chaos press can open the About dialog from the boosters panel; the player then sees
// only the dialog's CLOSE, closes it, and plays on from the panel.
TEST_F(AutoplayChaosTest, TheAboutDialogAChaosPressOpensIsClosedAndPlayGoesOn) {
  Boot();
  ASSERT_TRUE(PlayUntil([this] { return player.lastSituation() == app::Situation::Boosters; }));
  ASSERT_TRUE(VisibleButtonNames().count("OnClickAbout"));
  BoosterController::instance->OnClickAbout();
  EXPECT_EQ(VisibleButtonNames(), std::set<std::string>{"OnClickClose"});
  ASSERT_TRUE(PlayUntil([this] { return player.lastSituation() == app::Situation::About; }));
  ASSERT_TRUE(PlayUntil([this] { return player.lastSituation() != app::Situation::About; }));
  EXPECT_FALSE(BoosterController::instance->aboutPanel->gameObject().activeInHierarchy());
  EXPECT_TRUE(PlayToFirstAim());
}

TEST_F(AutoplayChaosTest, TheSameSeedMakesTheSameMovesAndDrawsNothingFromTheGame) {
  Boot();
  ASSERT_TRUE(PlayToFirstAim());
  const engine::World& world = host().world();
  // A copy of the game's random source, taken before any move is picked, to be drawn in step with
  // the live one at the end.
  engine::RandomSource gameRandom = host().world().random();
  struct Counts {
    int none = 0, press = 0, back = 0, background = 0;
  };
  // Each call builds a fresh chaos from its seed and only picks moves, never carrying them out, so
  // all three runs see the same unchanged world.
  auto pickMany = [&world](std::uint64_t seed, std::vector<int>& kinds) {
    app::AutoplayChaos chaos(seed);
    Counts counts;
    for (int i = 0; i < 20 * app::AutoplayChaos::kOneMoveIn; ++i) {
      const app::ChaosMove move = chaos.Pick(world);
      kinds.push_back(static_cast<int>(move.kind));
      switch (move.kind) {
        case app::ChaosMove::Kind::None: ++counts.none; break;
        case app::ChaosMove::Kind::Press:
          ++counts.press;
          EXPECT_EQ(move.button->name(), "OnClickPause") << "the one button showing";
          break;
        case app::ChaosMove::Kind::BackKey: ++counts.back; break;
        case app::ChaosMove::Kind::Background: ++counts.background; break;
      }
    }
    return counts;
  };
  std::vector<int> first, again, other;
  // Only this run's counts are kept; the other two matter for their sequence of kinds.
  const Counts counts = pickMany(5, first);
  pickMany(5, again);
  pickMany(6, other);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  // About one move in kOneMoveIn frames, of every kind.
  EXPECT_GT(counts.none, 18 * app::AutoplayChaos::kOneMoveIn);
  EXPECT_GT(counts.press, 0);
  EXPECT_GT(counts.back, 0);
  EXPECT_GT(counts.background, 0);
  // A single draw by the chaos from the game's source would have shifted the live sequence against
  // the copy, and these eight values would differ.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(host().world().random().NextU32(), gameRandom.NextU32()) << i;
}

TEST_F(AutoplayChaosTest, AGameLeftByAPressThatReloadsTheScreenIsRecordedAsLeft) {
  Boot();
  ASSERT_TRUE(PlayToFirstAim());
  // The handle is kept rather than a reference, since leaving reloads the screen and replaces this
  // battle object.
  const engine::ObjectHandle first = battle().gameObject().handle();
  // Three shots make the game one that has really been played, and give the record below a number
  // to keep.
  ASSERT_TRUE(PlayUntil([this] { return player.currentGame().shots >= 3; }));
  battle().OnClickHome();  // as a press of HOME in the pause dialog does
  ASSERT_TRUE(PlayUntil([this] { return !player.games().empty(); }));
  EXPECT_EQ(player.games()[0].end, app::GameEnd::Left);
  EXPECT_GE(player.games()[0].shots, 3);
  ASSERT_TRUE(PlayUntil([this] { return player.currentGame().shots > 0; })) << "the next game is played";
  EXPECT_NE(battle().gameObject().handle(), first);
  // Still one record while the next game runs: the abandoned game was not entered twice.
  EXPECT_EQ(player.games().size(), 1u);
}

// Short games of the chaos player, checked after every frame: its moves are the
// game's to survive, and the run is the same for the same seed.
TEST(AutoplayChaosGamesTest, TwoGamesWithChaosEndWithTheBattleWholeAndRepeatForTheSameSeed) {
  // Returns the exit status and hands the printed report back through the parameter, so a failed
  // run can show its own output.
  auto play = [](std::string& report) {
    std::ostringstream out;
    const int status = app::RunAutoplayHeadless(2, 3, true, out);
    report = out.str();
    return status;
  };
  std::string first, again;
  ASSERT_EQ(play(first), 0) << first;
  ASSERT_EQ(play(again), 0) << again;
  // The whole report is compared, so any printed difference between the two runs fails, not just a
  // different final score.
  EXPECT_EQ(first, again);
  EXPECT_EQ(first.rfind("game 1: score ", 0), 0u) << first;
  EXPECT_NE(first.find("\ngames 2: "), std::string::npos) << first;
}

}  // namespace
