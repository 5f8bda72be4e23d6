/*
 * Works out the one situation the player has to answer, from the live battle and menu singletons.
 * DialogsTopFirst gathers the dialogs in stacking order, ReadScene takes the first that shows, and
 * FromBattleState is asked only when none does. ShownDialogNames walks the same list but keeps all
 * that show. Nothing is stored between calls, so a scene describes only the moment it was read.
 */
#include "app/AutoplaySituation.hpp"

#include <array>
#include <utility>

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "menus/BoosterController.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuAboutCtrl.hpp"
#include "menus/MenuCtrl.hpp"

namespace app {

namespace {

bool Showing(const engine::GameObject* dialog) { return dialog != nullptr && dialog->activeInHierarchy(); }

// The test for null has to come before gameObject(), which cannot be called through a null
// pointer.
engine::GameObject* ObjectOf(engine::Component* component) {
  return component != nullptr ? &component->gameObject() : nullptr;
}

// The dialogs that can show over the battle, topmost first.
std::array<std::pair<Situation, engine::GameObject*>, 9> DialogsTopFirst(const BattleCtrl& battle) {
  const MenuCtrl* menus = MenuCtrl::Instance();
  const BoosterController* boosters = BoosterController::instance;
  const LevelManager* levels = LevelManager::instance;
  // The order is the rule here: ReadScene stops at the first entry that shows, so with both the
  // pause dialog and the level panel up the player answers the pause. A controller that does not
  // exist gives null entries, which Showing counts as hidden, so the list keeps its nine places.
  return {{
      {Situation::About, boosters != nullptr ? ObjectOf(boosters->aboutPanel) : nullptr},
      {Situation::Themes, menus != nullptr ? ObjectOf(menus->menuTheme) : nullptr},
      {Situation::Rate, menus != nullptr ? ObjectOf(menus->menuRate) : nullptr},
      {Situation::Continue, menus != nullptr ? ObjectOf(menus->menuContinue) : nullptr},
      {Situation::Congrats, menus != nullptr ? ObjectOf(menus->menuCongrats) : nullptr},
      {Situation::Pause, menus != nullptr ? ObjectOf(menus->menuPause) : nullptr},
      {Situation::FinalPanel, battle.gameOverPanel},
      {Situation::Boosters, boosters != nullptr ? boosters->boostersPanel : nullptr},
      {Situation::LevelPanel, levels != nullptr ? levels->levelPanel : nullptr},
  }};
}

// The burst plays for 1.5 s from the level-up; the panel shows then, or once the shot's
// merges are over.
bool LevelPanelComing() {
  const LevelManager* levels = LevelManager::instance;
  return levels != nullptr && Showing(levels->lvlEffectObj);
}

Situation FromBattleState(const BattleCtrl& battle) {
  switch (battle.curGameState) {
    case GameSate::WaittingStart: return Situation::StartTap;
    case GameSate::WaittingInput:
      // Without a bullet there is nothing to shoot, even though the state already waits for input.
      if (battle.curBullet == nullptr) return Situation::Busy;
      // While the burst shows, the launcher is reported as LevelUp and not as Aim. StuckWatch
      // counts Aim as a way on but LevelUp as none, so a panel that does not come runs into its
      // time limit.
      return LevelPanelComing() ? Situation::LevelUp : Situation::Aim;
    default: return Situation::Busy;
  }
}

}  // namespace

const char* SituationName(Situation situation) {
  switch (situation) {
    case Situation::NoBattle: return "no battle";
    case Situation::Busy: return "busy";
    case Situation::About: return "about dialog";
    case Situation::Themes: return "theme shop";
    case Situation::Rate: return "rate request";
    case Situation::Continue: return "continue offer";
    case Situation::Congrats: return "congratulations";
    case Situation::Pause: return "pause";
    case Situation::FinalPanel: return "game-over panel";
    case Situation::Boosters: return "boosters panel";
    case Situation::LevelPanel: return "level panel";
    case Situation::StartTap: return "waiting for the start tap";
    case Situation::Aim: return "aiming";
    case Situation::LevelUp: return "level-up on its way";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler that
  // checks switches can point out a newly added situation.
  return "?";
}

std::string ShownDialogNames() {
  const BattleCtrl* battle = BattleCtrl::Instance();
  std::string names;
  if (battle != nullptr) {
    for (const auto& [situation, dialog] : DialogsTopFirst(*battle)) {
      if (!Showing(dialog)) continue;
      if (!names.empty()) names += ", ";
      names += dialog->name();
    }
  }
  return names.empty() ? "none" : names;
}

Scene ReadScene() {
  const BattleCtrl* battle = BattleCtrl::Instance();
  // The empty braces give Scene's defaults: NoBattle and no dialog.
  if (battle == nullptr) return {};
  for (const auto& [situation, dialog] : DialogsTopFirst(*battle)) {
    if (Showing(dialog)) return {situation, dialog};
  }
  return {FromBattleState(*battle), nullptr};
}

}  // namespace app
