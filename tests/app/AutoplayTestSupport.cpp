#include "tests/app/AutoplayTestSupport.hpp"

#include "engine/core/GameObject.hpp"
#include "scenes/BoardSetup.hpp"
#include "services/PoolCtrl.hpp"

void AutoplayBattleTest::Boot() {
  game.host.reset();  // the old screens go before the assets they point into
  game = app::BootHeadlessGame(kSeed);
}

bool AutoplayBattleTest::PlayUntil(const std::function<bool()>& done, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    player.BeforeFrame(host().world());
    host().Frame();
  }
  return done();
}

bool AutoplayBattleTest::PlayToFirstAim() {
  return PlayUntil([this] { return player.lastSituation() == app::Situation::Aim; });
}

void AutoplayBattleTest::Place(int row, int col, int value) {
  EXPECT_EQ(board_setup::PlaceBlock(battle(), row, col, value), "");
}

void AutoplayBattleTest::SetBullet(int value) { EXPECT_EQ(board_setup::SetBullet(battle(), value), ""); }

int AutoplayBattleTest::Cell(int row, int col) {
  const BlockCtrl* cell = battle().board[row][col];
  if (cell == nullptr) return 0;
  return cell->isCoin ? -1 : cell->curNumber;
}

// A block in row 0 sits 7.23 above the board's origin; the game ends once the cell
// below the lowest block passes -6.04.
void AutoplayBattleTest::SinkBoard() {
  if (Cell(0, 0) == 0) Place(0, 0, 2);
  const engine::Vec3 p = battle().boardTrans->position();
  battle().boardTrans->SetPosition({p.x, -6.5f - 7.23f, p.z});
}
