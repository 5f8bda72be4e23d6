#pragma once
// The game's screens: 0 "Boot", which hands over to 1 "Battle".

#include "engine/core/World.hpp"
#include "scenes/GameAssets.hpp"

// `assets` must outlive the world's screens.
void RegisterScreens(engine::World& world, const GameAssets& assets);
