#include "app/AutoplayInvariants.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/AutoplaySituation.hpp"
#include "app/AutoplayTargets.hpp"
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

bool IdleState(GameSate state) {
  return state == GameSate::WaittingStart || state == GameSate::WaittingInput;
}

// Waiting for the player, or paused from there: no shot flies and no merge moves.
bool BoardAtRest(const BattleCtrl& battle) {
  const bool idle = IdleState(battle.curGameState) ||
                    (battle.curGameState == GameSate::Pause && IdleState(battle.prevGameState));
  return idle && battle.blocksNeedCheckMerge.empty();
}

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

// The pieces of the board with their cells, for finding one listed twice.
struct Placed {
  const BlockCtrl* piece;
  int row;
  int col;
};

// The way on that the topmost dialog offers, by the names of its buttons.
bool DialogOffersWayOn(Situation situation, engine::GameObject& dialog) {
  static constexpr const char* kThemes[] = {"OnClickClose"};
  static constexpr const char* kRate[] = {"Hide"};
  static constexpr const char* kContinue[] = {"CoinReviveClick", "OnTouchBtn_WatchAds",
                                              "OnTouchBtn_YesContinue", "CloseReviveNow"};
  static constexpr const char* kCongrats[] = {"OnClickOK"};
  static constexpr const char* kPause[] = {"OnClickResume"};
  static constexpr const char* kFinalPanel[] = {"OnClickRestart", "OnClickHome"};
  static constexpr const char* kBoosters[] = {"PlayGameNow"};
  static constexpr const char* kLevelPanel[] = {"OnLevelClickResume"};
  auto anyShows = [&dialog](const auto& names) {
    return std::any_of(std::begin(names), std::end(names),
                       [&dialog](const char* name) { return ButtonPoint(dialog, name).has_value(); });
  };
  switch (situation) {
    case Situation::Themes: return anyShows(kThemes);
    case Situation::Rate: return anyShows(kRate);
    case Situation::Continue: return anyShows(kContinue);
    case Situation::Congrats: return anyShows(kCongrats);
    case Situation::Pause: return anyShows(kPause);
    case Situation::FinalPanel: return anyShows(kFinalPanel);
    case Situation::Boosters: return anyShows(kBoosters);
    case Situation::LevelPanel: return anyShows(kLevelPanel);
    default: return false;
  }
}

bool PlayerCanMoveOn(const Scene& scene) {
  switch (scene.situation) {
    case Situation::StartTap:
    case Situation::Aim: return true;
    case Situation::NoBattle:
    case Situation::Busy:
    case Situation::LevelUp: return false;
    default: return scene.dialog != nullptr && DialogOffersWayOn(scene.situation, *scene.dialog);
  }
}

// Folds many values into one number that changes when any of them does.
class Look {
 public:
  void Add(std::uint64_t value) {
    hash_ = (hash_ ^ value) * 0x100000001b3ULL;
    hash_ ^= hash_ >> 29;
  }
  void Add(const void* pointer) {
    Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
  }
  std::uint64_t hash() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::uint64_t LookOf(const BattleCtrl& battle, const Scene& scene) {
  Look look;
  look.Add(static_cast<std::uint64_t>(battle.curGameState));
  look.Add(static_cast<std::uint64_t>(battle.prevGameState));
  look.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(battle.scoreVal)));
  look.Add(battle.curBullet);
  look.Add(static_cast<std::uint64_t>(battle.blocksNeedCheckMerge.size()));
  look.Add(static_cast<std::uint64_t>(scene.situation));
  look.Add(scene.dialog);
  for (const auto& row : battle.board) {
    for (const BlockCtrl* cell : row) {
      look.Add(cell);
      look.Add(static_cast<std::uint64_t>(cell != nullptr ? cell->curNumber : 0));
    }
  }
  return look.hash();
}

}  // namespace

std::optional<std::string> CheckTimeScale(const engine::World& world) {
  if (world.time().timeScale != 0) return std::nullopt;
  const BattleCtrl* battle = BattleCtrl::Instance();
  if (battle != nullptr && (battle->PauseDialogShows() || battle->LevelPanelShows())) return std::nullopt;
  return std::string(
             "the time scale is 0 while neither the pause dialog nor the level panel shows (dialogs: ") +
         ShownDialogNames() + ")";
}

std::optional<std::string> StuckWatch::AfterFrame(const engine::World& world) {
  const BattleCtrl* battle = BattleCtrl::Instance();
  const Scene scene = ReadScene();
  if (battle == nullptr || scene.situation == Situation::NoBattle) {
    stillSeconds_ = 0;
    return std::nullopt;
  }
  const std::uint64_t look = LookOf(*battle, scene);
  if (look != lastLook_ || PlayerCanMoveOn(scene)) {
    lastLook_ = look;
    stillSeconds_ = 0;
    return std::nullopt;
  }
  stillSeconds_ += world.time().unscaledDeltaTime;
  if (stillSeconds_ < kStuckSeconds) return std::nullopt;
  return std::string("the battle cannot move on: for ") + std::to_string(static_cast<int>(kStuckSeconds)) +
         " s nothing changed and nothing a player can press goes on with the game (" +
         SituationName(scene.situation) + ")";
}

std::optional<std::string> BattleInvariants::AfterFrame(const engine::World& world) {
  if (auto broken = CheckTimeScale(world)) return broken;
  const BattleCtrl* battle = BattleCtrl::Instance();
  const PoolCtrl* pools = PoolCtrl::Instance();
  if (battle != nullptr && pools != nullptr) {
    if (auto broken = CheckPools(*pools)) return broken;
    if (auto broken = CheckBoard(*battle)) return broken;
  }
  return stuck_.AfterFrame(world);
}

std::uint64_t BattleInvariants::PrintOf(const PoolCtrl& pools) const {
  Look look;
  for (const auto& [type, pool] : pools.Dict().Pools()) {
    look.Add(static_cast<std::uint64_t>(pool.Avaiables().size()));
    for (const engine::GameObject* ready : pool.Avaiables()) look.Add(ready);
    look.Add(static_cast<std::uint64_t>(pool.Useds().size()));
    for (const engine::GameObject* used : pool.Useds()) look.Add(used);
  }
  return look.hash();
}

std::optional<std::string> BattleInvariants::CheckPools(const PoolCtrl& pools) {
  // Ready objects are inactive: cheap, and something else than the pool can break it.
  for (const auto& [type, pool] : pools.Dict().Pools()) {
    for (const engine::GameObject* ready : pool.Avaiables()) {
      if (ready->activeSelf()) {
        return std::string("the ready ") + EntityTypeName(type) + " " + ready->name() +
               " of its pool is active";
      }
    }
  }
  const std::uint64_t print = PrintOf(pools);
  if (&pools == checkedPools_ && print == checkedPrint_) return std::nullopt;
  checkedPools_ = &pools;
  checkedPrint_ = print;
  return CheckPoolLists(pools);
}

std::optional<std::string> BattleInvariants::CheckPoolLists(const PoolCtrl& pools) {
  handedOut_.clear();
  for (const auto& [type, pool] : pools.Dict().Pools()) {
    const auto& ready = pool.Avaiables();
    const auto& used = pool.Useds();
    handedOut_.insert(handedOut_.end(), used.begin(), used.end());
    listed_.assign(ready.begin(), ready.end());
    listed_.insert(listed_.end(), used.begin(), used.end());
    std::sort(listed_.begin(), listed_.end());
    const auto twice = std::adjacent_find(listed_.begin(), listed_.end());
    if (twice == listed_.end()) continue;
    checkedPools_ = nullptr;  // still broken at the next look
    const bool isReady = std::find(ready.begin(), ready.end(), *twice) != ready.end();
    const bool isUsed = std::find(used.begin(), used.end(), *twice) != used.end();
    return std::string("the ") + EntityTypeName(type) + " " + (*twice)->name() +
           " is listed twice by its pool" +
           (isReady && isUsed ? ": both handed out and ready" : (isReady ? " as ready" : " as handed out"));
  }
  std::sort(handedOut_.begin(), handedOut_.end());
  return std::nullopt;
}

std::optional<std::string> BattleInvariants::CheckBoard(const BattleCtrl& battle) {
  const bool atRest = BoardAtRest(battle);
  std::array<Placed, BattleCtrl::MaxRowNum * BattleCtrl::ColNum> placed{};
  std::size_t count = 0;
  for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) {
    for (int col = 0; col < BattleCtrl::ColNum; ++col) {
      const BlockCtrl* piece = battle.board[row][col];
      if (piece == nullptr) continue;
      // Words only for what broke: the check itself builds no text.
      auto broken = [&](const char* why) { return PieceName(*piece) + " in " + CellName(row, col) + why; };
      const engine::GameObject& object = piece->gameObject();
      if (!object.activeInHierarchy() || object.isBeingDestroyed()) return broken(" is not active");
      if (object.parent() != battle.boardTrans) return broken(" does not hang from the board");
      if (piece == battle.curBullet) return broken(" is also the launcher's bullet");
      if (!std::binary_search(handedOut_.begin(), handedOut_.end(), &object)) {
        return broken(" is not handed out by its pool");
      }
      for (std::size_t i = 0; i < count; ++i) {
        if (placed[i].piece == piece) {
          return broken((" is also in " + CellName(placed[i].row, placed[i].col)).c_str());
        }
      }
      placed[count++] = {piece, row, col};
      if (atRest) {
        if (auto misplaced = CheckRest(battle, *piece, row, col)) return misplaced;
      }
    }
  }
  return std::nullopt;
}

}  // namespace app
