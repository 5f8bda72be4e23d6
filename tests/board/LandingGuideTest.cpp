// Where a shot stops, and the outline that shows it while the player aims: the guide
// must name the very cell the shot then lands in, follow the finger, and be gone
// whenever a lift would not shoot.

#include <string>
#include <vector>

#include "board/LandingGuide.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "menus/ThemeCtrl.hpp"
#include "tests/board/BattleFixture.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/support/ColorContrast.hpp"

namespace {

// What a column holds from the top: a block's value, -1 a coin, 0 an empty cell.
struct LandingCase {
  const char* name;
  int col;
  std::vector<int> column;
  int landingRow;
};

// Bullets of 2 merge with none of these blocks, so the shot stays where it landed.
const LandingCase kCases[] = {
    {"an empty column takes the shot in the top row", 2, {}, 0},
    {"under the blocks already there", 1, {4, 8, 16}, 3},
    {"the coin's cell when the coin is first", 3, {8, 4, -1}, 2},
    {"a coin in the top row", 0, {-1}, 0},
    {"a coin that follows empty cells is not reached", 4, {8, 0, 0, -1}, 1},
    {"the first empty cell even with blocks below it", 0, {16, 4, 0, 32}, 2},
    {"the rightmost column", 4, {4, 8, 4, 8, 4}, 5},
};

class LandingGuideTest : public BattleFixture {
 protected:
  void SetUpColumn(const LandingCase& c) {
    for (std::size_t row = 0; row < c.column.size(); ++row) {
      const int value = c.column[row];
      if (value > 0) Place(static_cast<int>(row), c.col, value);
      if (value < 0) PlaceCoin(static_cast<int>(row), c.col);
    }
  }
  LandingGuide& guide() { return *battle().landingGuide; }
  // The cell the outline is drawn round, read from where it stands on the board.
  std::pair<int, int> OutlinedCell() {
    const engine::Vec3 at = guide().gameObject().localPosition();
    for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) {
      for (int col = 0; col < BattleCtrl::ColNum; ++col) {
        const engine::Vec2 cell = BattleCtrl::GetBlockPos(row, col);
        if (std::abs(cell.x - at.x) < 1e-3f && std::abs(cell.y - at.y) < 1e-3f) return {row, col};
      }
    }
    return {-1, -1};
  }
};

TEST_F(LandingGuideTest, TheGuideOutlinesTheCellTheShotThenLandsIn) {
  for (const LandingCase& c : kCases) {
    SCOPED_TRACE(c.name);
    LoadBattle();
    StartGame();
    SetUpColumn(c);
    SetBullet(2);
    EXPECT_EQ(battle().ShotLandingRow(c.col), c.landingRow);
    PressAt(ColumnX(c.col), 0);
    ASSERT_TRUE(guide().IsShown());
    EXPECT_EQ(OutlinedCell(), std::make_pair(c.landingRow, c.col));
    ReleaseAt(ColumnX(c.col), 0);
    EXPECT_FALSE(guide().IsShown()) << "gone in the frame the shot leaves";
    WaitForTurnEnd();
    EXPECT_EQ(Cell(c.landingRow, c.col), 2) << "the shot stopped in the outlined cell";
    CloseBattle();
  }
}

TEST_F(LandingGuideTest, NoCellTakesAShotOutsideTheColumnsOrUpAFullColumn) {
  LoadBattle();
  for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) Place(row, 2, row % 2 == 0 ? 4 : 8);
  EXPECT_EQ(battle().ShotLandingRow(2), BattleCtrl::InvalidRow);
  EXPECT_EQ(battle().ShotLandingRow(BattleCtrl::InvalidCol), BattleCtrl::InvalidRow);
  EXPECT_EQ(battle().ShotLandingRow(BattleCtrl::ColNum), BattleCtrl::InvalidRow);
  guide().ShowAt(BattleCtrl::InvalidRow, 2);
  EXPECT_FALSE(guide().IsShown());
}

TEST_F(LandingGuideTest, TheGuideFollowsTheAimedColumnAndShowsOnlyWhileALiftWouldShoot) {
  LoadBattle();
  ASSERT_TRUE(Click("PlayGameNow"));
  PressAt(0, 0);
  EXPECT_FALSE(guide().IsShown()) << "the start tap never aims";
  ReleaseAt(0, 0);
  Place(0, 3, 8);
  PressAt(ColumnX(1), 0);
  EXPECT_EQ(OutlinedCell(), std::make_pair(0, 1));
  MoveTo(ColumnX(3), 0);
  host->Frame();
  EXPECT_EQ(OutlinedCell(), std::make_pair(1, 3)) << "follows the finger to the next column";
  MoveTo(ColumnX(3), -10);  // below the aiming band: a lift there shoots nothing
  host->Frame();
  EXPECT_FALSE(guide().IsShown());
  MoveTo(7.0f, 0);  // right of the board
  host->Frame();
  EXPECT_FALSE(guide().IsShown());
  MoveTo(ColumnX(3), 0);
  host->Frame();
  EXPECT_TRUE(guide().IsShown()) << "back in the band, the aim goes on";
  battle().OnClickPause();
  host->Frame();
  EXPECT_FALSE(guide().IsShown()) << "nothing aims under the pause dialog";
}

TEST_F(LandingGuideTest, TheOutlineReadsOnTheBoardOfEveryThemeAndTakesTheNewThemeAtOnce) {
  LoadBattle();
  StartGame();
  ThemeCtrl& themes = *ThemeCtrl::Instance();
  const engine::GameObject* mask = world().FindObject("mask1");
  const engine::GameObject* highlight = battle().highlight;
  ASSERT_NE(mask, nullptr);
  for (const Theme& theme : themes.themes) {
    SCOPED_TRACE("theme " + std::to_string(static_cast<int>(theme.id)));
    themes.SetTheme(static_cast<int>(theme.id));
    PressAt(ColumnX(2), 0);
    ASSERT_TRUE(guide().IsShown());
    const engine::Color ring = guide().outline->color();
    // Behind it: the screen's colour under the board's mask, and where the column
    // highlight stands, that too at its full strength.
    const engine::Color board = color_contrast::Over(mask->GetComponent<engine::SpriteRenderer>()->color(),
                                                     engine::Camera::main()->clearColor);
    const engine::Color lit =
        color_contrast::Over(highlight->GetComponent<engine::SpriteRenderer>()->color(), board);
    EXPECT_GE(color_contrast::Contrast(color_contrast::Over(ring, board), board), color_contrast::kReadable);
    EXPECT_GE(color_contrast::Contrast(color_contrast::Over(ring, lit), lit), color_contrast::kReadable);
    ReleaseAt(7.0f, 0);  // outside the columns: no shot, the turn ends at once
    WaitForTurnEnd();
  }
}

TEST_F(LandingGuideTest, TheOutlineLiesUnderBlocksAndCoinsAndRidesWithTheBoard) {
  LoadBattle();
  StartGame();
  const BlockCtrl* coin = PlaceCoin(0, 1);
  const BlockCtrl* block = Place(0, 0, 8);
  PressAt(ColumnX(1), 0);
  ASSERT_TRUE(guide().IsShown());
  const engine::SpriteRenderer& ring = *guide().outline;
  const engine::SpriteRenderer& coinFace = *coin->gameObject().GetComponent<engine::SpriteRenderer>();
  EXPECT_TRUE(ring.sortingLayerIndex() < coinFace.sortingLayerIndex());
  EXPECT_TRUE(ring.sortingLayerIndex() < block->spriteRendererAbove->sortingLayerIndex());
  EXPECT_EQ(guide().gameObject().parent(), battle().boardTrans);
}

TEST_F(LandingGuideTest, AimingAcrossTheColumnsAllocatesNothing) {
  // The advertisements the game asks for as it starts are answered long after the count.
  LoadBattle([this] { host->ads().SetLatency(3600); });
  StartGame();
  Place(0, 1, 8);
  PlaceCoin(0, 3);
  PressAt(ColumnX(0), 0);
  int shownFrames = 0, hiddenFrames = 0;
  const auto sweep = [&] {
    for (int col : {0, 1, 2, 3, 4, 3, 2, 1}) {
      MoveTo(ColumnX(col), 0);
      host->Frame();
      shownFrames += guide().IsShown() ? 1 : 0;
      MoveTo(ColumnX(col), -10);  // out of the band and back
      host->Frame();
      hiddenFrames += guide().IsShown() ? 0 : 1;
    }
  };
  sweep();  // what the frame loop keeps has grown
  sweep();
  const testing_support::AllocationCounter counter;
  for (int round = 0; round < 5; ++round) sweep();
  EXPECT_EQ(counter.Count(), 0);
  EXPECT_TRUE(battle().isMouseDown) << "the player aimed all along";
  EXPECT_EQ(shownFrames, 7 * 8);
  EXPECT_EQ(hiddenFrames, 7 * 8);
}

}  // namespace
