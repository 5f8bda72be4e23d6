#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/SpriteQuad.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace engine {

namespace {

void AppendSpriteRenderer(const SpriteRenderer& renderer, const CameraView& camera, std::uint32_t& treeOrder,
                          DrawList& list) {
  if (renderer.sprite == nullptr || renderer.color().a <= 0) return;
  const GameObject::WorldPose pose = renderer.gameObject().worldPose();
  SpriteDrawItem& item = list.AddSprite();
  item.sprite = renderer.sprite;
  item.color = renderer.color();
  item.sortingLayer = renderer.sortingLayerIndex();
  item.sortingOrder = renderer.sortingOrder;
  item.treeOrder = treeOrder++;
  PlaceSpriteQuad({pose.position, pose.rotationZ, pose.scale.xy(), renderer.size(), renderer.sprite->pivot()},
                  camera, item);
}

// The world keeps what draws in tree order, so the sort's last tie-break is the count.
void AppendWorldSprites(const World& world, const Camera& camera, DrawList& list) {
  const CameraView view = camera.view();
  std::uint32_t treeOrder = 0;
  for (const Component* component : world.DrawnInTreeOrder()) {
    const ComponentKinds kinds = component->kinds();
    if ((kinds & component_kind::kSpriteRenderer) != 0) {
      AppendSpriteRenderer(*static_cast<const SpriteRenderer*>(component), view, treeOrder, list);
    } else if ((kinds & component_kind::kParticleEffect) != 0) {
      static_cast<const ParticleEffect*>(component)->AppendSprites(view, treeOrder, list);
    }
  }
  list.SortSprites();
}

}  // namespace

// Without a main camera nothing in the world can be placed on the screen, so the list
// then holds only the UI.
void BuildDrawList(const World& world, DrawList& list) {
  list.Reset();
  if (const Camera* camera = Camera::MainOf(world)) {
    list.SetClearColor(camera->clearColor);
    AppendWorldSprites(world, *camera, list);
  }
  CollectOverlays(world, list.overlays_);
  for (const OverlayEntry& entry : list.overlays_) entry.overlay->AppendDrawItems(list);
}

}  // namespace engine
