// The record of the game in progress: refreshed at every landing and finished turn,
// stored when the app leaves the foreground, restored at the next start of the screen.

#include <string>

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "menus/BoosterController.hpp"
#include "services/Setting.hpp"

// The record's reader refuses heights and speeds that play never gives; these are
// where its ranges come from.
static_assert(SavedGame::MinBoardMoveDownSpeed == BattleCtrl::BoardMoveDownMilestone1Speed,
              "the slowest board: the start of a game, and any score up to the first milestone");
static_assert(SavedGame::MaxBoardMoveDownSpeed == BattleCtrl::BoardMoveDownCongrats2Speed,
              "the fastest board: after the second congratulation");
static_assert(SavedGame::HighestBoardPos == BattleCtrl::BoardMoveUpMaxY,
              "the board starts at the top and never rises above it");

namespace {

// The game-over test (IsGameOver) ends play once the deepest thing on the board comes
// within a block of the launcher's line; on an empty board that is the row of tiles
// above the top row (GenPlaceholders).
constexpr float kEmptyBoardAtItsEnd = BattleCtrl::BulletY + BattleCtrl::OffsetYToCheckGameOver +
                                      BattleCtrl::BlockWidth - BattleCtrl::GetBlockY(-1);

constexpr bool Near(float a, float b) { return a - b < 0.001f && b - a < 0.001f; }

}  // namespace

static_assert(Near(SavedGame::LowestBoardPos, kEmptyBoardAtItsEnd),
              "the lowest board in play: an empty board whose top row reaches the launcher");
static_assert(SavedGame::BoardPosSlackBelow == BattleCtrl::BlockWidth, "a row's height below the lowest");

void BattleCtrl::UpdateCurGameData(const BlockCoor* bulletCoor) {
  SavedGame game;
  game.score = scoreVal;
  game.boardPos = boardTrans->position().y;
  game.boardMoveDownSpeed = boardMoveDownSpeed;
  game.congratsNum = congratsNum;
  game.didUseContinue = didUseContinue;
  game.curBulletVal = curBullet == nullptr ? 0 : curBullet->curNumber;
  for (int row = 0; row < MaxRowNum; ++row) {
    for (int col = 0; col < ColNum; ++col) {
      const BlockCtrl* cell = board[row][col];
      if (cell != nullptr) game.blocks.push_back({row, col, cell->isCoin, cell->curNumber});
    }
  }
  if (bulletCoor != nullptr) game.shootedBullet = *bulletCoor;
  curGameData = std::move(game);
}

void BattleCtrl::SaveGameData() {
  if (curGameState == GameSate::GameOver) {
    curGameData.reset();
    ClearGameData();
    return;
  }
  // Nothing landed, finished or came back on this screen yet: whatever is stored stays.
  if (!curGameData) return;
  curGameData->boardPos = boardTrans->position().y;
  Setting::SetSavedGameData(SavedGameToText(*curGameData));
}

void BattleCtrl::ClearGameData() { Setting::SetSavedGameData(""); }

void BattleCtrl::CheckAndRestoreSavedGameData() {
  const std::optional<std::string> text = Setting::GetSavedGameData();
  if (!text) return;
  SavedGameReading reading = ReadSavedGame(*text);
  if (!reading.game) {
    // A broken record costs the player that one game, never the app.
    if (!reading.problem.empty()) engine::Log::Warning("Saved game not restored: " + reading.problem);
    return;
  }
  curGameData = std::move(reading.game);
  RestoreSavedGame(*curGameData);
}

void BattleCtrl::RestoreSavedGame(const SavedGame& game) {
  scoreVal = game.score;
  ShowScore();
  const engine::Vec3 at = boardTrans->position();
  boardTrans->SetPosition({at.x, game.boardPos, 0});
  boardMoveDownSpeed = game.boardMoveDownSpeed;
  congratsNum = game.congratsNum;
  didUseContinue = game.didUseContinue;
  for (const SavedBlock& piece : game.blocks) {
    if (piece.isCoin) {
      PlaceNewCoin(piece.row, piece.col);
    } else {
      PlaceNewBlock(piece.row, piece.col, piece.curNumber);
    }
  }
  if (game.curBulletVal > 0) RestoreBullet(game.curBulletVal);
  if (!game.shootedBullet) return;
  // The landed shot's merges had not finished: the whole chain plays again.
  curGameState = GameSate::ProcessingInput;
  blocksNeedCheckMerge.push_back(board[game.shootedBullet->row][game.shootedBullet->col]);
  MergeBoard();
}

BlockCtrl* BattleCtrl::PlaceNewPiece(int row, int col, EntityType type) {
  engine::GameObject* object = TakeFromPool(type);
  object->SetParent(boardTrans, true);
  const engine::Vec2 cell = GetBlockPos(row, col);
  object->SetLocalPosition({cell.x, cell.y, 0});
  object->SetLocalScale({1, 1, 1});
  BlockCtrl* piece = object->GetComponent<BlockCtrl>();
  board[row][col] = piece;
  return piece;
}

BlockCtrl* BattleCtrl::PlaceNewBlock(int row, int col, int value) {
  BlockCtrl* block = PlaceNewPiece(row, col, EntityType::Block);
  block->SetNumber(value);
  block->SetSortingLayerAfterShooting();
  return block;
}

BlockCtrl* BattleCtrl::PlaceNewCoin(int row, int col) {
  hasCoinOnBoard = true;
  return PlaceNewPiece(row, col, EntityType::Coin);
}

void BattleCtrl::RestoreBullet(int value) {
  GenBullet();
  BoosterController::instance->boostersPanel->SetActive(false);
  SetBulletNumber(value);
}
