#pragma once
// The autoplay player: the game plays itself through the pointer alone. Before every
// frame it looks at the screen and takes at most one input step: a press in one frame,
// the release in a later one, then a rest set by its pace. It presses the buttons of
// the dialogs where they are laid out on screen and shoots by pressing and releasing
// over a column of the board; it reads the game to decide but never changes it.
//
// What it does, by what is showing (topmost dialog first):
//   theme shop CLOSE · rate request LATER · continue offer: 100 coins when the stored
//   balance pays for it, otherwise "No thanks" · congratulations OK · pause RESUME ·
//   final game-over panel PLAY AGAIN (the game is recorded first) · boosters PLAY ·
//   level panel CONTINUE · start prompt: a tap on the middle of the board · launcher
//   ready: a shot up the column ChooseColumn picks, except while a level-up burst
//   announces the level panel. A battle that has frozen (AutoplayFreezeWatch) is
//   paused and restarted, and the game recorded as such. A scene is acted upon once it
//   has shown for two frames running.

#include <functional>
#include <string_view>
#include <vector>

#include "app/AutoplayFinger.hpp"
#include "app/AutoplayFreezeWatch.hpp"
#include "app/AutoplayGameRecord.hpp"
#include "app/AutoplayGameTracker.hpp"
#include "app/AutoplayHeadless.hpp"
#include "app/AutoplaySituation.hpp"
#include "engine/core/World.hpp"

namespace app {

// One player plays in one world: it tells games apart by their battle screens' handles.
class AutoplayPlayer {
 public:
  using GameEnded = std::function<void(const GameRecord&)>;

  explicit AutoplayPlayer(AutoplayPace pace = AutoplayPace::Headless());

  // Call before every frame of the world it plays in.
  void BeforeFrame(engine::World& world);

  // Runs when a game has ended, with its record, before the player starts the next.
  void SetOnGameEnded(GameEnded onGameEnded) { onGameEnded_ = std::move(onGameEnded); }

  const std::vector<GameRecord>& games() const { return games_; }
  // The game in progress (all zero between games).
  const GameRecord& currentGame() const { return tracker_.current(); }
  // What the player saw before the last frame.
  Situation lastSituation() const { return lastSituation_; }
  // The column of the last shot it aimed, -1 before the first.
  int lastAimedColumn() const { return lastAimedColumn_; }

 private:
  bool SeeScene(const Scene& scene);
  void RecordEndedGame(GameEnd end);
  void Act(engine::World& world, const Scene& scene);
  // False when the button is not there to press.
  bool PressButton(engine::World& world, engine::GameObject& dialog, std::string_view name);
  void AnswerContinueOffer(engine::World& world, engine::GameObject& dialog);
  void AnswerPause(engine::World& world, engine::GameObject& dialog);
  void PlayAgain(engine::World& world, engine::GameObject& panel);
  void WaitOrUnfreeze(engine::World& world);
  void TapBoard(engine::World& world);
  void Shoot(engine::World& world);

  AutoplayFinger finger_;
  GameTracker tracker_;
  FreezeWatch freezeWatch_;
  std::vector<GameRecord> games_;
  GameEnded onGameEnded_;
  Situation lastSituation_ = Situation::NoBattle;
  const engine::GameObject* lastDialog_ = nullptr;  // compared only
  int lastAimedColumn_ = -1;
  bool restarting_ = false;  // RESTART or PLAY AGAIN pressed: the old screen stays until the load ends
  bool unfreezing_ = false;  // paused a frozen battle to restart it
};

}  // namespace app
