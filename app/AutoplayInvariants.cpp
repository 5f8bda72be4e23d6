#include "app/AutoplayInvariants.hpp"

#include <cmath>
#include <string>

#include "app/AutoplaySituation.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "services/PoolCtrl.hpp"

namespace app {

namespace {

// Far below a visible offset, far above float noise of a block that has arrived.
constexpr float kPlaceTolerance = 0.01f;

std::string CellName(int row, int col) { return "cell " + std::to_string(row) + "," + std::to_string(col); }

std::string PieceName(const BlockCtrl& piece) {
  return piece.isCoin ? std::string("coin") : "block " + std::to_string(piece.curNumber);
}

// Words only for what broke: the check itself builds no text.
std::string Misplaced(const BlockCtrl& piece, int row, int col, const std::string& why) {
  return PieceName(piece) + " in " + CellName(row, col) + why;
}

bool IdleState(GameSate state) {
  return state == GameSate::WaittingStart || state == GameSate::WaittingInput;
}

// Waiting for the player, or paused from there: no shot flies and no merge moves.
bool BoardAtRest(const BattleCtrl& battle) {
  // A pause counts by the state it interrupted: paused from WaittingInput the board is at rest,
  // paused from a state that is not idle it is not. A queued merge rules out rest in either case.
  const bool idle = IdleState(battle.curGameState) ||
                    (battle.curGameState == GameSate::Pause && IdleState(battle.prevGameState));
  return idle && battle.blocksNeedCheckMerge.empty();
}

// The local position is relative to the board, as CheckBoard makes sure that the piece hangs from
// it before calling this. Depth is not compared. An offset of 0.005 on an axis passes, 0.02 is
// reported.
std::optional<std::string> CheckRest(const BattleCtrl& battle, const BlockCtrl& piece, int row, int col) {
  const engine::Vec3 at = piece.gameObject().localPosition();
  const engine::Vec2 cell = BattleCtrl::GetBlockPos(row, col);
  if (std::fabs(at.x - cell.x) <= kPlaceTolerance && std::fabs(at.y - cell.y) <= kPlaceTolerance) {
    return std::nullopt;
  }
  return PieceName(piece) + " in " + CellName(row, col) + " rests at " + std::to_string(at.x) + ", " +
         std::to_string(at.y) + " instead of its cell's place " + std::to_string(cell.x) + ", " +
         std::to_string(cell.y) + " while the battle is " + GameSateName(battle.curGameState);
}

// The first cell, in the order the board is checked, that holds the piece.
std::string FirstCellOf(const BattleCtrl& battle, const BlockCtrl& piece) {
  for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) {
    for (int col = 0; col < BattleCtrl::ColNum; ++col) {
      if (battle.board[row][col] == &piece) return CellName(row, col);
    }
  }
  return "no cell";
}

}  // namespace

std::optional<std::string> CheckTimeScale(const engine::World& world) {
  // Just an exact 0 matters here; a slowed game, say at 0.5, passes. Without a battle no dialog
  // can excuse a stopped clock, so that is reported as well.
  if (world.time().timeScale != 0) return std::nullopt;
  const BattleCtrl* battle = BattleCtrl::Instance();
  if (battle != nullptr && (battle->PauseDialogShows() || battle->LevelPanelShows())) return std::nullopt;
  return std::string(
             "the time scale is 0 while neither the pause dialog nor the level panel shows (dialogs: ") +
         ShownDialogNames() + ")";
}

std::optional<std::string> BattleInvariants::AfterFrame(const engine::World& world) {
  if (auto broken = CheckTimeScale(world)) return broken;
  const BattleCtrl* battle = BattleCtrl::Instance();
  const PoolCtrl* pools = PoolCtrl::Instance();
  // The board check needs the pools' list, so both are skipped unless both objects exist. A broken
  // check returns at once, and the stuck watch does not count that frame.
  if (battle != nullptr && pools != nullptr) {
    if (auto broken = CheckPools(*pools)) return broken;
    if (auto broken = CheckBoard(*battle)) return broken;
  }
  return stuck_.AfterFrame(world);
}

std::optional<std::string> BattleInvariants::CheckBoard(const BattleCtrl& battle) {
  const bool atRest = BoardAtRest(battle);
  ++pass_;
  // Rows and cells by range rather than by index: the soak runs this after every frame
  // in a build that does not optimise, where each operator[] of an array is a call.
  int row = 0;
  for (const auto& cells : battle.board) {
    int col = 0;
    for (const BlockCtrl* piece : cells) {
      if (piece != nullptr) {
        if (auto broken = CheckPiece(battle, *piece, row, col, atRest)) return broken;
      }
      ++col;
    }
    ++row;
  }
  return std::nullopt;
}

std::optional<std::string> BattleInvariants::CheckPiece(const BattleCtrl& battle, const BlockCtrl& piece,
                                                        int row, int col, bool atRest) {
  const engine::GameObject& object = piece.gameObject();
  if (!object.activeInHierarchy() || object.isBeingDestroyed()) {
    return Misplaced(piece, row, col, " is not active");
  }
  if (object.parent() != battle.boardTrans) {
    return Misplaced(piece, row, col, " does not hang from the board");
  }
  if (&piece == battle.curBullet) return Misplaced(piece, row, col, " is also the launcher's bullet");
  if (!pools_.HandedOut(object)) return Misplaced(piece, row, col, " is not handed out by its pool");
  if (!MeetOnce(object)) return Misplaced(piece, row, col, " is also in " + FirstCellOf(battle, piece));
  if (atRest) return CheckRest(battle, piece, row, col);
  return std::nullopt;
}

}  // namespace app
