/*
 * Walks the object tree from every root for components and click listeners, and asks the world,
 * the host and the pools for the other figures. It only reads, and keeps nothing between calls, so
 * two footprints can be compared directly.
 */
#include "app/AutoplayFootprint.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "services/PoolCtrl.hpp"

namespace app {

namespace {

void CountSubtree(const engine::GameObject& object, Footprint& footprint) {
  footprint.components += object.componentCount();
  if (const auto* button = object.GetComponent<engine::Button>()) {
    footprint.clickListeners += button->onClick.listenerCount();
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) CountSubtree(*object.GetChild(i), footprint);
}

std::size_t PooledObjects() {
  // Without a pool controller nothing is pooled, so a footprint can be taken on any screen.
  const PoolCtrl* pools = PoolCtrl::Instance();
  if (pools == nullptr) return 0;
  std::size_t count = 0;
  // Both lists count, so handing out a ready object leaves the sum alone: 3 ready and 2 used make
  // 5, as do 2 and 3.
  for (const auto& [type, pool] : pools->Dict().Pools())
    count += pool.Avaiables().size() + pool.Useds().size();
  return count;
}

}  // namespace

Footprint MeasureFootprint(engine::HeadlessHost& host) {
  engine::World& world = host.world();
  Footprint footprint;
  // Pooled objects that are alive are in this count too, so the figures overlap and must not be
  // added up.
  footprint.objects = world.objectCount();
  for (const engine::GameObject* root : world.roots()) CountSubtree(*root, footprint);
  footprint.tweens = host.tweens().ActiveCount();
  footprint.routines = world.routines().RunningCount();
  footprint.pooled = PooledObjects();
  footprint.keptSounds = host.sounds().keptPlayCount();
  footprint.keptUrls = host.keptUrlCount();
  return footprint;
}

std::ostream& operator<<(std::ostream& out, const Footprint& footprint) {
  return out << "objects " << footprint.objects << ", components " << footprint.components << ", tweens "
             << footprint.tweens << ", routines " << footprint.routines << ", pooled " << footprint.pooled
             << ", click listeners " << footprint.clickListeners << ", kept sounds " << footprint.keptSounds
             << ", kept urls " << footprint.keptUrls;
}

}  // namespace app
