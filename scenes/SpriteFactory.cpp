#include "scenes/SpriteFactory.hpp"

#include <cmath>
#include <string>

#include "scenes/PixelCanvas.hpp"
#include "scenes/SpriteFactoryBlocks.hpp"
#include "scenes/SpriteFactoryCoin.hpp"
#include "scenes/SpriteFactoryDialogIcons.hpp"
#include "scenes/SpriteFactoryEffects.hpp"
#include "scenes/SpriteFactoryIcons.hpp"
#include "scenes/SpriteFactoryLauncher.hpp"
#include "scenes/SpriteFactoryShop.hpp"
#include "scenes/SpriteFactoryWidgets.hpp"
#include "scenes/ThemeTable.hpp"

namespace {

// One picture: its size in world units and the resolution it is painted at. Each
// resolution is picked so both sides come out as whole pixels.
struct Picture {
  const char* name;
  engine::Vec2 worldSize;
  float pixelsPerUnit;
  void (*paint)(PixelCanvas& canvas);
};

constexpr float kCell = 2.44f;
constexpr float kBlock = 2.3f;

const Picture kPictures[] = {
    {"BlockTopOutline", {kBlock, kBlock}, 80, block_pictures::PaintTopOutline},
    {"BlockTopShadow", {kBlock, 2.2f}, 80, block_pictures::PaintTopShadow},
    {"BlockBottom", {kBlock, kBlock}, 80, block_pictures::PaintBottom},
    {"Tile", {kBlock, kBlock}, 80, block_pictures::PaintTile},
    {"LandingOutline", {kBlock, kBlock}, 80, block_pictures::PaintLandingOutline},
    {"WhiteBg", {kCell, kCell}, 75, block_pictures::PaintLauncherBackdrop},
    {"Coin", {1.8f, 1.8f}, 80, coin_pictures::PaintGrey},
    {"CoinGold", {1.8f, 1.8f}, 80, coin_pictures::PaintGold},
    {"Highlight", {kCell, 22}, 25, icon_pictures::PaintColumnHighlight},
    {"Pixel", {1, 1}, 1, icon_pictures::PaintPixel},
    {"Circle", {1, 1}, 64, icon_pictures::PaintCircle},
    {"Crown", {1, 1}, 128, icon_pictures::PaintCrown},
    {"Panel", {4, 2}, 64, icon_pictures::PaintPanel},
    // The final panel's tall card: the same face, its corners as round as a box's.
    {"CardPanel", {3, 4}, 64, icon_pictures::PaintPanel},
    {"Button", {3, 1}, 64, icon_pictures::PaintButton},
    // The level bar's shape, 27 to 1.
    {"BarTrack", {27, 1}, 24, icon_pictures::PaintBarTrack},
    {"BarFill", {27, 1}, 24, icon_pictures::PaintBarFill},
    {"Glass", {kCell, kCell}, 75, icon_pictures::PaintGlassBurst},
    {"Sparkle", {0.5f, 0.5f}, 128, icon_pictures::PaintSparkle},
    // Soft glows: a low resolution shows nothing, and keeps the band's under 65536 pixels.
    {"DangerBandGlow", effect_pictures::kBandGlowSize, 40, effect_pictures::PaintBandGlow},
    {"DangerBulletGlow", effect_pictures::kBulletGlowSize, 60, effect_pictures::PaintBulletGlow},
    {"RoundButton", {1, 1}, 160, dialog_icons::PaintRoundButton},
    {"SoundOn", {1, 1}, 128, dialog_icons::PaintSoundOn},
    {"SoundOff", {1, 1}, 128, dialog_icons::PaintSoundOff},
    {"Star", {1, 1}, 128, dialog_icons::PaintStar},
    {"Palette", {1, 1}, 128, dialog_icons::PaintPalette},
    {"Heart", {1, 1}, 128, dialog_icons::PaintHeart},
    {"Hand", {1.8f, 2.2f}, 80, widget_pictures::PaintHand},
    {"HandTap", {1.8f, 2.2f}, 80, widget_pictures::PaintHandTap},
    {"TapRing", {1.2f, 1.2f}, 80, widget_pictures::PaintTapRing},
    {"Spinner", {1, 1}, 96, widget_pictures::PaintSpinner},
    {"NextCaption", {2.0f, 0.56f}, 100, launcher_pictures::PaintNextCaption},
    {"QuestionMark", {1, 1}, 96, launcher_pictures::PaintQuestionMark},
    {"PauseSign", {1, 1}, 128, launcher_pictures::PaintPauseSign},
    {"ShopMystery",
     {shop_pictures::kSize, shop_pictures::kSize},
     shop_pictures::kPixelsPerUnit,
     shop_pictures::PaintMystery},
    {"ShopFrameSelected",
     {shop_pictures::kSize, shop_pictures::kSize},
     shop_pictures::kPixelsPerUnit,
     shop_pictures::PaintFrameSelected},
    {"ShopFrameUnselected",
     {shop_pictures::kSize, shop_pictures::kSize},
     shop_pictures::kPixelsPerUnit,
     shop_pictures::PaintFrameUnselected},
    {"ShopSlotBack",
     {shop_pictures::kSize, shop_pictures::kSize},
     shop_pictures::kPixelsPerUnit,
     shop_pictures::PaintSlotBack},
    // Under 65536 pixels: SDL's software renderer (headless screenshots) garbles larger
    // textures stretched over a big area.
    {"ShopBox", shop_pictures::kBoxSize, 64, shop_pictures::PaintBox},
};

// Digits are painted 96 pixels tall: crisp on a phone at the largest size blocks use.
constexpr engine::Vec2 kDigitWorldSize{0.75f, 1};
constexpr float kDigitPixelsPerUnit = 96;

int WholePixels(float worldLength, float pixelsPerUnit) {
  return static_cast<int>(std::lround(worldLength * pixelsPerUnit));
}

// Paints into a canvas of the picture's size, then stores it as a texture and a
// whole-texture sprite under `name`.
template <class Paint>
void AddPicture(engine::SpriteLibrary& library, const std::string& name, engine::Vec2 worldSize,
                float pixelsPerUnit, Paint&& paint) {
  const int width = WholePixels(worldSize.x, pixelsPerUnit);
  const int height = WholePixels(worldSize.y, pixelsPerUnit);
  PixelCanvas canvas(width, height, pixelsPerUnit);
  paint(canvas);
  engine::Texture& texture = library.AddTexture(name, width, height);
  canvas.CopyTo(texture);
  library.AddSprite(name, texture, {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace

void SpriteFactory::Build(engine::SpriteLibrary& library) {
  for (const Picture& picture : kPictures) {
    AddPicture(library, picture.name, picture.worldSize, picture.pixelsPerUnit, picture.paint);
  }
  BuildDigits(library, StrokeDigitPainter());
  BuildThemePictures(library);
}

// Painted from the theme table itself, so a theme's picture always shows its colours.
void SpriteFactory::BuildThemePictures(engine::SpriteLibrary& library) {
  for (const Theme& theme : ThemeTable::Build()) {
    AddPicture(library, shop_pictures::ThemePictureName(theme.id),
               {shop_pictures::kSize, shop_pictures::kSize}, shop_pictures::kPixelsPerUnit,
               [&theme](PixelCanvas& canvas) { shop_pictures::PaintTheme(theme, canvas); });
  }
}

void SpriteFactory::BuildDigits(engine::SpriteLibrary& library, const DigitGlyphPainter& painter) {
  for (const char glyph : digit_glyphs::kGlyphs) {
    AddPicture(library, DigitSpriteName(glyph), kDigitWorldSize, kDigitPixelsPerUnit,
               [&](PixelCanvas& canvas) { painter.Paint(glyph, canvas); });
  }
}

std::string SpriteFactory::DigitSpriteName(char glyph) {
  if (glyph == '+') return "DigitPlus";
  if (glyph == NumberSpriteSource::kTimes) return "DigitTimes";
  return "Digit" + std::string(1, glyph);
}
