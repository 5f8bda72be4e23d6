#pragma once
// Draws a frame's draw list with an SDL_Renderer: the clear colour over the whole
// output (so the bars beside a letterboxed game area read as background), then, inside
// the game area, the world's sprites and the UI's images and texts in list order.
// Textures and rasterised texts are cached between frames; a steady frame makes no new
// SDL objects and allocates nothing.
//
// A shape of one colour (an image with no sprite, or a sprite or image of a texture of
// one colour) whose corners make a rectangle with its sides along the axes is filled as
// that rectangle instead of being drawn as two triangles: the same pixels in the same
// colours (to a step of rounding where they blend), and in SDL's software renderer a
// fraction of the work, as it fills a rectangle row by row but rasterises and samples a
// triangle pixel by pixel. Turned shapes, round fills and pictures stay triangles.

#include <string>

#include "engine/render/DrawList.hpp"
#include "engine/sdl/FontSizes.hpp"
#include "engine/sdl/GameArea.hpp"
#include "engine/sdl/GeometryBatch.hpp"
#include "engine/sdl/TextTextureCache.hpp"
#include "engine/sdl/TextureCache.hpp"

struct SDL_Renderer;

namespace engine {

enum class SolidShapes {
  Filled,     // as rectangles wherever they make one
  Triangles,  // as triangles like every other shape: the picture to compare with
};

class SdlRenderer {
 public:
  // `fontPath` empty: texts are not drawn. The renderer must outlive this object.
  SdlRenderer(SDL_Renderer* renderer, const std::string& fontPath, SolidShapes solids = SolidShapes::Filled);
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Leaves the picture in the renderer's target; the caller presents or reads it.
  void Draw(const DrawList& list, const GameArea& area);

  const TextTextureCache& texts() const { return texts_; }
  const TextureCache& textures() const { return textures_; }
  // Shapes of the last frame drawn that were filled as rectangles.
  int rectsFilled() const { return batch_.rectsFilled(); }

 private:
  void DrawSprite(const SpriteDrawItem& item);
  void DrawImage(const UiDrawItem& item);
  void DrawText(const UiDrawItem& item);

  SDL_Renderer* renderer_;
  bool fillSolids_;
  CornerPlacement placement_;
  FontSizes fonts_;
  TextureCache textures_;
  TextTextureCache texts_;
  GeometryBatch batch_;
  FillFan fan_;
};

}  // namespace engine
