#pragma once
// A numbered block or a coin, on the board or as the bullet.

#include "board/NumberCtrl.hpp"
#include "engine/render/SpriteRenderer.hpp"

class BlockCtrl : public engine::Cloneable<BlockCtrl> {
 public:
  int curNumber = 0;
  bool isCoin = false;
  engine::SpriteRenderer* spriteRendererAbove = nullptr;
  engine::SpriteRenderer* spriteRendererBelow = nullptr;
  NumberCtrl* numberCtrl = nullptr;

  void SetNumber(int num);
  void SetSortingLayerBeforeShooting();
  void SetSortingLayerAfterShooting();
  void RemapReferences(const engine::CloneMap& map) override;

  // Colour entry of a value: log2(v) - 1, capped at the last entry of the table.
  static int ColorIndexOf(int value, int entryCount);

 protected:
  void Awake() override;
};
