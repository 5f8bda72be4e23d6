#pragma once
// The outline of the cell a shot would stop in, shown while the player aims. One fixed
// object on the board: it rides with the board as it sinks and rises, lies over the
// empty-cell tiles and under every block and coin, so it never hides a number, and it
// is drawn in the theme's digit colour, which reads on the tiles of every theme.

#include "engine/core/World.hpp"
#include "engine/render/SpriteRenderer.hpp"

class LandingGuide : public engine::Cloneable<LandingGuide> {
 public:
  // How strongly the outline is drawn over the tile, as a fraction of the digit colour's.
  static constexpr float OutlineOpacity = 0.9f;

  engine::SpriteRenderer* outline = nullptr;

  // Outlines cell (row, col); row -1 (no room in the column) shows nothing.
  void ShowAt(int row, int col);
  void Hide();
  bool IsShown() const;
  int row() const { return row_; }
  int col() const { return col_; }

  void RemapReferences(const engine::CloneMap& map) override { map.Remap(outline); }

 private:
  int row_ = -1;
  int col_ = -1;
};
