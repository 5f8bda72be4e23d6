#pragma once
// One colour scheme of the battle screen and the shape style of its blocks. The
// table of themes is authored with the screen (scenes/ThemeTable); every reader
// shares the records handed out by ThemeCtrl and never changes them.

#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "services/Setting.hpp"

enum class ThemeId : std::int32_t {
  Placeholder = -1,  // a shop slot not bought yet, never a theme of the table
  Default = 0,
  Theme1 = 1,
  Theme2 = 2,
  Theme3 = 3,
  Theme4 = 4,
  Theme5 = 5,
  Theme6 = 6,
  Theme7 = 7,
};

enum class BlockStyle : std::int32_t { Outline = 0, Shadow = 1 };

// The two tints of one block value: its face and the bottom under it.
struct BlockColor {
  engine::Color blockColorAbove = engine::Color::Clear();
  engine::Color blockColorBelow = engine::Color::Clear();
};

struct Theme {
  // Every block value, 2, 4 ... 2^30, has its own entry in the authored table. A record
  // made empty, before the table fills it, holds the 11 entries of 2 to 2048.
  static constexpr int BlockColorCount = 30;
  static constexpr int EmptyBlockColorCount = 11;
  // Every theme costs the same in the shop.
  static constexpr int price = Setting::ThemePrice;

  ThemeId id = ThemeId::Default;  // also the theme's index in the table
  engine::Color bgColor;
  engine::Color maskColor;
  engine::Color borderColor;
  engine::Color numberColor;
  engine::Color placeholderColor;
  engine::Color crownColor;
  engine::Color continueColor;
  BlockStyle blockStyle = BlockStyle::Outline;
  std::vector<BlockColor> blockColors = std::vector<BlockColor>(EmptyBlockColorCount);
  const engine::Sprite* shopInnerImg = nullptr;
};
