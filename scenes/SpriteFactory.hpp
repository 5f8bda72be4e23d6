#pragma once
// Paints every picture the screens use at start-up (the game ships no image files) and
// adds each to the library as a texture and a sprite of the same name, pivot in the
// middle, sized in world units (a board cell is 2.44 units):
//
//   BlockTopOutline 2.3 × 2.3   BlockTopShadow 2.3 × 2.2   BlockBottom 2.3 × 2.3
//   Tile, LandingOutline 2.3 × 2.3  WhiteBg 2.44 × 2.44         Highlight 2.44 × 22
//   Coin, CoinGold 1.8 × 1.8    Digit0..Digit9, DigitPlus, DigitK, DigitM, DigitG,
//                               DigitTimes 0.75 × 1
//   Pixel, Circle, Crown 1 × 1  Panel 4 × 2                 Button 3 × 1
//   Glass 2.44 × 2.44           Sparkle 0.5 × 0.5           Spinner 1 × 1
//   Hand, HandTap 1.8 × 2.2     TapRing 1.2 × 1.2
//   DangerBandGlow 12.4 × 3     DangerBulletGlow 3.4 × 2.6
//   ShopTheme0..ShopTheme7, ShopMystery, ShopFrameSelected, ShopFrameUnselected,
//   ShopSlotBack 1.6 × 1.6      ShopBox 2.4 × 3.95
//
// Everything is white or grey for the renderer's tint to colour, except CoinGold and
// the shop's pictures of themes, mystery and frames, which carry their own colours.

#include "engine/render/SpriteLibrary.hpp"
#include "scenes/SpriteFactoryDigits.hpp"

class SpriteFactory {
 public:
  static void Build(engine::SpriteLibrary& library);
  // Just the digit sprites, painted by `painter`; Build uses the stroke glyphs.
  static void BuildDigits(engine::SpriteLibrary& library, const DigitGlyphPainter& painter);
  // One shop picture per theme of the table, named by shop_pictures::ThemePictureName.
  static void BuildThemePictures(engine::SpriteLibrary& library);
  // "Digit0".."Digit9" for '0'..'9', "DigitPlus" for '+', "DigitK" for 'K' and so on,
  // "DigitTimes" for the 'x' that stands for ×.
  static std::string DigitSpriteName(char glyph);
};
