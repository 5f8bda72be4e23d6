#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/SpriteQuad.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TreeWalk.hpp"

namespace engine {

namespace {

void AppendSpriteRenderer(const SpriteRenderer& renderer, const Camera& camera, std::uint32_t& treeOrder,
                          DrawList& list) {
  if (renderer.sprite == nullptr || renderer.color().a <= 0) return;
  const GameObject& object = renderer.gameObject();
  const Vec3 scale = object.lossyScale();
  SpriteDrawItem& item = list.AddSprite();
  item.sprite = renderer.sprite;
  item.color = renderer.color();
  item.sortingLayer = renderer.sortingLayerIndex();
  item.sortingOrder = renderer.sortingOrder;
  item.treeOrder = treeOrder++;
  PlaceSpriteQuad(
      {object.position(), object.rotationZ(), scale.xy(), renderer.size(), renderer.sprite->pivot()}, camera,
      item);
}

void AppendWorldSprites(const World& world, const Camera& camera, DrawList& list) {
  std::uint32_t treeOrder = 0;
  auto append = [&](Component& component) {
    if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(&component)) {
      AppendSpriteRenderer(*renderer, camera, treeOrder, list);
    } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(&component)) {
      effect->AppendSprites(camera, treeOrder, list);
    }
  };
  VisitLiveComponents(world, append);
  list.SortSprites();
}

}  // namespace

// Without a main camera nothing in the world can be placed on the screen, so the list
// then holds only the UI.
void BuildDrawList(World& world, DrawList& list) {
  list.Reset();
  if (const Camera* camera = Camera::MainOf(world)) {
    list.SetClearColor(camera->clearColor);
    AppendWorldSprites(world, *camera, list);
  }
  CollectOverlays(world, list.overlays_);
  for (const OverlayEntry& entry : list.overlays_) entry.overlay->AppendDrawItems(list);
}

}  // namespace engine
