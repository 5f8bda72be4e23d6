#pragma once
// The glyphs of block numbers. The factory asks a painter for each of "0123456789+KMGx"
// and turns the pictures into the sprites "Digit0".."Digit9", "DigitPlus", "DigitK",
// "DigitM", "DigitG" and "DigitTimes" (the sign ×, written 'x'); anything that can paint a glyph (our own
// strokes, or a font) can stand in.

#include <string_view>

#include "board/NumberSpriteSource.hpp"
#include "scenes/PixelCanvas.hpp"

class DigitGlyphPainter {
 public:
  virtual ~DigitGlyphPainter() = default;
  // Paints `glyph` white on the transparent canvas, centred, as tall as the canvas
  // allows with a pixel or two to spare so no edge is cut off.
  virtual void Paint(char glyph, PixelCanvas& canvas) const = 0;
};

// Bold rounded glyphs drawn from lines and arcs with a round pen.
class StrokeDigitPainter final : public DigitGlyphPainter {
 public:
  void Paint(char glyph, PixelCanvas& canvas) const override;
};

namespace digit_glyphs {

// Every glyph the numbers use, in sprite order: 0..9, '+', the letters K, M, G, then 'x'
// for the sign ×.
inline constexpr std::string_view kGlyphs = NumberSpriteSource::kGlyphs;

}  // namespace digit_glyphs
