#pragma once
// The app's icon: a block of the game, as the battle draws it in the Default theme
// (its bottom and face tinted in the value's colours, the value in the theme's digit
// colour), on the colour of the web page around the game. The block's pictures are
// painted by the game's own painters at the icon's resolution, so the icon stays crisp
// at any size and changes with the blocks.

#include <cstdint>
#include <vector>

#include "engine/render/Texture.hpp"
#include "scenes/SpriteFactoryDigits.hpp"

namespace app {

// How the picture meets the icon's edges.
enum class IconKind {
  // A rounded tile of the page's colour with transparent corners, for browsers and
  // desktops that show the icon as it is.
  Any,
  // The whole square in the page's colour, the block inside the central circle (80% of
  // the side across) that every launcher's mask keeps.
  Maskable,
  // The whole square in the page's colour, the block as large as on Any: the phone
  // rounds the corners itself and shows transparency as black.
  TouchIcon,
};

// The web page's background (web/index.html), which the icon shares.
inline constexpr std::uint32_t kPageColour = 0x1B1D2A;
// The value on the icon's block: the game's first block and its name.
inline constexpr int kIconValue = 2;

struct IconPicture {
  int size = 0;
  std::vector<engine::Rgba8> rowsTopFirst;  // size × size, straight alpha
  engine::Rgba8 At(int x, int yFromTop) const {
    return rowsTopFirst[static_cast<std::size_t>(yFromTop) * static_cast<std::size_t>(size) +
                        static_cast<std::size_t>(x)];
  }
};

// The block's width on an icon of `kind`, as a share of the icon's side.
float IconBlockShare(IconKind kind);

// `size` pixels square (at least 16). `digits` paints the number's glyphs, as the
// game's digit sprites are painted.
IconPicture PaintAppIcon(int size, IconKind kind, const DigitGlyphPainter& digits);

}  // namespace app
