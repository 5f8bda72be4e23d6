#pragma once
// A few blocks of one theme as its board shows them, the values 2, 4, 8 and 16 in that
// theme's own colours, for a slot of the theme shop that holds an owned theme. The
// images are made with the slot; showing a theme only tints them and picks the face of
// the theme's block style, so a slot shows any theme without allocating.

#include <array>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "menus/Theme.hpp"

class ThemePreview : public engine::Cloneable<ThemePreview> {
 public:
  static constexpr int BlockCount = 4;
  static constexpr std::array<int, BlockCount> Values{2, 4, 8, 16};

  // One little block: the bottom, a face for each block style (only the theme's shows)
  // and the value's digits, left to right.
  struct MiniBlock {
    engine::Image* bottom = nullptr;
    engine::Image* outlineFace = nullptr;
    engine::Image* shadowFace = nullptr;
    std::vector<engine::Image*> digits;
  };

  // The blocks of Values, in that order.
  std::array<MiniBlock, BlockCount> blocks;

  // Tints every block as the board would tint a block of its value in `theme`.
  void Paint(const Theme& theme);

  void RemapReferences(const engine::CloneMap& map) override;
};
