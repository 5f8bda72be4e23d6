/*
 * Paints the theme shop's slot pictures and the dialog's box. A theme picture is layered from back
 * to front: background, cells and blocks, side frame, then the waiting block, all coloured from
 * the Theme passed in. One block painter serves both the board and the launcher, so a style change
 * shows in both. Slot pictures share one corner radius, which lets frames and backing line up with
 * the scenes, and the layout is in fixed world units that suit the 1.6 unit square.
 */
#include "scenes/SpriteFactoryShop.hpp"

#include <array>

#include "scenes/SpriteFactoryPaint.hpp"

namespace shop_pictures {

namespace {

using engine::Color;
using engine::Vec2;
using sprite_paint::CanvasBox;
using sprite_paint::Grey;

constexpr float kCorner = 0.16f;
// The little board: four columns of cells under the top edge, the frame to either side.
constexpr int kColumns = 4;
constexpr int kRows = 4;
constexpr float kCellPitch = 0.3f;
// Half of a cell's side; with a pitch of 0.3 this leaves 0.05 between neighbours.
constexpr float kCellHalf = 0.125f;
constexpr float kBoardTop = 0.62f;

// Columns are centred on x = 0 and rows run downwards: row 0, column 0 lies at (-0.45, 0.47), row
// 3 at y = -0.43.
Vec2 CellCentre(int row, int col) {
  return {(static_cast<float>(col) - (kColumns - 1) * 0.5f) * kCellPitch,
          kBoardTop - (static_cast<float>(row) + 0.5f) * kCellPitch};
}

// The colour entry shown in each cell; -1 leaves the cell empty. The blocks hang from
// the top as they do on the board.
constexpr std::array<std::array<int, kColumns>, kRows> kBlocks{{
    {4, 2, 6, 1},
    {0, -1, 3, 0},
    {-1, -1, 1, -1},
    {-1, -1, -1, -1},
}};

Color Scaled(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

void PaintBlock(const Theme& theme, int entry, Vec2 centre, PixelCanvas& canvas) {
  // The entry must be a valid index: -1 would turn into a huge one, so PaintBoard filters out
  // empty cells first. The table goes up to 6, so a theme needs at least seven block colours.
  const BlockColor& colors = theme.blockColors[static_cast<std::size_t>(entry)];
  const RoundedBox face{centre, {kCellHalf, kCellHalf}, 0.045f};
  if (theme.blockStyle == BlockStyle::Shadow) {
    // The lower colour is painted first; the upper box, 0.04 higher, leaves just a strip of it
    // visible.
    canvas.Fill(RoundedBox{{centre.x, centre.y - 0.03f}, face.halfSize, face.radius}, colors.blockColorBelow);
    canvas.Fill(RoundedBox{{centre.x, centre.y + 0.01f}, face.halfSize, face.radius}, colors.blockColorAbove);
  } else {
    // The darkened face lets the outline, in the full colour, stand out as an inner ring.
    canvas.Fill(face, Scaled(colors.blockColorAbove, 0.84f));
    canvas.Fill(OutlineOf(RoundedBox{centre, {kCellHalf - 0.03f, kCellHalf - 0.03f}, 0.03f}, 0.011f),
                colors.blockColorAbove);
  }
  // One to three marks in the digit colour stand for the block's number.
  const int marks = entry % 3 + 1;
  for (int i = 0; i < marks; ++i) {
    // Centres the row of marks: entry 6 gives one at 0, entry 4 two at ±0.035, entry 2 three at
    // -0.07, 0 and 0.07.
    const float x = (static_cast<float>(i) - static_cast<float>(marks - 1) * 0.5f) * 0.07f;
    canvas.Fill(Disc{{centre.x + x, centre.y}, 0.026f}, theme.numberColor);
  }
}

void PaintBoard(const Theme& theme, PixelCanvas& canvas) {
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const Vec2 centre = CellCentre(row, col);
      const int entry = kBlocks[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      if (entry < 0) {
        canvas.Fill(RoundedBox{centre, {kCellHalf, kCellHalf}, 0.045f}, theme.placeholderColor);
      } else {
        PaintBlock(theme, entry, centre, canvas);
      }
    }
  }
  // Gives 0.64, while the outer cells end at 0.575, so the bars stand just clear of them.
  const float frameX = kColumns * kCellPitch * 0.5f + 0.04f;
  for (const float x : {-frameX, frameX}) {
    canvas.Fill(RoundedBox{{x, -0.02f}, {0.018f, 0.66f}, 0.018f}, theme.borderColor);
  }
}

// The next block waiting in the launcher under the board.
void PaintLauncher(const Theme& theme, PixelCanvas& canvas) { PaintBlock(theme, 1, {0, -0.62f}, canvas); }

// The line down the middle of a frame's stroke. Pulling it in by half the stroke puts the outer
// edge back on the CanvasBox, and the smaller radius keeps the outer corner at kCorner: 0.11 +
// 0.05 = 0.16. The half width must stay below kCorner.
RoundedBox FrameBand(const PixelCanvas& canvas, float halfWidth) {
  const RoundedBox outer = CanvasBox(canvas, kCorner);
  return {outer.centre, {outer.halfSize.x - halfWidth, outer.halfSize.y - halfWidth}, kCorner - halfWidth};
}

}  // namespace

// The number is the enum's value, so reordering ThemeId renames the pictures.
std::string ThemePictureName(ThemeId id) { return "ShopTheme" + std::to_string(static_cast<int>(id)); }

void PaintTheme(const Theme& theme, PixelCanvas& canvas) {
  canvas.Fill(CanvasBox(canvas, kCorner), theme.bgColor);
  PaintBoard(theme, canvas);
  PaintLauncher(theme, canvas);
}

void PaintMystery(PixelCanvas& canvas) {
  canvas.FillShaded(CanvasBox(canvas, kCorner), [&canvas](Vec2 p) {
    const float up = (p.y + canvas.halfSize().y) / (2 * canvas.halfSize().y);
    return engine::Lerp(Color{0.16f, 0.18f, 0.34f, 1}, Color{0.27f, 0.3f, 0.52f, 1}, up);
  });
  // The arc runs clockwise from 165 to -90 degrees and ends at (0, 0.13), exactly where the stem
  // begins.
  Strokes mark(0.15f);
  // High in the picture, clear of the price tag over its lower edge.
  mark.Arc({0, 0.33f}, 0.2f, 165, -255).Line({0, 0.13f}, {0, 0.03f});
  canvas.Fill(mark, Grey(1));
  canvas.Fill(Disc{{0, -0.18f}, 0.08f}, Grey(1));
}

void PaintFrameSelected(PixelCanvas& canvas) {
  const float halfWidth = 0.05f;
  canvas.Fill(OutlineOf(FrameBand(canvas, halfWidth), halfWidth), Color{1.0f, 0.8f, 0.25f, 1});
}

void PaintFrameUnselected(PixelCanvas& canvas) {
  const float halfWidth = 0.012f;
  canvas.Fill(OutlineOf(FrameBand(canvas, halfWidth), halfWidth), Grey(0.62f, 0.75f));
}

void PaintSlotBack(PixelCanvas& canvas) { canvas.Fill(CanvasBox(canvas, kCorner), Grey(1)); }

void PaintBox(PixelCanvas& canvas) {
  canvas.FillShaded(CanvasBox(canvas, 0.14f), sprite_paint::VerticalShade(canvas, 0.95f, 1.0f));
}

}  // namespace shop_pictures
