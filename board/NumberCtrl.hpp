#pragma once
// Lays out a number as a row of glyph sprites taken from the pools, centred on offsetX.
// Every number of the same length looks the same: one glyph size per character count,
// as large as a block allows.

#include <cstddef>
#include <string_view>
#include <vector>

#include "board/NumberSpriteSource.hpp"
#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
}

class NumberCtrl : public engine::Cloneable<NumberCtrl> {
 public:
  const NumberSpriteSource* source = nullptr;
  float y = 0;
  float offsetX = 0;
  std::vector<engine::GameObject*> digits;

  // str holds decimal digits, optionally after a leading "+" or the 'x' that shows ×. A
  // number too long to read on a block is shown as BlockValueText abbreviates it
  // ("+16384" shows "+16K").
  void SetValue(std::string_view str);
  void ClearValue();
  void SetSortingLayerBeforeShooting();
  void SetSortingLayerAfterShooting();

  // The glyphs' scale (and pitch) for a text of `characters` glyphs.
  static float GlyphScaleFor(std::size_t characters);

  NumberCtrl() = default;
  // A copy starts with no digits of its own.
  NumberCtrl(const NumberCtrl& other)
      : Cloneable(other), source(other.source), y(other.y), offsetX(other.offsetX) {}

 private:
  void LayOut(std::string_view glyphs);
  void RemoveLastDigit();
  void SetDigitLayer(const char* layer);
};
