#pragma once
// The glyph sprites of block numbers, in the order of kGlyphs: the digits 0..9, the plus
// sign of the floating points at index 10, the letters of abbreviated values, and the
// multiplication sign of the chain counter ("×3"), written 'x' in glyph texts.

#include <string_view>
#include <vector>

#include "engine/render/Sprite.hpp"

struct NumberSpriteSource {
  // Every glyph a number can show, in sprite order.
  static constexpr std::string_view kGlyphs = "0123456789+KMGx";
  static constexpr char kTimes = 'x';

  std::vector<const engine::Sprite*> sprites;
  int Count() const { return static_cast<int>(sprites.size()); }
  const engine::Sprite* Get(int value) const { return sprites[static_cast<std::size_t>(value)]; }
  // The sprite index of a glyph of kGlyphs.
  static int IndexOf(char glyph) { return static_cast<int>(kGlyphs.find(glyph)); }
};
