#include "app/AutoplayGameTracker.hpp"

#include <algorithm>

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"

namespace app {

namespace {

int HighestOnBoard(const BattleCtrl& battle) {
  int highest = 0;
  for (const auto& row : battle.board) {
    for (const BlockCtrl* block : row) {
      if (block != nullptr && !block->isCoin) highest = std::max(highest, block->curNumber);
    }
  }
  return highest;
}

}  // namespace

void GameTracker::Observe(const BattleCtrl* battle) {
  if (battle == nullptr) return;
  if (IsNewScreen(battle)) Begin(*battle);
  if (counting_) Count(*battle);
}

bool GameTracker::IsNewScreen(const BattleCtrl* battle) const {
  return battle != nullptr && battle->gameObject().handle() != screen_;
}

GameRecord GameTracker::Finish(GameEnd end) {
  counting_ = false;
  game_.end = end;
  return game_;
}

void GameTracker::Begin(const BattleCtrl& battle) {
  screen_ = battle.gameObject().handle();
  counting_ = true;
  game_ = {};
  lastBullet_ = battle.curBullet;
  lastScore_ = battle.scoreVal;
  lastState_ = battle.curGameState;
}

void GameTracker::Count(const BattleCtrl& battle) {
  ++game_.frames;
  // A shot hands the launcher a new block at once; the first bullet of a game is no shot.
  if (battle.curBullet != lastBullet_ && lastBullet_ != nullptr && battle.curBullet != nullptr) ++game_.shots;
  lastBullet_ = battle.curBullet;
  if (battle.scoreVal > lastScore_) ++game_.merges;
  lastScore_ = battle.scoreVal;
  // A continue puts the board back to the start prompt; a level panel that opened as
  // the game ended only passes through its pause.
  if (lastState_ == GameSate::GameOver && battle.curGameState == GameSate::WaittingStart) ++game_.continues;
  lastState_ = battle.curGameState;
  game_.score = battle.scoreVal;
  game_.highestBlock = std::max(game_.highestBlock, HighestOnBoard(battle));
}

}  // namespace app
