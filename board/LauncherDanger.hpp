#pragma once
// The launcher's warning that the board is about to reach it. While the lowest block
// has less than two rows of room left before the game ends, a red glow pulses around
// the launcher row and behind the bullet, stronger and quicker the closer the end is,
// so the end never comes as a surprise. It goes out when the board rises clear again
// and when the game ends; the pulse stands still while the battle is paused. Lighting
// up, it sounds a soft warning; it sounds again only after the board has stood well
// clear (kRearmRoom), so a board hovering at the edge does not chime at every shot.

#include "board/BattleCtrl.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/SpriteRenderer.hpp"

class LauncherDanger : public engine::Cloneable<LauncherDanger> {
 public:
  // The bullet waits at this height in the launcher.
  static constexpr float kLauncherY = -8.6f;
  // The game ends once the lowest block's centre is this close above the launcher: the
  // cell under it has reached the end line.
  static constexpr float kEndGap =
      BattleCtrl::BulletY + BattleCtrl::OffsetYToCheckGameOver + BattleCtrl::BlockWidth - kLauncherY;
  // The warning covers the last two rows of room before that.
  static constexpr float kWarningRoom = 2 * BattleCtrl::BlockWidth;

  // Room the board must gain before another warning sounds: half a row beyond the glow.
  static constexpr float kRearmRoom = kWarningRoom + 0.5f * BattleCtrl::BlockWidth;

  // Room left between the lowest block (its centre's world y) and the end; below 0 past it.
  static float RoomLeft(float lowestBlockY, float launcherY);
  // 0 while the lowest block (its centre's world y) has two rows of room or more above
  // the end, rising evenly to 1 where the game ends, 1 below.
  static float DangerLevel(float lowestBlockY, float launcherY);

  engine::SpriteRenderer* bandGlow = nullptr;    // around the launcher row
  engine::SpriteRenderer* bulletGlow = nullptr;  // behind the bullet, following it
  engine::Color color{1, 0.18f, 0.12f, 1};
  float slowPulsesPerSecond = 1.2f;  // at the first sign of danger
  float fastPulsesPerSecond = 3.5f;  // at the end

  float level() const { return level_; }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  // RoomLeft now, or endless room with nothing to warn of (no blocks, the game over).
  float CurrentRoom() const;
  void SoundWhenLightingUp(float room);
  void Show(float alpha);

  float level_ = 0;
  bool warningArmed_ = true;
  float phase_ = 0;  // of the pulse, in turns
};
