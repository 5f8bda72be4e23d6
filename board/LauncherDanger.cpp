/*
 * Turns the room between the deepest block and the launcher into a pulsing glow and a warning
 * sound. Each Update measures the room once, lets the sound decide on it, then derives the level
 * that sets both the speed and the strength of the pulse.
 */
#include "board/LauncherDanger.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "services/AudioCtrl.hpp"

namespace {

// Two block widths of room or more give 0, one gives 0.5, none gives 1; endless room clamps to 0
// as well.
float LevelOf(float room) { return std::clamp(1 - room / LauncherDanger::kWarningRoom, 0.0f, 1.0f); }

}  // namespace

float LauncherDanger::RoomLeft(float lowestBlockY, float launcherY) {
  return lowestBlockY - launcherY - kEndGap;
}

float LauncherDanger::DangerLevel(float lowestBlockY, float launcherY) {
  return LevelOf(RoomLeft(lowestBlockY, launcherY));
}

void LauncherDanger::RemapReferences(const engine::CloneMap& map) {
  map.Remap(bandGlow);
  map.Remap(bulletGlow);
}

void LauncherDanger::Start() { Show(0); }

float LauncherDanger::CurrentRoom() const {
  constexpr float kClear = std::numeric_limits<float>::infinity();
  const BattleCtrl* battle = BattleCtrl::Instance();
  if (battle == nullptr || battle->curGameState == GameSate::GameOver) return kClear;
  const engine::GameObject* lowest = battle->DeepestForGameOver();
  if (lowest == nullptr) return kClear;
  const float launcherY =
      battle->shooterBg != nullptr ? battle->shooterBg->gameObject().position().y : kLauncherY;
  return RoomLeft(lowest->position().y, launcherY);
}

void LauncherDanger::SoundWhenLightingUp(float room) {
  // Endless room passes this test too, so an empty board or a finished game re-arms the warning.
  if (room >= kRearmRoom) {
    warningArmed_ = true;
  } else if (warningArmed_ && room < kWarningRoom) {
    warningArmed_ = false;
    AudioCtrl::PlayNow(&AudioCtrl::danger);
  }
}

void LauncherDanger::Update() {
  const float room = CurrentRoom();
  SoundWhenLightingUp(room);
  level_ = LevelOf(room);
  // Past this return a battle exists, since without one the level is 0; that is why its state is
  // read unchecked below.
  if (level_ <= 0) {
    phase_ = 0;
    Show(0);
    return;
  }
  // Scaled time: a paused battle holds the pulse where it is.
  const bool paused = BattleCtrl::Instance()->curGameState == GameSate::Pause;
  if (!paused) {
    const float rate = slowPulsesPerSecond + (fastPulsesPerSecond - slowPulsesPerSecond) * level_;
    phase_ = std::fmod(phase_ + world().time().deltaTime * rate, 1.0f);
  }
  const float beat = 0.5f - 0.5f * std::cos(phase_ * 2 * 3.14159265f);  // 0 at the start of a pulse
  // The 0.45 share keeps the glow lit between beats: at level 0.5 the alpha swings from 0.225 to
  // 0.5.
  Show(level_ * (0.45f + 0.55f * beat));
}

void LauncherDanger::Show(float alpha) {
  for (engine::SpriteRenderer* glow : {bandGlow, bulletGlow}) {
    // A fully clear tint draws nothing.
    if (glow != nullptr) glow->SetColor(color.WithAlpha(color.a * alpha));
  }
}
