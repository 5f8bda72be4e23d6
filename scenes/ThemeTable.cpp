#include "scenes/ThemeTable.hpp"

#include <array>
#include <cstdint>
#include <iterator>

#include "scenes/SpriteFactoryShop.hpp"

namespace {

constexpr engine::Color Hex(std::uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f, static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
          static_cast<float>(rgb & 0xFFu) / 255.0f, 1.0f};
}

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
     {0x4F6BED, 0x8B5CF6, 0xD946EF, 0xDB2777, 0xE11D48, 0xC2410C, 0xB45309, 0x15803D, 0x0F766E, 0x0369A1,
      0x6D28D9}},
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
     {0xFFD6A5, 0xFDFFB6, 0xCAFFBF, 0x9BF6FF, 0xA0C4FF, 0xBDB2FF, 0xFFC6FF, 0xFFADAD, 0xF6BD60, 0x84DCC6,
      0xF7A072}},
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
     {0x1D7EA8, 0x1565C0, 0x3949AB, 0x5E35B1, 0x8E24AA, 0xAD1457, 0x00796B, 0x2E7D32, 0x0277BD, 0x283593,
      0x6A1B9A}},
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
     {0xFFB997, 0xF9C74F, 0xF8961E, 0xF3722C, 0xF94144, 0xF28482, 0xE9C46A, 0xF4A261, 0xFF8FAB, 0xE76F51,
      0xFFCA3A}},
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
     {0x2D6A4F, 0x40916C, 0x1B4332, 0x6A8D2E, 0x8C6D1F, 0xA0522D, 0x7F4F24, 0x386641, 0x1D5C63, 0x7A3E48,
      0x5C4D7D}},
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
     {0xFFC2D4, 0xFFD6A5, 0xFDF0A0, 0xC1F0C1, 0xA8E6F0, 0xB5C7FF, 0xD8B4FE, 0xFFAFCC, 0xFFB38A, 0x9DE0AD,
      0xF9A8D4}},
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
     {0x0066FF, 0x7A00FF, 0xC800F0, 0xE6007A, 0xD10000, 0x008C8C, 0x00804A, 0x5A00E0, 0xB00060, 0x0050A0,
      0x8000A0}},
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
     {0xB23A48, 0xC2410C, 0x9A3412, 0x8E3B1F, 0x7C2D12, 0xA21CAF, 0x9D174D, 0x7F1D1D, 0x92400E, 0x6B4226,
      0xBE123C}},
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
