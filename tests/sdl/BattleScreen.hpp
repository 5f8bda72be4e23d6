#pragma once
// The real battle screen in a headless host, for drawing it: the boosters panel can be
// put away and blocks and coins placed on the board the way the pools hand them out.

#include <memory>

#include "board/BattleCtrl.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "scenes/GameAssets.hpp"

class BattleScreen {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;

  // Loads "Battle" on a screen of that many pixels and runs the two frames it needs to
  // stand.
  explicit BattleScreen(int width = kWidth, int height = kHeight);

  engine::HeadlessHost& host() { return *host_; }
  BattleCtrl& battle() { return *BattleCtrl::Instance(); }
  static const GameAssets& Assets();

  void HideBoostersPanel();
  BlockCtrl* Place(int row, int col, int value);
  BlockCtrl* PlaceCoin(int row, int col);
  // The screen pixel of a point given in the board's own units from a cell's centre.
  engine::Vec2 ScreenOfCell(int row, int col, engine::Vec2 offset = {}) const;
  engine::Vec2 ScreenOfWorld(engine::Vec2 world) const;

 private:
  BlockCtrl* PutOnBoard(engine::GameObject& object, int row, int col);

  std::unique_ptr<engine::HeadlessHost> host_;
};
