#include "app/AutoplayStuckWatch.hpp"

#include <algorithm>
#include <iterator>

#include "app/AutoplayTargets.hpp"

namespace app {

namespace {

// The way on that the topmost dialog offers, by the names of its buttons.
bool DialogOffersWayOn(Situation situation, engine::GameObject& dialog) {
  static constexpr const char* kClose[] = {"OnClickClose"};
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
    case Situation::About:
    case Situation::Themes: return anyShows(kClose);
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

// Stores `now` in `kept`; true when that changed it.
template <class T>
bool Keep(T& kept, T now) {
  const bool changed = !(kept == now);
  kept = now;
  return changed;
}

// Takes the battle's look into `look` (in place: no copy of the board is made); true
// when it differs from the look `look` held.
bool Retake(BattleLook& look, const BattleCtrl& battle, const Scene& scene) {
  bool changed = Keep(look.state, battle.curGameState);
  changed |= Keep(look.prevState, battle.prevGameState);
  changed |= Keep(look.score, battle.scoreVal);
  changed |= Keep<const BlockCtrl*>(look.bullet, battle.curBullet);
  changed |= Keep(look.mergesQueued, battle.blocksNeedCheckMerge.size());
  changed |= Keep(look.situation, scene.situation);
  changed |= Keep<const engine::GameObject*>(look.dialog, scene.dialog);
  // The cells through plain pointers: this runs after every frame of the soak, in a
  // build that does not optimise, where each call of an array's operator[] costs.
  const BlockCtrl** cells = look.cells.data();
  int* numbers = look.numbers.data();
  for (const auto& row : battle.board) {
    for (const BlockCtrl* piece : row) {
      const int number = piece != nullptr ? piece->curNumber : 0;
      changed |= *cells != piece || *numbers != number;
      *cells++ = piece;
      *numbers++ = number;
    }
  }
  return changed;
}

}  // namespace

std::optional<std::string> StuckWatch::AfterFrame(const engine::World& world) {
  const BattleCtrl* battle = BattleCtrl::Instance();
  const Scene scene = ReadScene();
  if (battle == nullptr || scene.situation == Situation::NoBattle) {
    stillSeconds_ = 0;
    return std::nullopt;
  }
  const bool changed = Retake(lastLook_, *battle, scene) || !looked_;
  looked_ = true;
  if (changed || PlayerCanMoveOn(scene)) {
    stillSeconds_ = 0;
    return std::nullopt;
  }
  stillSeconds_ += world.time().unscaledDeltaTime;
  if (stillSeconds_ < kStuckSeconds) return std::nullopt;
  return std::string("the battle cannot move on: for ") + std::to_string(static_cast<int>(kStuckSeconds)) +
         " s nothing changed and nothing a player can press goes on with the game (" +
         SituationName(scene.situation) + ")";
}

}  // namespace app
