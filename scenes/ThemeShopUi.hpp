#pragma once
// The theme shop dialog of the battle screen: a modal box with its title, the coin
// balance, the 3 × 4 grid that the shop fills with slots and the close button, and the
// slot template the shop copies. Built hidden: the shop builds its slots when it first
// opens.

#include "engine/core/World.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "scenes/GameAssets.hpp"

MenuThemeCtrl& BuildThemeShop(engine::World& world, const GameAssets& assets, engine::GameObject& canvas);
