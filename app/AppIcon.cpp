#include "app/AppIcon.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/BlockCtrl.hpp"
#include "board/BlockValueText.hpp"
#include "board/NumberCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "scenes/PixelCanvas.hpp"
#include "scenes/PixelCanvasShapes.hpp"
#include "scenes/SpriteFactoryBlocks.hpp"
#include "scenes/ThemeTable.hpp"

namespace app {

namespace {

// A block in world units, laid out as the battle's block template and its number lay it
// out: the pictures are 2.3 wide (the Shadow style's face 2.2 tall), the number sits a
// little above the middle, and a glyph at scale 1 is drawn 1 × 4/3 units.
constexpr float kBlockSide = 2.3f;
constexpr float kShadowFaceHeight = 2.2f;
constexpr float kNumberLift = 0.05f;
constexpr float kGlyphDrawWidth = 1.0f;
constexpr float kGlyphDrawHeight = 4.0f / 3.0f;

// The Any icon's tile rounds its corners about as much as launchers round theirs.
constexpr float kTileCornerShare = 0.22f;

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(engine::Clamp01(value) * 255.0f + 0.5f); }

int Pixels(float length) { return static_cast<int>(std::lround(length)); }

// The icon being put together, rows bottom first like a texture, in premultiplied
// floats so that tinted pictures stack as the renderer blends sprites.
class IconCanvas {
 public:
  explicit IconCanvas(int size)
      : size_(size), pixels_(static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) {}

  int size() const { return size_; }

  // `texture` with its bottom-left pixel at (left, bottom), each pixel multiplied by
  // `tint` as a sprite renderer's colour multiplies its sprite.
  void Draw(const engine::Texture& texture, int left, int bottom, engine::Color tint) {
    for (int y = 0; y < texture.height(); ++y) {
      for (int x = 0; x < texture.width(); ++x) Blend(left + x, bottom + y, texture.GetPixel(x, y), tint);
    }
  }

  IconPicture Picture() const {
    IconPicture picture{size_, {}};
    picture.rowsTopFirst.reserve(pixels_.size());
    for (int y = size_ - 1; y >= 0; --y) {
      for (int x = 0; x < size_; ++x) picture.rowsTopFirst.push_back(Straight(At(x, y)));
    }
    return picture;
  }

 private:
  struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
  };

  std::size_t IndexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x);
  }
  const Premultiplied& At(int x, int y) const { return pixels_[IndexOf(x, y)]; }

  void Blend(int x, int y, engine::Rgba8 pixel, engine::Color tint) {
    if (x < 0 || y < 0 || x >= size_ || y >= size_) return;
    const float alpha = static_cast<float>(pixel.a) / 255.0f * tint.a;
    if (alpha <= 0) return;
    const float keep = 1 - alpha;
    Premultiplied& dst = pixels_[IndexOf(x, y)];
    dst.r = static_cast<float>(pixel.r) / 255.0f * tint.r * alpha + dst.r * keep;
    dst.g = static_cast<float>(pixel.g) / 255.0f * tint.g * alpha + dst.g * keep;
    dst.b = static_cast<float>(pixel.b) / 255.0f * tint.b * alpha + dst.b * keep;
    dst.a = alpha + dst.a * keep;
  }

  static engine::Rgba8 Straight(const Premultiplied& p) {
    if (p.a <= 0) return {};
    return {ToByte(p.r / p.a), ToByte(p.g / p.a), ToByte(p.b / p.a), ToByte(p.a)};
  }

  int size_;
  std::vector<Premultiplied> pixels_;
};

// Paints a picture `width` × `height` pixels at `pixelsPerUnit` and draws it centred on
// (centreX, centreY), in icon pixels.
template <class Paint>
void DrawPainted(IconCanvas& icon, int width, int height, float pixelsPerUnit, float centreX, float centreY,
                 engine::Color tint, Paint&& paint) {
  PixelCanvas canvas(width, height, pixelsPerUnit);
  paint(canvas);
  engine::Texture texture("AppIconLayer", width, height);
  canvas.CopyTo(texture);
  icon.Draw(texture, Pixels(centreX - static_cast<float>(width) * 0.5f),
            Pixels(centreY - static_cast<float>(height) * 0.5f), tint);
}

void DrawBackground(IconCanvas& icon, IconKind kind) {
  const int size = icon.size();
  const float side = static_cast<float>(size);
  DrawPainted(icon, size, size, side, side * 0.5f, side * 0.5f, engine::Color::FromRgb(kPageColour),
              [kind](PixelCanvas& canvas) {
                const engine::Vec2 half = canvas.halfSize();
                // The tile's straight sides run along the border, whole pixels to the last;
                // only its corners fade out.
                if (kind == IconKind::Any) {
                  canvas.Fill(RoundedBox{{0, 0}, half, kTileCornerShare}, engine::Color::White());
                } else {
                  canvas.Fill(RoundedBox{{0, 0}, {half.x + 1, half.y + 1}, 0}, engine::Color::White());
                }
              });
}

// The block's pixels across: a whole number with the icon's parity, so it sits exactly
// in the middle.
int BlockPixels(int size, IconKind kind) {
  const int margin = Pixels(static_cast<float>(size) * (1 - IconBlockShare(kind)) * 0.5f);
  return size - 2 * margin;
}

void DrawBlock(IconCanvas& icon, IconKind kind, const Theme& theme, const DigitGlyphPainter& digits) {
  const int side = BlockPixels(icon.size(), kind);
  const float pixelsPerUnit = static_cast<float>(side) / kBlockSide;
  const float centre = static_cast<float>(icon.size()) * 0.5f;
  const BlockColor& colours = theme.blockColors[static_cast<std::size_t>(
      BlockCtrl::ColorIndexOf(kIconValue, static_cast<int>(theme.blockColors.size())))];

  DrawPainted(icon, side, side, pixelsPerUnit, centre, centre, colours.blockColorBelow,
              block_pictures::PaintBottom);
  if (theme.blockStyle == BlockStyle::Shadow) {
    DrawPainted(icon, side, Pixels(kShadowFaceHeight * pixelsPerUnit), pixelsPerUnit, centre,
                centre + ThemeCtrl::ShadowFaceLocalY * pixelsPerUnit, colours.blockColorAbove,
                block_pictures::PaintTopShadow);
  } else {
    DrawPainted(icon, side, side, pixelsPerUnit, centre, centre, colours.blockColorAbove,
                block_pictures::PaintTopOutline);
  }

  const std::string text = BlockValueText(kIconValue);
  const float scale = NumberCtrl::GlyphScaleFor(text.size());
  const int glyphWidth = Pixels(scale * kGlyphDrawWidth * pixelsPerUnit);
  const int glyphHeight = Pixels(scale * kGlyphDrawHeight * pixelsPerUnit);
  const float count = static_cast<float>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const float x = scale * (static_cast<float>(i) + 0.5f - count / 2.0f);
    // The digit sprites are one unit tall; their painters fill the canvas whatever its resolution.
    DrawPainted(icon, glyphWidth, glyphHeight, static_cast<float>(glyphHeight), centre + x * pixelsPerUnit,
                centre + kNumberLift * pixelsPerUnit, theme.numberColor,
                [&](PixelCanvas& canvas) { digits.Paint(text[i], canvas); });
  }
}

}  // namespace

float IconBlockShare(IconKind kind) {
  switch (kind) {
    // The block's rounded corners reach 0.646 of its width from its middle: at 0.6 of the
    // side they stay inside the safe circle (0.4 of the side) with a pixel or two to spare.
    case IconKind::Maskable: return 0.6f;
    // Large on its tile, so that it still reads as a numbered block in a browser tab.
    case IconKind::Any: return 0.7f;
    case IconKind::TouchIcon: break;
  }
  return 0.66f;
}

IconPicture PaintAppIcon(int size, IconKind kind, const DigitGlyphPainter& digits) {
  IconCanvas icon(std::max(size, 16));
  DrawBackground(icon, kind);
  DrawBlock(icon, kind, ThemeTable::Build().front(), digits);
  return icon.Picture();
}

}  // namespace app
