// The buttons of a dialog from the keys: Tab and the arrows move a focus over them in
// reading order, Enter presses the focused one as a click does, the ring shows round
// it, and the keys move nothing on the board under the dialog.

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/InputAction.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "menus/BoosterController.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuPauseCtrl.hpp"
#include "tests/board/BattleFixture.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

using engine::InputAction;

// The boosters panel from the top: the way into the shop above the box, the two
// boosters' pairs, PLAY, then the two buttons under the box.
const std::vector<std::string> kBoostersOrder = {
    "OnClickThemes",   "OnClickAbout",    "CustomBlock(coin)",
    "CustomBlock(ad)", "NextBlock(coin)", "NextBlock(ad)",
    "PlayGameNow",     "RateUs",          "Privacy",
};

class DialogFocusTest : public BattleFixture {
 protected:
  void Key(InputAction action) { host->Action(action); }
  std::string Focused() {
    const engine::Button* button = host->focus().focused();
    return button != nullptr ? button->gameObject().name() : std::string("(none)");
  }
  const engine::GameObject& Ring() { return *world().FindObject("focusRing"); }
  bool BoostersShow() { return BoosterController::instance->boostersPanel->activeInHierarchy(); }
};

TEST_F(DialogFocusTest, TabAndTheArrowsWalkTheBoostersPanelInReadingOrderAndWrap) {
  struct Case {
    const char* name;
    InputAction forward, back;
  };
  const Case cases[] = {
      {"Tab and Shift+Tab", InputAction::FocusNext, InputAction::FocusPrevious},
      {"Right and Left", InputAction::Right, InputAction::Left},
      {"Down (FocusNext) and Up", InputAction::FocusNext, InputAction::Up},
  };
  for (const Case& c : cases) {
    LoadBattle();
    EXPECT_EQ(Focused(), "(none)") << c.name << ": no focus shows before a key is used";
    EXPECT_FALSE(Ring().activeInHierarchy()) << c.name;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < kBoostersOrder.size(); ++i) {
      Key(c.forward);
      seen.push_back(Focused());
    }
    EXPECT_EQ(seen, kBoostersOrder) << c.name;
    Key(c.forward);
    EXPECT_EQ(Focused(), kBoostersOrder.front()) << c.name << ": past the last, the first";
    Key(c.back);
    EXPECT_EQ(Focused(), kBoostersOrder.back()) << c.name << ": before the first, the last";
    Key(c.back);
    EXPECT_EQ(Focused(), kBoostersOrder[kBoostersOrder.size() - 2]) << c.name;
    EXPECT_EQ(battle().curGameState, GameSate::WaittingStart)
        << c.name << ": the keys never started the game";
    CloseBattle();
  }
}

TEST_F(DialogFocusTest, EnterPressesTheFocusedButtonAsAClickDoes) {
  LoadBattle();
  Key(InputAction::Confirm);  // nothing focused yet: it shows the focus, pressing nothing
  EXPECT_EQ(Focused(), kBoostersOrder.front());
  EXPECT_TRUE(BoostersShow());
  while (Focused() != "PlayGameNow") Key(InputAction::FocusNext);
  Key(InputAction::Confirm);
  EXPECT_FALSE(BoostersShow());
  ASSERT_NE(battle().curBullet, nullptr);
  EXPECT_EQ(battle().curGameState, GameSate::WaittingStart) << "PLAY shows the start prompt, as a click does";
  EXPECT_FALSE(Ring().activeInHierarchy()) << "no dialog, no ring";
  Key(InputAction::Confirm);
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
}

TEST_F(DialogFocusTest, TheRingLiesRoundTheFocusedButtonAndAPointerPressHidesIt) {
  LoadBattle();
  // THEMES and ABOUT come first, over the box.
  for (int i = 0; i < 3; ++i) Key(InputAction::FocusNext);
  ASSERT_EQ(Focused(), "CustomBlock(coin)");
  host->Frame();
  ASSERT_TRUE(Ring().activeInHierarchy());
  const engine::Rect ring = Ring().GetComponent<engine::RectTransform>()->screenRect();
  const engine::Rect button =
      world().FindObject("CustomBlock(coin)")->GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_LT(ring.x, button.x);
  EXPECT_LT(ring.y, button.y);
  EXPECT_GT(ring.x + ring.width, button.x + button.width);
  EXPECT_GT(ring.y + ring.height, button.y + button.height);
  // Round this button, not its neighbour: no more than the margin outside it.
  EXPECT_LT(ring.width - button.width, button.width * 0.2f);
  // Keeping it there costs no allocation, frame after frame, once the screen's own
  // start has settled.
  host->Frames(60);
  {
    const testing_support::AllocationCounter counter;
    host->Frames(30);
    EXPECT_EQ(counter.Count(), 0);
  }
  {
    const testing_support::AllocationCounter counter;
    Key(InputAction::FocusNext);
    Key(InputAction::FocusPrevious);
    EXPECT_EQ(counter.Count(), 0);
  }
  PressAt(0, -20);  // a press anywhere: the player is back on the pointer
  EXPECT_FALSE(Ring().activeInHierarchy());
  EXPECT_EQ(Focused(), "(none)");
}

TEST_F(DialogFocusTest, WhileADialogShowsTheArrowsMoveTheFocusNotTheAim) {
  LoadBattle();
  StartGame();
  ASSERT_EQ(battle().BulletColumn(), 2);
  Key(InputAction::Pause);
  ASSERT_TRUE(MenuCtrl::Instance()->menuPause->gameObject().activeInHierarchy());
  // Nothing focused yet, though a key opened it: a second press of a key held from play
  // must not press a button it never showed.
  EXPECT_EQ(Focused(), "(none)");
  Key(InputAction::Right);
  const std::string first = Focused();
  EXPECT_NE(first, "(none)");
  Key(InputAction::Right);
  EXPECT_NE(Focused(), first);
  EXPECT_EQ(battle().BulletColumn(), 2);
  EXPECT_FALSE(battle().landingGuide->IsShown());
  // Resume from the dialog's own button, found by the keys.
  while (Focused() != "OnClickResume") Key(InputAction::FocusNext);
  Key(InputAction::Confirm);
  EXPECT_FALSE(MenuCtrl::Instance()->menuPause->gameObject().activeInHierarchy());
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
  Key(InputAction::Right);
  EXPECT_EQ(battle().BulletColumn(), 3);
}

}  // namespace
