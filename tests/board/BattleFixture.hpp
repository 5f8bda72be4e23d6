#pragma once
// The real battle screen, headless: seeded random source, fixed frame step, a store in
// a fresh folder, and helpers that press where a player would and set up the board.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board/BattleCtrl.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "scenes/GameAssets.hpp"
#include "tests/support/TempFolder.hpp"

class BattleFixture : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kSeed = 20261222;

  void SetUp() override;
  void TearDown() override;

  // Builds the host and loads the battle screen; `beforeLoad` may seed the store.
  void LoadBattle(const std::function<void()>& beforeLoad = {});
  // The system kills the app: what is on disk now is all the next start finds (the
  // old host's closing writes are thrown away); then the battle loads again.
  void KillAndRelaunch();
  // Ends the battle and forgets its store: the next LoadBattle is a fresh installation.
  void CloseBattle();

  BattleCtrl& battle() { return *BattleCtrl::Instance(); }
  engine::World& world() { return host->world(); }

  // --- a player's input, in world units of the main camera; each runs one frame
  engine::Vec2 ScreenOf(float x, float y) const;
  void PressAt(float x, float y) { host->PointerDown(ScreenOf(x, y)); }
  void MoveTo(float x, float y) { host->PointerMove(ScreenOf(x, y)); }
  void ReleaseAt(float x, float y) { host->PointerUp(ScreenOf(x, y)); }
  void TapAt(float x, float y) {
    PressAt(x, y);
    ReleaseAt(x, y);
  }
  // Presses and releases the button on the first shown object with this name; false if
  // there is none.
  bool Click(const std::string& name);
  // Play button, then the start tap: the next press aims.
  void StartGame();
  // Aims at a column and releases there, then runs frames until the turn has ended.
  void ShootAt(int col);
  // One merge step: an 8 shot under an 8 in the top cell of `col`, which then holds a 2
  // that the next step's 8 does not merge with.
  void MergeOnce(int col = 1);
  // The board drops onto the launcher: the game is over and, 0.6 s on, the continue
  // offer shows.
  void LoseTheGame();
  // Runs frames until the battle is no longer resolving a shot (at most `seconds`).
  void WaitForTurnEnd(double seconds = 10);

  // --- board set-up
  BlockCtrl* Place(int row, int col, int value);
  BlockCtrl* PlaceCoin(int row, int col);
  void SetBullet(int value);
  // 0 empty, the block's value, -1 a coin.
  int Cell(int row, int col);
  static float ColumnX(int col) { return BattleCtrl::GetBlockX(col); }

  static const GameAssets& Assets();

  std::optional<test_support::TempFolder> scratch;  // the store's folder lies in it
  std::filesystem::path folder;
  std::unique_ptr<engine::HeadlessHost> host;
  // The screen LoadBattle builds the battle on, pixels.
  int screenWidth = engine::HeadlessOptions().screenWidth;
  int screenHeight = engine::HeadlessOptions().screenHeight;
};
