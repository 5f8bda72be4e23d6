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
//   announces the level panel. A scene is acted upon once it has shown for two frames
//   running.
//
// A battle that has frozen (AutoplayFreezeWatch) is a fault of the game: the player
// stops there, does nothing more, and failure() says what it saw. With chaos on
// (AutoplayChaos) it also makes unexpected moves at random moments; a game that such a
// move leaves before its end (RESTART, HOME) is recorded as left.
//
// A full-screen advertisement covering the game is closed as a player closes it
// (AutoplayAdCloser); meanwhile the player does nothing else and the freeze watch does
// not count, since the game stands still under the card by design.
//
// It keeps a journal of what it saw and did lately, for the report of a failure.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AutoplayAdCloser.hpp"
#include "app/AutoplayChaos.hpp"
#include "app/AutoplayFinger.hpp"
#include "app/AutoplayFreezeWatch.hpp"
#include "app/AutoplayGameRecord.hpp"
#include "app/AutoplayGameTracker.hpp"
#include "app/AutoplayHeadless.hpp"
#include "app/AutoplayJournal.hpp"
#include "app/AutoplayReport.hpp"
#include "app/AutoplaySituation.hpp"
#include "board/GameSate.hpp"
#include "engine/core/World.hpp"

namespace app {

// One player plays in one world: it tells games apart by their battle screens' handles.
class AutoplayPlayer {
 public:
  using GameEnded = std::function<void(const GameRecord&)>;
  // Sends the app to the background (true) or back (false), as its host does.
  using AppSwitch = std::function<void(bool background)>;

  explicit AutoplayPlayer(AutoplayPace pace = AutoplayPace::Headless());

  // Unexpected moves from now on, from a stream derived from the game's seed.
  void EnableChaos(std::uint64_t gameSeed);
  // How the chaos sends the app away and back; without one, the world is told directly.
  void SetAppSwitch(AppSwitch appSwitch) { appSwitch_ = std::move(appSwitch); }

  // Call before every frame of the world it plays in.
  void BeforeFrame(engine::World& world);

  // Runs when a game has ended, with its record, before the player starts the next.
  void SetOnGameEnded(GameEnded onGameEnded) { onGameEnded_ = std::move(onGameEnded); }

  const std::vector<GameRecord>& games() const { return games_; }
  // The game in progress (all zero between games).
  const GameRecord& currentGame() const { return tracker_.current(); }
  // The number the game in progress has (or the next one, between games).
  int gameNumber() const { return static_cast<int>(games_.size()) + 1; }
  // What the player saw before the last frame.
  Situation lastSituation() const { return lastSituation_; }
  // The column of the last shot it aimed, -1 before the first.
  int lastAimedColumn() const { return lastAimedColumn_; }
  // What froze, once the freeze watch has seen it; from then on the player does nothing.
  const std::optional<std::string>& failure() const { return failure_; }
  const AutoplayJournal& journal() const { return journal_; }
  // The report of something that went wrong now, in the game in progress.
  // `seed`: the run's, to play it again.
  FailureReport Report(const engine::World& world, std::uint64_t seed, const char* verb,
                       std::string what) const;
  bool chaos() const { return chaos_.has_value(); }

 private:
  void Look(engine::World& world, const BattleCtrl* battle, const Scene& scene);
  bool SeeScene(const Scene& scene);
  void RecordEndedGame(GameEnd end);
  void Act(engine::World& world, const Scene& scene);
  bool MakeChaosMove(engine::World& world);
  void SwitchApp(engine::World& world, bool background);
  // False when the button is not there to press.
  bool PressButton(engine::World& world, engine::GameObject& dialog, std::string_view name);
  void AnswerContinueOffer(engine::World& world, engine::GameObject& dialog);
  void PlayAgain(engine::World& world, engine::GameObject& panel);
  void TapBoard(engine::World& world);
  void Shoot(engine::World& world);
  void Freeze(const engine::World& world, int score);

  AutoplayFinger finger_;
  AdCloser adCloser_;
  GameTracker tracker_;
  FreezeWatch freezeWatch_;
  std::optional<AutoplayChaos> chaos_;
  AppSwitch appSwitch_;
  AutoplayJournal journal_;
  std::vector<GameRecord> games_;
  GameEnded onGameEnded_;
  std::optional<std::string> failure_;
  Situation lastSituation_ = Situation::NoBattle;
  const engine::GameObject* lastDialog_ = nullptr;  // compared only
  GameSate lastState_ = GameSate::WaittingStart;
  float lastTimeScale_ = 1;
  int lastAimedColumn_ = -1;
  bool restarting_ = false;  // PLAY AGAIN pressed: the old screen stays until the load ends
};

}  // namespace app
