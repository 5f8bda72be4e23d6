#pragma once
// The battle screen's user interface: the overlay (score, record, level bar, coin
// counter, start prompt, milestone banner, notice), the boosters panel, the seven
// dialogs, the final game-over panel and the level panel. Hit targets stay at the
// edges during play, so a press over the middle of the board always reaches the board.

#include "engine/core/World.hpp"
#include "scenes/BattleWorld.hpp"
#include "scenes/GameAssets.hpp"

void BuildBattleUi(engine::World& world, const GameAssets& assets, BattleWorld& battle);
