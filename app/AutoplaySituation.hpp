#pragma once
// What the autoplay player sees on screen, read the way a player reads it: the
// topmost dialog first (in the order the battle screen stacks them), and only with no
// dialog up the battle's own state.

#include <string>

namespace engine {
class GameObject;
}

class BattleCtrl;

namespace app {

enum class Situation {
  NoBattle,    // booting or loading: nothing to touch
  Busy,        // a shot flies or merges resolve
  About,       // the About dialog over the boosters panel
  Themes,      // the theme shop
  Rate,        // the rate request
  Continue,    // the offer to continue after the board reached the launcher
  Congrats,    // the congratulation for a big block
  Pause,       // the pause dialog
  FinalPanel,  // the last game-over panel: play again or go home
  Boosters,    // the boosters panel before a fresh game
  LevelPanel,  // level up
  StartTap,    // the board waits for the tap that starts it
  Aim,         // the launcher is ready for a shot
  LevelUp,     // the launcher is ready, but the level-up burst says its panel is coming
};

const char* SituationName(Situation situation);

struct Scene {
  Situation situation = Situation::NoBattle;
  engine::GameObject* dialog = nullptr;  // the dialog showing, for the dialog situations
};

// Reads the battle screen of the world in use.
Scene ReadScene();

// The dialogs showing over the battle of the world in use, topmost first, by the names
// of their screen objects ("menuPause, levelPanel"); "none" when none shows.
std::string ShownDialogNames();

}  // namespace app
