#pragma once
// Gives an object of a screen a sprite on a draw layer.

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace sprite_kit {

inline engine::SpriteRenderer& AddSprite(engine::GameObject& object, const engine::Sprite* sprite,
                                         const char* layer, int order,
                                         engine::Color color = engine::Color::White()) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.SetSortingLayer(layer);
  renderer.sortingOrder = order;
  renderer.SetColor(color);
  return renderer;
}

}  // namespace sprite_kit
