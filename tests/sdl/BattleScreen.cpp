/*
 * Starts the battle scene in a headless host and puts blocks and coins on its board for drawing
 * tests. The placing methods work on the battle controller's singleton, so the constructor must
 * have loaded the scene first. Each one clears the cell, takes an object from the pool and records
 * it in the board array. Cell and world points become screen pixels through the main camera.
 */
#include "tests/sdl/BattleScreen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "scenes/Screens.hpp"
#include "services/PoolCtrl.hpp"

namespace {

constexpr std::uint64_t kSeed = 20261222;

}  // namespace

// Built on the first call and kept until the program ends, so screens made later share the same
// set.
const GameAssets& BattleScreen::Assets() {
  static const std::unique_ptr<GameAssets> assets = GameAssets::Build();
  return *assets;
}

BattleScreen::BattleScreen(int width, int height) {
  engine::HeadlessOptions options;
  options.seed = kSeed;
  options.screenWidth = width;
  options.screenHeight = height;
  host_ = std::make_unique<engine::HeadlessHost>(options);
  host_->tweens().random().Seed(kSeed);
  RegisterScreens(host_->world(), Assets());
  host_->world().scenes().LoadScene("Battle");
  host_->Frames(2);
}

void BattleScreen::HideBoostersPanel() {
  if (engine::GameObject* panel = host_->world().FindObject("boostersPanel")) panel->SetActive(false);
}

BlockCtrl* BattleScreen::PutOnBoard(engine::GameObject& object, int row, int col) {
  object.SetParent(battle().boardTrans, true);
  // Set after the parenting, because local position and scale are relative to the board.
  object.SetLocalPosition({BattleCtrl::GetBlockX(col), BattleCtrl::GetBlockY(row), 0});
  object.SetLocalScale({1, 1, 1});
  auto* cell = object.GetComponent<BlockCtrl>();
  battle().board[row][col] = cell;
  return cell;
}

BlockCtrl* BattleScreen::Place(int row, int col, int value) {
  // Clears the cell first, since PutOnBoard overwrites the array entry without looking at what it
  // held.
  battle().RemoveSelected(row, col);
  BlockCtrl* block = PutOnBoard(*PoolCtrl::Instance()->GetObject(EntityType::Block), row, col);
  block->SetNumber(value);
  block->SetSortingLayerAfterShooting();
  return block;
}

BlockCtrl* BattleScreen::PlaceCoin(int row, int col) {
  battle().RemoveSelected(row, col);
  BlockCtrl* coin = PutOnBoard(*PoolCtrl::Instance()->GetObject(EntityType::Coin), row, col);
  battle().hasCoinOnBoard = true;
  return coin;
}

engine::Vec2 BattleScreen::ScreenOfWorld(engine::Vec2 world) const {
  return engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
}

engine::Vec2 BattleScreen::ScreenOfCell(int row, int col, engine::Vec2 offset) const {
  const engine::Vec3 board = BattleCtrl::Instance()->boardTrans->position();
  return ScreenOfWorld(
      {board.x + BattleCtrl::GetBlockX(col) + offset.x, board.y + BattleCtrl::GetBlockY(row) + offset.y});
}
