#pragma once
// The chain counter: from the second merge of a chain a short "×N" just under the merged
// block, over the "+" points of the merge, larger the longer the chain, gone soon after
// the chain's last merge. One fixed object on the board, shown again for every merge; its
// glyphs are the block numbers' own, taken from the pools.

#include "board/NumberCtrl.hpp"
#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"

class ChainCounter : public engine::Cloneable<ChainCounter> {
 public:
  static constexpr int FirstCountedMerge = 2;
  static constexpr float SmallestScale = 0.55f;  // the mark of the second merge
  static constexpr float ScalePerMerge = 0.07f;
  static constexpr float LargestScale = 0.82f;  // from the sixth merge on
  static constexpr float GrowDuration = 0.15f;
  // From a merge to the mark's end, unless the chain's next merge comes first.
  static constexpr float ShowDuration = 0.8f;
  // Room the pill leaves round its glyphs, world units at scale 1.
  static constexpr float PadX = 0.3f;
  static constexpr float PadY = 0.12f;

  engine::SpriteRenderer* backing = nullptr;  // the pill behind the glyphs
  NumberCtrl* glyphs = nullptr;               // on a child, so the board's children hold no number
  engine::Color glyphColor = engine::Color::Black();

  // The mark's scale for the chain's `merges`-th merge.
  static float ScaleFor(int merges);
  // How far under a block's centre the mark stands: midway between the lowest a block's
  // number reaches and the highest its merge's points start.
  static float DropUnderBlock();
  // Shows "×merges" under `survivor`, a block on the board.
  void ShowUnder(int merges, const engine::GameObject& survivor);
  void Hide();
  // The N on show, 0 while hidden.
  int shown() const { return shown_; }

  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(backing);
    map.Remap(glyphs);
  }

 private:
  int shown_ = 0;
};
