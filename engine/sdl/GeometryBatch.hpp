#pragma once
// Collects triangles that share a texture and hands them to SDL_RenderGeometry in one
// call; a change of texture sends what was collected first, so the draw order holds.
// Points are given in game pixels (origin bottom-left, y up) and turned into the
// viewport's top-down pixels here. The buffers keep their capacity from frame to frame.

#include <SDL.h>

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/ImageFill.hpp"

namespace engine {

class GeometryBatch {
 public:
  GeometryBatch();

  // Starts a frame drawn into a viewport `viewportHeight` pixels tall.
  void Begin(SDL_Renderer* renderer, int viewportHeight);
  // corners and uvs: bottom-left, bottom-right, top-right, top-left. A null texture
  // draws the plain colour.
  void AddQuad(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color);
  // A triangle fan; vertex 0 is the hub.
  void AddFan(SDL_Texture* texture, const FillFan& fan, Color color);
  // Draws what is waiting.
  void Flush();

 private:
  void UseTexture(SDL_Texture* texture);
  int AddVertex(Vec2 game, Vec2 uv, SDL_Color color);

  SDL_Renderer* renderer_ = nullptr;
  float viewportHeight_ = 0;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

SDL_Color ToSdlColor(Color color);

}  // namespace engine
