#include "app/Autoplay.hpp"

#include <string>

#include "app/AutoplayBoardView.hpp"
#include "app/AutoplayColumnChoice.hpp"
#include "app/AutoplayTargets.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "services/Setting.hpp"

namespace app {

AutoplayPlayer::AutoplayPlayer(AutoplayPace pace) : finger_(pace) {}

void AutoplayPlayer::EnableChaos(std::uint64_t gameSeed) { chaos_.emplace(gameSeed); }

void AutoplayPlayer::BeforeFrame(engine::World& world) {
  if (failure_) return;
  if (adCloser_.Tend(world, finger_, journal_)) {
    failure_ = adCloser_.failure();
    return;
  }
  const BattleCtrl* battle = BattleCtrl::Instance();
  // A press reloaded the screen before the game ended.
  if (tracker_.counting() && tracker_.IsNewScreen(battle)) RecordEndedGame(GameEnd::Left);
  if (tracker_.IsNewScreen(battle)) {
    journal_.Note(world.time().frameCount, "game %d: a new battle screen", gameNumber());
    restarting_ = false;  // the next game is on
  }
  tracker_.Observe(battle);
  const Scene scene = ReadScene();
  Look(world, battle, scene);
  const int score = battle != nullptr ? battle->scoreVal : 0;
  freezeWatch_.Observe(scene.situation, score);
  if (freezeWatch_.frozen()) {
    Freeze(world, score);
    return;
  }
  const bool settled = SeeScene(scene);
  // Recorded the moment the panel shows, whatever the pace of the finger.
  if (scene.situation == Situation::FinalPanel && tracker_.counting()) RecordEndedGame(GameEnd::FinalPanel);
  if (!finger_.Step(world.input())) return;
  if (chaos_ && MakeChaosMove(world)) return;
  if (settled) Act(world, scene);
}

// Notes what changed since the last frame: the scene, the battle's state, the time scale.
void AutoplayPlayer::Look(engine::World& world, const BattleCtrl* battle, const Scene& scene) {
  const std::uint64_t frame = world.time().frameCount;
  if (scene.situation != lastSituation_ || scene.dialog != lastDialog_) {
    journal_.Note(frame, "sees %s", SituationName(scene.situation));
  }
  if (battle != nullptr && battle->curGameState != lastState_) {
    journal_.Note(frame, "state %s -> %s (a pause returns to %s)", GameSateName(lastState_),
                  GameSateName(battle->curGameState), GameSateName(battle->prevGameState));
    lastState_ = battle->curGameState;
  }
  const float timeScale = world.time().timeScale;
  if (timeScale != lastTimeScale_) journal_.Note(frame, "time scale %g", static_cast<double>(timeScale));
  lastTimeScale_ = timeScale;
}

void AutoplayPlayer::Freeze(const engine::World& world, int score) {
  journal_.Note(world.time().frameCount, "frozen");
  failure_ = std::string(SituationName(lastSituation_)) + " for " +
             std::to_string(FreezeWatch::FrozenFrames) + " frames with the score at " +
             std::to_string(score) + " and nothing to press";
}

FailureReport AutoplayPlayer::Report(const engine::World& world, std::uint64_t seed, const char* verb,
                                     std::string what) const {
  FailureReport report;
  report.game = gameNumber();
  report.frame = world.time().frameCount;
  report.seed = seed;
  report.chaos = chaos();
  report.verb = verb;
  report.what = std::move(what);
  return report;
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
    case Situation::NoBattle:
    case Situation::Busy: return;
    case Situation::About:
    case Situation::Themes: PressButton(world, *scene.dialog, "OnClickClose"); return;
    case Situation::Rate: PressButton(world, *scene.dialog, "Hide"); return;
    case Situation::Continue: AnswerContinueOffer(world, *scene.dialog); return;
    case Situation::Congrats: PressButton(world, *scene.dialog, "OnClickOK"); return;
    case Situation::Pause: PressButton(world, *scene.dialog, "OnClickResume"); return;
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

bool AutoplayPlayer::MakeChaosMove(engine::World& world) {
  const ChaosMove move = chaos_->Pick(world);
  const std::uint64_t frame = world.time().frameCount;
  switch (move.kind) {
    case ChaosMove::Kind::None: return false;
    case ChaosMove::Kind::Press:
      journal_.Note(frame, "chaos presses %s", move.button->name().c_str());
      finger_.Press(world.input(), move.point);
      return true;
    case ChaosMove::Kind::BackKey:
      journal_.Note(frame, "chaos presses the back key");
      world.input().QueueBackKey();
      return true;
    case ChaosMove::Kind::Background:
      journal_.Note(frame, "chaos sends the app to the background and back");
      SwitchApp(world, true);
      SwitchApp(world, false);
      return true;
  }
  return false;
}

void AutoplayPlayer::SwitchApp(engine::World& world, bool background) {
  if (appSwitch_) {
    appSwitch_(background);
  } else {
    world.SendApplicationPause(background);
  }
}

bool AutoplayPlayer::PressButton(engine::World& world, engine::GameObject& dialog, std::string_view name) {
  const auto point = ButtonPoint(dialog, name);
  if (!point) return false;
  journal_.Note(world.time().frameCount, "presses %.*s", static_cast<int>(name.size()), name.data());
  finger_.Press(world.input(), *point);
  return true;
}

void AutoplayPlayer::AnswerContinueOffer(engine::World& world, engine::GameObject& dialog) {
  const bool canPay = Setting::GetCoin() >= MenuContinueCtrl::RevivePrice;
  PressButton(world, dialog, canPay ? "CoinReviveClick" : "CloseReviveNow");
}

void AutoplayPlayer::PlayAgain(engine::World& world, engine::GameObject& panel) {
  // One press: a second one would start a second load of the battle screen.
  if (!restarting_) restarting_ = PressButton(world, panel, "OnClickRestart");
}

// The middle of the board holds no button, so the tap reaches the board.
void AutoplayPlayer::TapBoard(engine::World& world) {
  const auto point = WorldPoint(world, {0, 0, 0});
  if (!point) return;
  journal_.Note(world.time().frameCount, "taps the board");
  finger_.Press(world.input(), *point);
}

void AutoplayPlayer::Shoot(engine::World& world) {
  const BattleCtrl& battle = *BattleCtrl::Instance();
  const int col = ChooseColumn(ReadBoard(battle), battle.curBullet->curNumber);
  if (col < 0) return;
  // The launcher follows the press and fires on the release, both over the column.
  const auto point = WorldPoint(world, {BattleCtrl::GetBlockX(col), 0, 0});
  if (!point) return;
  lastAimedColumn_ = col;
  journal_.Note(world.time().frameCount, "shoots column %d (bullet %d)", col, battle.curBullet->curNumber);
  finger_.Press(world.input(), *point);
}

}  // namespace app
