#pragma once
// The real battle screen on a headless host with an autoplay player, and a few ways
// for a test to set the scene up (the player itself never writes the game).

#include <gtest/gtest.h>

#include <functional>

#include "app/Autoplay.hpp"
#include "board/BattleCtrl.hpp"

class AutoplayBattleTest : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 20261222;

  // Boots the game (Boot, then Battle) with the player at headless pace.
  void Boot();
  // Runs frames with the player until `done` holds; false if `maxFrames` ran first.
  bool PlayUntil(const std::function<bool()>& done, int maxFrames = 5000);
  // Plays until the launcher is ready for the first shot of the game.
  bool PlayToFirstAim();

  BattleCtrl& battle() { return *BattleCtrl::Instance(); }
  engine::HeadlessHost& host() { return *game.host; }

  void Place(int row, int col, int value);
  void SetBullet(int value);
  // 0 empty, -1 a coin, or the block's value.
  int Cell(int row, int col);
  // Lowers the board until the game is over (one block at the top of column 0 if empty).
  void SinkBoard();

  app::HeadlessGame game;
  app::AutoplayPlayer player;
};
