/*
 * These tests check how a block's number is drawn, how blocks are found by cell, the one-block
 * removal mode and a full game up to the continue offer. Each test loads its own battle, puts
 * blocks straight into cells by row and column, then acts through presses and shots. Results are
 * read from the cells, the game state and the digit objects, and moves that take time need the
 * host to run before the cells are read again.
 */
#include "board/MyScripts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "menus/MenuCtrl.hpp"
#include "services/PoolCtrl.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

class BattleBoardTest : public BattleFixture {};

TEST_F(BattleBoardTest, NumbersAreLaidOutAsCentredGlyphsThatAreReused) {
  LoadBattle();
  BlockCtrl* block = Place(0, 0, 128);
  NumberCtrl& number = *block->numberCtrl;
  struct Case {
    int value;
    const char* shown;
    float scale;
  };
  // The expected scales keep wide numbers within one width: 3 glyphs at 0.62 and 4 at 0.465 both
  // span 1.86, while one or two glyphs stay at 0.8. Positions are glyph centres around offsetX, so
  // "128" sits at -0.62, 0 and +0.62 from it.
  for (const Case c : {Case{128, "128", 0.62f}, Case{1024, "1024", 0.465f}, Case{16384, "16K", 0.62f},
                       Case{131072, "128K", 0.465f}, Case{8, "8", 0.8f}, Case{1 << 30, "1G", 0.8f}}) {
    block->SetNumber(c.value);
    EXPECT_EQ(block->curNumber, c.value) << "only the text is shortened";
    const std::string shown = c.shown;
    ASSERT_EQ(number.digits.size(), shown.size()) << c.value;
    const float n = static_cast<float>(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const engine::GameObject& digit = *number.digits[i];
      EXPECT_FLOAT_EQ(digit.localScale().x, c.scale) << c.value;
      EXPECT_NEAR(digit.localPosition().x, number.offsetX + c.scale * (static_cast<float>(i) + 0.5f - n / 2),
                  1e-5);
      EXPECT_EQ(digit.GetComponent<engine::SpriteRenderer>()->sprite,
                Assets().digits.Get(NumberSpriteSource::IndexOf(shown[i])))
          << c.value << " glyph " << i;
    }
  }
  block->SetNumber(1024);
  const std::vector<engine::GameObject*> kept = number.digits;
  block->SetNumber(2048);
  EXPECT_EQ(number.digits, kept) << "same length, same digit objects";
  // Going from "2048" to "64" drops two of four glyphs, and both must return to the pool, hence
  // ready + 2.
  const int ready = PoolCtrl::Instance()->GetAvaiableCount(EntityType::Digit);
  block->SetNumber(64);
  EXPECT_EQ(PoolCtrl::Instance()->GetAvaiableCount(EntityType::Digit), ready + 2);
  number.SetValue("+1024");
  // The plus sign has a sprite of its own at index 10, after the ten digits. Five glyphs at 0.372
  // again span 1.86.
  EXPECT_EQ(number.digits[0]->GetComponent<engine::SpriteRenderer>()->sprite, Assets().digits.Get(10));
  EXPECT_FLOAT_EQ(number.digits[0]->localScale().x, 0.372f);
}

TEST_F(BattleBoardTest, TilesAboveTheBoardMoveWithItAndTheLauncherRowStays) {
  LoadBattle();
  ASSERT_NE(battle().highestPlaceholder, nullptr);
  EXPECT_EQ(battle().highestPlaceholder->parent(), battle().boardTrans);
  EXPECT_NEAR(battle().highestPlaceholder->localPosition().y, 9.67f, 1e-4);
  EXPECT_NEAR(battle().highestPlaceholder->localPosition().x, -4.88f, 1e-4);
  // (-1, -1) is the answer for a block that is on no cell, and null gets the same answer.
  EXPECT_EQ(battle().GetCoorByBlock(nullptr), BlockCoor(-1, -1));
  BlockCtrl* block = Place(3, 2, 4);
  EXPECT_EQ(battle().GetCoorByBlock(block), BlockCoor(3, 2));
  battle().RemoveSelected(3, 2);
  EXPECT_EQ(battle().GetCoorByBlock(block), BlockCoor(-1, -1)) << "given back, it is off the board";
}

TEST_F(BattleBoardTest, TheRemovalModeTakesOneBlockAndClosesItsColumn) {
  LoadBattle();
  StartGame();
  Place(0, 1, 2);
  Place(1, 1, 16);
  Place(2, 1, 4);
  MyScripts::instance->UpgradeClicked();
  // The position is read before the press, because the press empties the cell at once. The values
  // 2, 16 and 4 all differ, so the 4 that rises under the 2 does not merge with it.
  const engine::Vec3 target = battle().board[1][1]->gameObject().position();
  PressAt(target.x, target.y);
  EXPECT_EQ(Cell(1, 1), 0);
  host->RunFor(0.5);
  EXPECT_EQ(Cell(1, 1), 4) << "the block below rose into the freed cell";
  EXPECT_FALSE(MyScripts::instance->isUpgrade) << "one removal per use";
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
  PressAt(7, 0);  // a press on nothing with the mode on changes nothing
  EXPECT_EQ(Cell(0, 1), 2);
}

TEST_F(BattleBoardTest, AGamePlaysFromThePlayButtonToTheContinueOffer) {
  LoadBattle();
  StartGame();
  int shots = 0;
  // Alternating 2 and 4 in one column makes the stack grow by a block per shot until it ends the
  // game. The limit of 30 stops the loop if that never happens, and the assertion after it then
  // fails.
  while (battle().curGameState != GameSate::GameOver && shots < 30) {
    SetBullet(shots % 2 == 0 ? 2 : 4);  // never equal to the block it lands under
    ShootAt(2);
    ++shots;
  }
  ASSERT_EQ(battle().curGameState, GameSate::GameOver);
  EXPECT_GT(shots, 4);
  host->RunFor(0.6);
  EXPECT_TRUE(MenuCtrl::Instance()->menuContinue->gameObject().activeSelf());
  host->Frames(60);
  EXPECT_EQ(battle().curGameState, GameSate::GameOver) << "the board waits for the player's choice";
}

}  // namespace
