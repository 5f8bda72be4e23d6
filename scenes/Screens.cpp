/*
 * Registers a builder for each of the two screens; the battle's builder works in dependency order,
 * from layers and templates through world objects and controllers to the interface.
 */
#include "scenes/Screens.hpp"

#include "ads/AdsShow.hpp"
#include "engine/core/GameObject.hpp"
#include "menus/BootCtrl.hpp"
#include "menus/GameCtrl.hpp"
#include "menus/LoadSceneGame.hpp"
#include "scenes/AdsSetup.hpp"
#include "scenes/BattleTemplates.hpp"
#include "scenes/BattleUi.hpp"
#include "scenes/BattleWorld.hpp"
#include "scenes/SortingLayersOfTheGame.hpp"
#include "services/EventCtrl.hpp"
#include "services/PersistentObject.hpp"

namespace {

void BuildBoot(engine::World& world) { world.CreateObject("BootCtrl").AddComponent<BootCtrl>(); }

void BuildBattle(engine::World& world, const GameAssets& assets) {
  // The sprites built below name their layers, such as "Board" and "Preview", so the order is set
  // before they exist.
  battle_layers::Apply();
  const BattleTemplates templates = BattleTemplates::Build(world, assets);
  BattleWorld built = BattleWorld::Build(world, assets, templates);
  // The event hub first: the dialogs reach it as soon as they become active.
  built.controllers->AddComponent<EventCtrl>();
  built.controllers->AddComponent<GameCtrl>();
  built.controllers->AddComponent<AdsShow>();
  BuildAds(world, *built.controllers);
  // Gets `built` once its controllers object already carries the event hub, GameCtrl and AdsShow.
  BuildBattleUi(world, assets, built);
  engine::GameObject& loader = world.CreateObject("LoadSceneGame");
  loader.AddComponent<PersistentObject>();
  loader.AddComponent<LoadSceneGame>();
}

}  // namespace

void RegisterScreens(engine::World& world, const GameAssets& assets) {
  world.scenes().Register("Boot", 0, [](engine::World& w) { BuildBoot(w); });
  // Captures a reference, not a copy, so the builder sees whatever the set holds when it runs.
  world.scenes().Register("Battle", 1, [&assets](engine::World& w) { BuildBattle(w, assets); });
}
