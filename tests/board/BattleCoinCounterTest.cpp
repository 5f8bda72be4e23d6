// The coin counter of a real battle: what it shows after coins are spent, and where the
// pile of a collected coin pops up.

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/ui/RectTransform.hpp"
#include "menus/CoinReward.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "services/Setting.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

using engine::Prefs;
using engine::Vec2;

class BattleCoinCounterTest : public BattleFixture {
 protected:
  void LoadWithCoins(int coins) {
    // The balance is written by the callback handed to LoadBattle, so the counter shows it as soon
    // as the battle is loaded, with no counting up.
    LoadBattle([coins] { Prefs::SetInt("Setting_KeyCoin", coins); });
  }
  // This is the text on screen, not the stored balance. The two differ while the counter is still
  // counting, so the tests check Setting::GetCoin() separately.
  const std::string& Shown() const { return coinReward::instance->counter->text(); }
  // Long enough for the counter to count to the new balance.
  void LetTheCounterCount() { host->RunFor(0.5); }
};

TEST_F(BattleCoinCounterTest, AfterEachBoosterBoughtWithCoinsTheCounterShowsWhatIsLeft) {
  LoadWithCoins(250);
  ASSERT_EQ(Shown(), "250");
  int expected = 250;
  // Each booster costs 100, so 250 goes to 150 and then to 50. The stored balance is checked
  // before the counter gets time to run, the text only after.
  for (const char* button : {"CustomBlock(coin)", "NextBlock(coin)"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(Click(button));
    expected -= 100;
    EXPECT_EQ(Setting::GetCoin(), expected) << "the balance is stored at once";
    LetTheCounterCount();
    EXPECT_EQ(Shown(), std::to_string(expected));
  }
  StartGame();
  EXPECT_EQ(Shown(), "50");
}

TEST_F(BattleCoinCounterTest, APurchaseRefusedForTooFewCoinsLeavesTheCounterAlone) {
  // One coin short of the price of 100, the closest balance that must be refused.
  LoadWithCoins(99);
  ASSERT_TRUE(Click("CustomBlock(coin)"));
  LetTheCounterCount();
  EXPECT_EQ(Setting::GetCoin(), 99);
  EXPECT_EQ(Shown(), "99");
}

TEST_F(BattleCoinCounterTest, AContinuePaidWithCoinsLeavesTheCounterShowingWhatIsLeft) {
  LoadWithCoins(250);
  StartGame();
  Place(0, 2, 8);
  // Moving the board this far down carries its block past the end line, so a single frame ends the
  // game without playing it out.
  battle().boardTrans->SetPosition({0, -25, 0});
  host->Frame();
  ASSERT_EQ(battle().curGameState, GameSate::GameOver);
  host->RunFor(0.6);  // the camera shake
  ASSERT_TRUE(Click("CoinReviveClick"));
  EXPECT_EQ(Setting::GetCoin(), 150);
  LetTheCounterCount();
  EXPECT_EQ(Shown(), "150");
}

TEST_F(BattleCoinCounterTest, ACollectedCoinsPilePopsUpOverTheCoinsCell) {
  // The cells lie in different rows and columns, away from the middle of the screen, so a pile
  // that merely stayed at the centre would fail.
  const struct { int row, col; } cells[] = {{0, 0}, {3, 4}, {5, 1}};
  for (const auto& cell : cells) {
    SCOPED_TRACE("row " + std::to_string(cell.row) + ", column " + std::to_string(cell.col));
    LoadBattle();
    StartGame();
    // Blocks above the coin that the 8 shot merges with none of.
    for (int row = 0; row < cell.row; ++row) Place(row, cell.col, row % 2 == 0 ? 2 : 4);
    BlockCtrl* coin = PlaceCoin(cell.row, cell.col);
    SetBullet(8);
    const engine::GameObject& pile = *coinReward::instance->pileOfCoins;
    const engine::Camera& camera = *engine::Camera::main();

    // The shot is made by a separate press and release, so that the loop below can follow the coin
    // frame by frame while the shot flies.
    PressAt(ColumnX(cell.col), 0);
    ReleaseAt(ColumnX(cell.col), 0);
    engine::Vec3 coinAt = coin->gameObject().position();
    // The three-second limit ends the wait when no pile appears, and the assertion after the loop
    // reports it.
    const double end = world().time().unscaledTime + 3;
    while (!pile.activeSelf() && world().time().unscaledTime < end) {
      // The position is taken only while the cell still holds the coin (-1). Once the coin is
      // collected its object no longer marks the cell, so the last position before that counts.
      if (Cell(cell.row, cell.col) == -1) coinAt = coin->gameObject().position();  // the board sinks
      host->Frame();
    }
    ASSERT_TRUE(pile.activeSelf()) << "the shot collected no coin";
    ASSERT_EQ(Cell(cell.row, cell.col), 8);

    // Both points are in screen pixels, the coin's through the camera and the pile's from its
    // rectangle, so they can be compared directly, within 4 pixels.
    const Vec2 expected = camera.WorldToScreenPoint(coinAt);
    const Vec2 centre{world().screen().width * 0.5f, world().screen().height * 0.5f};
    ASSERT_GT(std::hypot(expected.x - centre.x, expected.y - centre.y), 150) << "a cell away from the centre";
    const Vec2 poppedAt = pile.GetComponent<engine::RectTransform>()->screenRect().center();
    EXPECT_NEAR(poppedAt.x, expected.x, 4);
    EXPECT_NEAR(poppedAt.y, expected.y, 4);
    CloseBattle();
  }
}

}  // namespace
