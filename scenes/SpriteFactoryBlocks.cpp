#include "scenes/SpriteFactoryBlocks.hpp"

#include "scenes/SpriteFactoryPaint.hpp"

namespace block_pictures {

namespace {

using sprite_paint::CanvasBox;
using sprite_paint::Grey;

constexpr float kBlockCorner = 0.34f;

// The same box, `amount` units smaller on every side, with its corner following.
RoundedBox Shrunk(RoundedBox box, float amount) {
  return {
      box.centre, {box.halfSize.x - amount, box.halfSize.y - amount}, std::max(box.radius - amount, 0.04f)};
}

}  // namespace

void PaintTopOutline(PixelCanvas& canvas) {
  const RoundedBox face = CanvasBox(canvas, kBlockCorner);
  canvas.FillShaded(face, sprite_paint::VerticalShade(canvas, 0.80f, 0.88f));
  canvas.Fill(OutlineOf(Shrunk(face, 0.15f), 0.05f), Grey(1));
}

void PaintTopShadow(PixelCanvas& canvas) {
  const RoundedBox face = CanvasBox(canvas, kBlockCorner);
  canvas.FillShaded(face, sprite_paint::VerticalShade(canvas, 0.90f, 1.0f));
  // A soft sheen along the upper edge catches the light.
  const RoundedBox sheen{{0, face.halfSize.y - 0.28f}, {face.halfSize.x - 0.22f, 0.1f}, 0.1f};
  canvas.Fill(sheen, Grey(1, 0.55f), 0.12f);
}

void PaintBottom(PixelCanvas& canvas) {
  canvas.FillShaded(CanvasBox(canvas, kBlockCorner), sprite_paint::VerticalShade(canvas, 0.86f, 1.0f));
}

void PaintTile(PixelCanvas& canvas) {
  const RoundedBox tile = CanvasBox(canvas, kBlockCorner);
  canvas.Fill(tile, Grey(1), 2 / canvas.pixelsPerUnit());
  // A gently sunken middle keeps the empty cell flat but not lifeless.
  canvas.Fill(Shrunk(tile, 0.12f), Grey(0.93f), 0.18f);
}

void PaintLandingOutline(PixelCanvas& canvas) {
  canvas.Fill(OutlineOf(Shrunk(CanvasBox(canvas, kBlockCorner), 0.1f), 0.07f), Grey(1));
}

void PaintLauncherBackdrop(PixelCanvas& canvas) { canvas.Fill(CanvasBox(canvas, 0.42f), Grey(1)); }

}  // namespace block_pictures
