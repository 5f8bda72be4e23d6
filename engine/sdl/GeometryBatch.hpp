#pragma once
// Collects what a frame draws, in order, and hands it to SDL in as few calls as it can:
// triangles that share a texture go to SDL_RenderGeometry together, solid rectangles of
// one colour to SDL_RenderFillRectsF together. Anything of another kind, texture or
// colour sends what was collected first, so the draw order holds. Points are given in
// game pixels (origin bottom-left, y up) and turned into the viewport's top-down pixels
// here. The buffers keep their capacity from frame to frame.

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/ImageFill.hpp"

namespace engine {

// Where a renderer puts the corners of the triangles it is given.
enum class CornerPlacement {
  WholePixels,  // cut towards zero to a whole pixel: SDL's software renderer
  AsGiven,      // where they are, to a fraction of a pixel: the GPU renderers
};

class GeometryBatch {
 public:
  GeometryBatch();

  // Starts a frame drawn into a viewport `viewportHeight` pixels tall by a renderer
  // that places corners as `placement` says and draws unscaled (no logical size or
  // render scale).
  void Begin(SDL_Renderer* renderer, int viewportHeight, CornerPlacement placement);
  // corners and uvs: bottom-left, bottom-right, top-right, top-left. A null texture
  // draws the plain colour.
  void AddQuad(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color);
  // A triangle fan; vertex 0 is the hub.
  void AddFan(SDL_Texture* texture, const FillFan& fan, Color color);
  // A shape of one colour, its four corners in order round it, blended over what is
  // there. When the corners, placed as the renderer places a triangle's, run round a
  // rectangle with its sides along the axes, it is queued as that rectangle, filled:
  // the pixels its two triangles would cover, in the colour they would give. False,
  // and nothing queued, for any other shape (a turned one, say).
  bool AddSolidRect(std::span<const Vec2, 4> corners, SDL_Color color);
  // Draws what is waiting.
  void Flush();

  // Rectangles filled since Begin.
  int rectsFilled() const { return rectsFilled_; }

 private:
  void UseTexture(SDL_Texture* texture);
  int AddVertex(Vec2 game, Vec2 uv, SDL_Color color);
  SDL_FPoint Placed(Vec2 game) const;
  void FlushTriangles();
  void FlushRects();

  SDL_Renderer* renderer_ = nullptr;
  float viewportHeight_ = 0;
  CornerPlacement placement_ = CornerPlacement::AsGiven;
  // At most one of the two kinds waits at a time: triangles of one texture...
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  // ...or rectangles of one colour.
  SDL_Color rectColor_{};
  std::vector<SDL_FRect> rects_;
  int rectsFilled_ = 0;
};

SDL_Color ToSdlColor(Color color);

}  // namespace engine
