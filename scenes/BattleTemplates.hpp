#pragma once
// The templates of the battle screen: what the pools copy and the effects that merges
// and shots spawn. Each is a template object (never active itself).

#include "engine/core/World.hpp"
#include "scenes/GameAssets.hpp"

struct BattleTemplates {
  engine::GameObject* block = nullptr;
  engine::GameObject* coin = nullptr;
  engine::GameObject* tile = nullptr;
  engine::GameObject* digit = nullptr;
  engine::GameObject* point = nullptr;
  engine::GameObject* preview = nullptr;
  engine::GameObject* combo = nullptr;
  engine::GameObject* particle = nullptr;
  engine::GameObject* glass = nullptr;

  static BattleTemplates Build(engine::World& world, const GameAssets& assets);
};
