#pragma once
// The launcher's danger warning of the battle screen: its two glows and the component
// that drives them.

#include "board/BattleCtrl.hpp"
#include "engine/core/World.hpp"
#include "scenes/GameAssets.hpp"

namespace launcher_danger_setup {

// Lays the glows over the launcher band (`battle.shooterBg`) and behind the bullet (on
// `battle.whiteBg`, which follows it), and puts the warning on `holder`.
void Build(engine::World& world, const GameAssets& assets, engine::GameObject& holder, BattleCtrl& battle);

}  // namespace launcher_danger_setup
