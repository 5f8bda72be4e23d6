#pragma once
// Block numbers drawn with the game's font (DejaVu Sans Bold) instead of the stroke
// digits: each glyph is rasterised large with SDL_ttf once, cropped to its ink and
// scaled down into the digit sprite with a box filter, white on transparent, centred.
// All digits share one scale, picked so the tallest and the widest both fit the glyph
// box with the same margin the stroke digits keep; the plus sign uses it too, so it
// keeps the size it has beside the digits, shrunk only where it would not fit the box.
// The letters of abbreviated values (K, M, G) keep the digits' height and are only
// narrowed where they would not fit. The chain counter's × is the font's own sign when
// it has one, drawn like the plus; otherwise the stroke sign stands in.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scenes/GameAssets.hpp"
#include "scenes/SpriteFactoryDigits.hpp"

namespace app {

class FontDigitPainter final : public DigitGlyphPainter {
 public:
  // Null when the font cannot be opened or lacks a digit, the plus or a letter. SDL_ttf must be
  // started; the painter keeps no font open once made.
  static std::unique_ptr<FontDigitPainter> Load(const std::string& fontPath);

  void Paint(char glyph, PixelCanvas& canvas) const override;

  // The ink of one glyph at the rasterised size, cropped, top row first.
  struct Ink {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
  };
  static constexpr int kRasterPixels = 384;  // the font's size when rasterising

 private:
  FontDigitPainter() = default;
  const Ink* InkOf(char glyph) const;

  std::array<Ink, digit_glyphs::kGlyphs.size()> inks_;
  int tallestDigit_ = 0;
  int widestDigit_ = 0;
};

// Repaints the digit sprites of `assets` with the font, in place (sprites and pointers
// to them stay as they are). Keeps the stroke digits, and says false, when the game's
// font is not installed.
bool UseFontDigits(GameAssets& assets);

}  // namespace app
