#include "app/FontDigits.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/sdl/FontLookup.hpp"
#include "engine/sdl/TtfSession.hpp"
#include "scenes/SpriteFactory.hpp"

namespace app {

namespace {

// As in the stroke digits: room around the ink so the filtered edge never meets the border.
constexpr float kSparePixels = 1.5f;
// Samples per axis inside each canvas pixel; with the large raster this averages the
// source pixels the canvas pixel covers.
constexpr int kSamples = 4;

// The opaque part's bounds and the alpha inside them.
FontDigitPainter::Ink CropToInk(const SDL_Surface& rgba) {
  const auto alphaAt = [&rgba](int x, int y) {
    return static_cast<const std::uint8_t*>(rgba.pixels)[y * rgba.pitch + x * 4 + 3];
  };
  int left = rgba.w, right = -1, top = rgba.h, bottom = -1;
  for (int y = 0; y < rgba.h; ++y) {
    for (int x = 0; x < rgba.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  FontDigitPainter::Ink ink;
  if (right < left) return ink;
  ink.width = right - left + 1;
  ink.height = bottom - top + 1;
  ink.alpha.reserve(static_cast<std::size_t>(ink.width) * static_cast<std::size_t>(ink.height));
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) ink.alpha.push_back(alphaAt(x, y));
  }
  return ink;
}

// The character the font draws for a glyph of the numbers: 'x' stands for ×.
Uint32 CodePointOf(char glyph) {
  constexpr Uint32 kMultiplicationSign = 0xD7;
  return glyph == NumberSpriteSource::kTimes ? kMultiplicationSign : static_cast<Uint32>(glyph);
}

// A font without its own × still draws the numbers; the sign then comes from the strokes.
bool IsOptional(char glyph) { return glyph == NumberSpriteSource::kTimes; }

FontDigitPainter::Ink RasteriseGlyph(TTF_Font* font, char glyph) {
  if (TTF_GlyphIsProvided32(font, CodePointOf(glyph)) == 0) return {};
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, CodePointOf(glyph), SDL_Color{255, 255, 255, 255});
  if (drawn == nullptr) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (rgba == nullptr) return {};
  FontDigitPainter::Ink ink = CropToInk(*rgba);
  SDL_FreeSurface(rgba);
  return ink;
}

// A glyph's ink placed on the canvas, as a shape PixelCanvas can fill: its "distance"
// is chosen so that the canvas's coverage comes out as the filtered ink.
class InkShape {
 public:
  InkShape(const FontDigitPainter::Ink& ink, const PixelCanvas& canvas, float scaleX, float scaleY)
      : ink_(ink),
        pixelsPerUnit_(canvas.pixelsPerUnit()),
        scaleX_(scaleX),
        scaleY_(scaleY),
        width_(static_cast<float>(ink.width) * scaleX),
        height_(static_cast<float>(ink.height) * scaleY),
        left_((static_cast<float>(canvas.width()) - width_) * 0.5f),
        bottom_((static_cast<float>(canvas.height()) - height_) * 0.5f),
        half_(canvas.halfSize()) {}

  engine::Rect Bounds() const {
    return {left_ / pixelsPerUnit_ - half_.x, bottom_ / pixelsPerUnit_ - half_.y, width_ / pixelsPerUnit_,
            height_ / pixelsPerUnit_};
  }

  // The canvas turns a distance d into coverage 0.5 - d × pixels per unit.
  float Distance(engine::Vec2 p) const { return (0.5f - CoverageAt(p)) / pixelsPerUnit_; }

 private:
  float CoverageAt(engine::Vec2 p) const {
    // The canvas pixel's centre, in canvas pixels from its bottom-left corner.
    const float cx = (p.x + half_.x) * pixelsPerUnit_;
    const float cy = (p.y + half_.y) * pixelsPerUnit_;
    int sum = 0;
    for (int j = 0; j < kSamples; ++j) {
      for (int i = 0; i < kSamples; ++i) {
        const float x = cx - 0.5f + (static_cast<float>(i) + 0.5f) / kSamples;
        const float y = cy - 0.5f + (static_cast<float>(j) + 0.5f) / kSamples;
        sum += InkAt((x - left_) / scaleX_, (height_ - (y - bottom_)) / scaleY_);
      }
    }
    return static_cast<float>(sum) / (255.0f * kSamples * kSamples);
  }

  int InkAt(float x, float yFromTop) const {
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(yFromTop));
    if (ix < 0 || iy < 0 || ix >= ink_.width || iy >= ink_.height) return 0;
    return ink_.alpha[static_cast<std::size_t>(iy) * static_cast<std::size_t>(ink_.width) +
                      static_cast<std::size_t>(ix)];
  }

  const FontDigitPainter::Ink& ink_;
  float pixelsPerUnit_;
  float scaleX_, scaleY_;                 // canvas pixels per raster pixel
  float width_, height_, left_, bottom_;  // the ink's box on the canvas, in canvas pixels
  engine::Vec2 half_;
};

}  // namespace

std::unique_ptr<FontDigitPainter> FontDigitPainter::Load(const std::string& fontPath) {
  TTF_Font* font = TTF_OpenFont(fontPath.c_str(), kRasterPixels);
  if (font == nullptr) return nullptr;
  std::unique_ptr<FontDigitPainter> painter(new FontDigitPainter());
  bool complete = true;
  for (std::size_t i = 0; i < digit_glyphs::kGlyphs.size(); ++i) {
    const char glyph = digit_glyphs::kGlyphs[i];
    painter->inks_[i] = RasteriseGlyph(font, glyph);
    complete = complete && (painter->inks_[i].width > 0 || IsOptional(glyph));
    if (glyph >= '0' && glyph <= '9') {
      painter->tallestDigit_ = std::max(painter->tallestDigit_, painter->inks_[i].height);
      painter->widestDigit_ = std::max(painter->widestDigit_, painter->inks_[i].width);
    }
  }
  TTF_CloseFont(font);
  if (!complete) return nullptr;
  return painter;
}

const FontDigitPainter::Ink* FontDigitPainter::InkOf(char glyph) const {
  const std::size_t index = digit_glyphs::kGlyphs.find(glyph);
  return index == std::string_view::npos ? nullptr : &inks_[index];
}

void FontDigitPainter::Paint(char glyph, PixelCanvas& canvas) const {
  const Ink* ink = InkOf(glyph);
  if (ink == nullptr || tallestDigit_ == 0) return;
  if (ink->width == 0) {
    StrokeDigitPainter().Paint(glyph, canvas);
    return;
  }
  const float roomX = static_cast<float>(canvas.width()) - 2 * kSparePixels;
  const float roomY = static_cast<float>(canvas.height()) - 2 * kSparePixels;
  const auto fit = [roomX, roomY](int width, int height) {
    return std::min(roomX / static_cast<float>(width), roomY / static_cast<float>(height));
  };
  const float common = fit(widestDigit_, tallestDigit_);
  if (glyph >= 'A' && glyph <= 'Z') {
    // A letter keeps the digits' height, so "16K" reads as one word; one wider than the
    // box (the M) is narrowed to fit it.
    const float narrowed = std::min(common, roomX / static_cast<float>(ink->width));
    const float upright = std::min(common, roomY / static_cast<float>(ink->height));
    canvas.Fill(InkShape(*ink, canvas, narrowed, upright), engine::Color::White());
    return;
  }
  // The digits' common size, unless this glyph (the plus is wider than any digit) needs less.
  const float scale = std::min(common, fit(ink->width, ink->height));
  canvas.Fill(InkShape(*ink, canvas, scale, scale), engine::Color::White());
}

bool UseFontDigits(GameAssets& assets) {
  const std::optional<engine::FontFile>& font = engine::GameFont();
  if (!font || !font->wanted) return false;
  const engine::TtfSession ttf;
  if (!ttf.ok()) return false;
  const std::unique_ptr<FontDigitPainter> painter = FontDigitPainter::Load(font->path);
  if (!painter) {
    engine::Log::Error("The font " + font->path + " cannot draw the block numbers; keeping the drawn digits");
    return false;
  }
  // Painted into a library of their own, then copied over the pictures the sprites use.
  engine::SpriteLibrary fontDigits;
  SpriteFactory::BuildDigits(fontDigits, *painter);
  const auto matching = [&](char glyph) {
    const std::string name = SpriteFactory::DigitSpriteName(glyph);
    const engine::Texture* from = fontDigits.FindTexture(name);
    const engine::Texture* to = assets.sprites.FindTexture(name);
    return from != nullptr && to != nullptr && from->width() == to->width() && from->height() == to->height();
  };
  if (!std::all_of(digit_glyphs::kGlyphs.begin(), digit_glyphs::kGlyphs.end(), matching)) return false;
  for (const char glyph : digit_glyphs::kGlyphs) {
    const std::string name = SpriteFactory::DigitSpriteName(glyph);
    const std::vector<engine::Rgba8>& pixels = fontDigits.FindTexture(name)->pixels();
    std::copy(pixels.begin(), pixels.end(), assets.sprites.FindTexture(name)->MutablePixels());
  }
  return true;
}

}  // namespace app
