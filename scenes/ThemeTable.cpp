#include "scenes/ThemeTable.hpp"

#include <array>
#include <cstdint>
#include <iterator>

#include "scenes/SpriteFactoryShop.hpp"

namespace {

constexpr engine::Color Hex(std::uint32_t rgb) { return engine::Color::FromRgb(rgb); }

// A block's bottom is its face in shade, so each value keeps one hue top to bottom.
constexpr float kBottomShade = 0.72f;

BlockColor PairOf(std::uint32_t face) {
  const engine::Color above = Hex(face);
  return {above, {above.r * kBottomShade, above.g * kBottomShade, above.b * kBottomShade, 1.0f}};
}

struct Palette {
  ThemeId id;
  std::uint32_t bg, mask, border, number, placeholder, crown, continueTimer;
  BlockStyle style;
  std::array<std::uint32_t, Theme::BlockColorCount> faces;  // values 2, 4, ... 2048
};

// Dark themes carry white digits on deep faces, light themes dark digits on pastel
// faces: either way the digits stand out from every face and from the dialogs, which
// are drawn in the background colour.
constexpr Palette kPalettes[] = {
    // Default: night blue with jewel blocks.
    {ThemeId::Default,
     0x1B1F3B,
     0x12152A,
     0x3E4A89,
     0xFFFFFF,
     0x262B4F,
     0xFFC93C,
     0x4ADE80,
     BlockStyle::Outline,
     {0x0088FF, 0x034AFF, 0xC900E9, 0xC8036B, 0xF82C40, 0xA00C00, 0xB65F07, 0x0C8238, 0x0B7471, 0x0269A1,
      0x7300BE}},
    // Theme1, paper: warm white with soft pastels.
    {ThemeId::Theme1,
     0xF4EFE6,
     0xE6DED0,
     0xB9A98F,
     0x2B2633,
     0xE8E0D2,
     0xA16207,
     0x2F855A,
     BlockStyle::Shadow,
     {0xFFD0AA, 0xFFFFA8, 0x8EFFC1, 0x97F7FF, 0x63BEFF, 0xA69BFE, 0xFFC7F9, 0xF8A79F, 0xF7BD5D, 0x82DCC6,
      0xFA9463}},
    // Theme2, ocean: deep teal with sea and dusk blues.
    {ThemeId::Theme2,
     0x0B2A3A,
     0x071D29,
     0x2E7D9A,
     0xFFFFFF,
     0x123848,
     0xFFD166,
     0x06D6A0,
     BlockStyle::Outline,
     {0x007EAA, 0x7F66C0, 0x1526B6, 0x096AE4, 0x9E3DE2, 0xAB1357, 0x007871, 0x2C7E2C, 0x164AFF, 0x001A6C,
      0x85058B}},
    // Theme3, sunset: peach with oranges, corals and golds.
    {ThemeId::Theme3,
     0xFDE8D7,
     0xF5D5BE,
     0xE07A5F,
     0x3D1F2B,
     0xF6DCC8,
     0xB45309,
     0xC2410C,
     BlockStyle::Shadow,
     {0xFFBA99, 0xFFEE63, 0xFFAB1A, 0xFF525F, 0xF46400, 0xFF97AA, 0xE6C872, 0xFA933B, 0xF06FA8, 0xFC7151,
      0xC3AB03}},
    // Theme4, forest: pine with moss, bark and berry.
    {ThemeId::Theme4,
     0x14281D,
     0x0D1C14,
     0x4F7942,
     0xFFFFFF,
     0x1E3A2A,
     0xF2C14E,
     0x90BE6D,
     BlockStyle::Outline,
     {0x506B28, 0x098473, 0x1D4432, 0x3E8500, 0x8B6D1F, 0xBF5230, 0x6F4206, 0x306441, 0x125A67, 0x7C3D45,
      0x5A4D7E}},
    // Theme5, candy: blush pink with sweet pastels.
    {ThemeId::Theme5,
     0xFFE8F0,
     0xF7D3E1,
     0xE37FA3,
     0x3A1F33,
     0xF8D9E6,
     0xA16207,
     0xD6336C,
     BlockStyle::Shadow,
     {0xF4B8B1, 0xFFC174, 0xFEFA7D, 0xB9F0C6, 0x98ECFB, 0x9BBCFF, 0xD896FF, 0xFFA0B6, 0xFDB48C, 0x83CA8D,
      0xF5ACE1}},
    // Theme6, arcade: black with electric colours and a cyan frame.
    {ThemeId::Theme6,
     0x050510,
     0x020208,
     0x00E5FF,
     0xFFFFFF,
     0x11112A,
     0xFFEA00,
     0x00FF9C,
     BlockStyle::Outline,
     {0x006AFF, 0x0000F6, 0xC400EC, 0xE30577, 0xD10301, 0x038285, 0x087F44, 0x7E2AF9, 0xAF0261, 0x00509F,
      0x85009A}},
    // Theme7, ember: charcoal with reds, rusts and wine.
    {ThemeId::Theme7,
     0x1E1A18,
     0x141110,
     0x8D6E63,
     0xFFFFFF,
     0x2B2522,
     0xFFB300,
     0xFF7043,
     BlockStyle::Shadow,
     {0xA6261D, 0xB06100, 0x91023B, 0xDC1B08, 0x702809, 0xAC24D1, 0x7E0259, 0x770015, 0xAA4407, 0x503417,
      0xDA2154}},
};

Theme ThemeOf(const Palette& palette) {
  Theme theme;
  theme.id = palette.id;
  theme.bgColor = Hex(palette.bg);
  theme.maskColor = Hex(palette.mask);
  theme.borderColor = Hex(palette.border);
  theme.numberColor = Hex(palette.number);
  theme.placeholderColor = Hex(palette.placeholder);
  theme.crownColor = Hex(palette.crown);
  theme.continueColor = Hex(palette.continueTimer);
  theme.blockStyle = palette.style;
  theme.blockColors.clear();
  for (std::uint32_t face : palette.faces) theme.blockColors.push_back(PairOf(face));
  return theme;
}

}  // namespace

std::vector<Theme> ThemeTable::Build() {
  std::vector<Theme> themes;
  themes.reserve(std::size(kPalettes));
  for (const Palette& palette : kPalettes) themes.push_back(ThemeOf(palette));
  return themes;
}

std::vector<Theme> ThemeTable::Build(const engine::SpriteLibrary& sprites) {
  std::vector<Theme> themes = Build();
  for (Theme& theme : themes)
    theme.shopInnerImg = sprites.FindSprite(shop_pictures::ThemePictureName(theme.id));
  return themes;
}
