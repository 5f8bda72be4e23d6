#pragma once
// Lays out a number as a row of digit sprites taken from the pools, centred on offsetX.

#include <string_view>
#include <vector>

#include "board/NumberSpriteSource.hpp"
#include "engine/core/GameObject.hpp"

class NumberCtrl : public engine::Cloneable<NumberCtrl> {
 public:
  const NumberSpriteSource* source = nullptr;
  float y = 0;
  float offsetX = 0;
  std::vector<engine::GameObject*> digits;

  // str holds decimal digits, optionally after a leading "+".
  void SetValue(std::string_view str);
  void ClearValue();
  void SetSortingLayerBeforeShooting();
  void SetSortingLayerAfterShooting();

  NumberCtrl() = default;
  // A copy starts with no digits of its own.
  NumberCtrl(const NumberCtrl& other)
      : Cloneable(other), source(other.source), y(other.y), offsetX(other.offsetX) {}

 private:
  void RemoveLastDigit();
  void SetDigitLayer(const char* layer);
};
