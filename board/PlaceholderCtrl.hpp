#pragma once
// An empty-cell tile; takes the theme's tile colour whenever it becomes active.

#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"

class PlaceholderCtrl : public engine::Cloneable<PlaceholderCtrl> {
 public:
  engine::SpriteRenderer* bg = nullptr;
  void RemapReferences(const engine::CloneMap& map) override { map.Remap(bg); }

 protected:
  void OnEnable() override;
};
