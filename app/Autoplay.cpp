#include "app/Autoplay.hpp"

#include "app/AutoplayBoardView.hpp"
#include "app/AutoplayColumnChoice.hpp"
#include "app/AutoplayTargets.hpp"
#include "board/BattleCtrl.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "services/Setting.hpp"

namespace app {

AutoplayPlayer::AutoplayPlayer(AutoplayPace pace) : finger_(pace) {}

void AutoplayPlayer::BeforeFrame(engine::World& world) {
  const BattleCtrl* battle = BattleCtrl::Instance();
  tracker_.Observe(battle);
  if (tracker_.counting() && restarting_) restarting_ = unfreezing_ = false;  // the next game is on
  const Scene scene = ReadScene();
  freezeWatch_.Observe(scene.situation, battle != nullptr ? battle->scoreVal : 0);
  const bool settled = SeeScene(scene);
  // Recorded the moment the panel shows, whatever the pace of the finger.
  if (scene.situation == Situation::FinalPanel && tracker_.counting()) RecordEndedGame(GameEnd::FinalPanel);
  if (!finger_.Step(world.input()) || !settled) return;
  Act(world, scene);
}

// Like a player's eye: what shows for one frame only (the dialogs of a screen being
// set up, a state in passing) is not acted upon.
bool AutoplayPlayer::SeeScene(const Scene& scene) {
  const bool settled = scene.situation == lastSituation_ && scene.dialog == lastDialog_;
  lastSituation_ = scene.situation;
  lastDialog_ = scene.dialog;
  return settled;
}

void AutoplayPlayer::RecordEndedGame(GameEnd end) {
  games_.push_back(tracker_.Finish(end));
  if (onGameEnded_) onGameEnded_(games_.back());
}

void AutoplayPlayer::Act(engine::World& world, const Scene& scene) {
  switch (scene.situation) {
    case Situation::NoBattle: return;
    case Situation::Busy: WaitOrUnfreeze(world); return;
    case Situation::Themes: PressButton(world, *scene.dialog, "OnClickClose"); return;
    case Situation::Rate: PressButton(world, *scene.dialog, "Hide"); return;
    case Situation::Continue: AnswerContinueOffer(world, *scene.dialog); return;
    case Situation::Congrats: PressButton(world, *scene.dialog, "OnClickOK"); return;
    case Situation::Pause: AnswerPause(world, *scene.dialog); return;
    case Situation::FinalPanel: PlayAgain(world, *scene.dialog); return;
    case Situation::Boosters: PressButton(world, *scene.dialog, "PlayGameNow"); return;
    case Situation::LevelPanel: PressButton(world, *scene.dialog, "OnLevelClickResume"); return;
    case Situation::StartTap: TapBoard(world); return;
    case Situation::Aim: Shoot(world); return;
    // A shot that lands as the level panel pauses the battle finishes its turn during
    // the pause, and the resume then restores "shot in flight" with nothing in flight:
    // the launcher would never be ready again. So no shot until the panel has been.
    case Situation::LevelUp: return;
  }
}

bool AutoplayPlayer::PressButton(engine::World& world, engine::GameObject& dialog, std::string_view name) {
  const auto point = ButtonPoint(dialog, name);
  if (point) finger_.Press(world.input(), *point);
  return point.has_value();
}

void AutoplayPlayer::AnswerContinueOffer(engine::World& world, engine::GameObject& dialog) {
  const bool canPay = Setting::GetCoin() >= MenuContinueCtrl::RevivePrice;
  PressButton(world, dialog, canPay ? "CoinReviveClick" : "CloseReviveNow");
}

void AutoplayPlayer::AnswerPause(engine::World& world, engine::GameObject& dialog) {
  if (!unfreezing_) {
    PressButton(world, dialog, "OnClickResume");
    return;
  }
  if (restarting_) return;
  if (!PressButton(world, dialog, "OnClickRestart")) return;
  restarting_ = true;
  if (tracker_.counting()) RecordEndedGame(GameEnd::RestartedFrozen);
}

void AutoplayPlayer::PlayAgain(engine::World& world, engine::GameObject& panel) {
  // One press: a second one would start a second load of the battle screen.
  if (!restarting_) restarting_ = PressButton(world, panel, "OnClickRestart");
}

void AutoplayPlayer::WaitOrUnfreeze(engine::World& world) {
  if (!freezeWatch_.frozen() || unfreezing_) return;
  const MenuCtrl* menus = MenuCtrl::Instance();
  if (menus == nullptr || menus->menuBattle == nullptr) return;
  unfreezing_ = PressButton(world, menus->menuBattle->gameObject(), "OnClickPause");
}

// The middle of the board holds no button, so the tap reaches the board.
void AutoplayPlayer::TapBoard(engine::World& world) {
  if (const auto point = WorldPoint(world, {0, 0, 0})) finger_.Press(world.input(), *point);
}

void AutoplayPlayer::Shoot(engine::World& world) {
  const BattleCtrl& battle = *BattleCtrl::Instance();
  const int col = ChooseColumn(ReadBoard(battle), battle.curBullet->curNumber);
  if (col < 0) return;
  // The launcher follows the press and fires on the release, both over the column.
  const auto point = WorldPoint(world, {BattleCtrl::GetBlockX(col), 0, 0});
  if (!point) return;
  lastAimedColumn_ = col;
  finger_.Press(world.input(), *point);
}

}  // namespace app
