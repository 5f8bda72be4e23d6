#pragma once
// The colour schemes the battle screen offers, in the order of their ids: Default and
// Theme1..Theme7. Each has its 11 block colour pairs, one per value from 2 to 2048.

#include <vector>

#include "menus/Theme.hpp"

struct ThemeTable {
  static std::vector<Theme> Build();
};
