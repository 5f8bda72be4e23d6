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
  std::array<std::uint32_t, Theme::BlockColorCount> faces;  // values 2, 4, ... 2^30
};

// Dark themes carry white digits on deep faces, light themes dark digits on pastel
// faces: either way the digits stand out from every face and from the dialogs, which
// are drawn in the background colour.
//
// The first eleven faces of a theme, 2 to 2048, carry its family of hues. The nineteen
// from 4096 to 2^30 were picked from an even grid of sRGB colours, one after the other,
// near the lightness of the theme's first eleven, clear of its background and readable
// under its digits, favouring saturated colours among those still far enough from every
// face before them (the distances ThemeTableTest checks). Thirty faces that must all differ at a glance
// cannot stay in one family, so past 2048 every theme reaches into the other hues; the light themes, with
// less room among pastels, also take muted tones.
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
      0x7300BE, 0xFF5500, 0x778822, 0x663377, 0xFF33BB, 0x449900, 0x8877EE, 0x336600, 0x009977, 0xAA8800,
      0xFF4488, 0x7766AA, 0x886611, 0xBB77AA, 0x005533, 0x666600, 0x2299AA, 0x774400, 0xAA8866, 0xCC7788}},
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
      0xFA9463, 0xC78FA7, 0x87977F, 0xF79FFF, 0xFF7F97, 0xE7DFF7, 0x87BF7F, 0xF77FC7, 0xB78F7F, 0xB7BF9F,
      0x8F7F9F, 0xFFCFD7, 0x7FAFA7, 0xC77F7F, 0xAF9F7F, 0xB77FBF, 0xCFDFEF, 0xFFA7C7, 0x7F8797, 0xE7FFEF}},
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
      0x85058B, 0xEE0000, 0x775500, 0x882200, 0xEE0044, 0xBB5500, 0x667700, 0xAA1122, 0x550055, 0xDD11AA,
      0x997700, 0x004411, 0x884400, 0x550022, 0x445500, 0xBB5544, 0x551100, 0x006644, 0x553300, 0x664477}},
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
      0xC3AB03, 0xF77FFF, 0xA7E7A7, 0xAFB7FF, 0x87FFFF, 0xA77FE7, 0x8FCFFF, 0xE7A7E7, 0x7F87C7, 0x7FFF7F,
      0xBF7FBF, 0x8FC7AF, 0xDFCFF7, 0x9F977F, 0x7FFFD7, 0xA79FBF, 0xB7B787, 0x7FC7CF, 0xB7877F, 0xE7E7C7}},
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
      0x5A4D7E, 0xDD3388, 0x3366CC, 0x552288, 0xBB0044, 0x7766DD, 0x880077, 0x990011, 0x113388, 0xAA44AA,
      0x662200, 0x770033, 0x7744AA, 0x0077AA, 0xAA1166, 0x8866AA, 0x554400, 0xCC5566, 0x774466, 0x774433}},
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
      0xF5ACE1, 0x8F7FEF, 0xAFAF7F, 0xAF97B7, 0xFFF7E7, 0x7F9F87, 0xC77F97, 0xCFB7EF, 0xAF977F, 0xDF7FC7,
      0x7F9FA7, 0xE7EFFF, 0x9F8787, 0xDFD7AF, 0x878FAF, 0x8F8F7F, 0xBFBFCF, 0x9F7FBF, 0x7FB7AF, 0xCFBFAF}},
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
      0x85009A, 0xBB6600, 0x225500, 0x992233, 0x558800, 0x886600, 0x665599, 0x884411, 0x556600, 0x773366,
      0x664400, 0x996699, 0xAA6644, 0x005533, 0x553377, 0xAA5555, 0x777744, 0x773322, 0x7777AA, 0x884455}},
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
      0xDA2154, 0x2200AA, 0x5577DD, 0x117722, 0x0044DD, 0xDD3399, 0x777700, 0x553377, 0x338866, 0x004400,
      0x558800, 0x226699, 0x555500, 0xAA6677, 0x003388, 0x008888, 0x6666AA, 0x006644, 0x776644, 0x116677}},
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
