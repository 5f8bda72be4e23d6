#pragma once
// The digit sprites of block numbers: 0..9, then the plus sign at index 10.

#include <vector>

#include "engine/render/Sprite.hpp"

struct NumberSpriteSource {
  std::vector<const engine::Sprite*> sprites;
  int Count() const { return static_cast<int>(sprites.size()); }
  const engine::Sprite* Get(int value) const { return sprites[static_cast<std::size_t>(value)]; }
};
