#include "menus/BootCtrl.hpp"

#include "engine/core/World.hpp"

// One frame of the boot screen lets the platform show it before the battle is built.
engine::Routine BootCtrl::LoadBattleNextFrame() {
  co_await engine::NextFrame();
  world().scenes().LoadScene("Battle");
}
