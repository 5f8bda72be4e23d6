#pragma once
// The colour schemes the battle screen offers, in the order of their ids: Default and
// Theme1..Theme7. Each has its 11 block colour pairs, one per value from 2 to 2048.

#include <vector>

#include "engine/render/SpriteLibrary.hpp"
#include "menus/Theme.hpp"

struct ThemeTable {
  // The colours only: no shop pictures yet (the pictures are painted from these).
  static std::vector<Theme> Build();
  // The table the battle screen uses: each theme with its shop picture from `sprites`.
  static std::vector<Theme> Build(const engine::SpriteLibrary& sprites);
};
