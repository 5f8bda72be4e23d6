#pragma once
// The world-space part of the battle screen: camera, board, launcher and its
// decorations, frame, masks, and the controllers that run them.

#include "engine/core/World.hpp"
#include "scenes/BattleTemplates.hpp"
#include "scenes/GameAssets.hpp"

class BattleCtrl;

struct BattleWorld {
  BattleCtrl* battle = nullptr;
  engine::GameObject* controllers = nullptr;  // holds the screen's controllers

  static BattleWorld Build(engine::World& world, const GameAssets& assets, const BattleTemplates& templates);
};
