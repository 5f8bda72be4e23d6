#include "engine/sdl/GeometryBatch.hpp"

#include <cmath>

namespace engine {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * 255.0f)); }

}  // namespace

SDL_Color ToSdlColor(Color color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

GeometryBatch::GeometryBatch() {
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

void GeometryBatch::Begin(SDL_Renderer* renderer, int viewportHeight) {
  renderer_ = renderer;
  viewportHeight_ = static_cast<float>(viewportHeight);
  texture_ = nullptr;
  vertices_.clear();
  indices_.clear();
}

void GeometryBatch::UseTexture(SDL_Texture* texture) {
  if (texture != texture_) Flush();
  texture_ = texture;
}

int GeometryBatch::AddVertex(Vec2 game, Vec2 uv, SDL_Color color) {
  vertices_.push_back({{game.x, viewportHeight_ - game.y}, color, {uv.x, uv.y}});
  return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::AddQuad(SDL_Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                            Color color) {
  UseTexture(texture);
  const SDL_Color tint = ToSdlColor(color);
  const int first = AddVertex(corners[0], uvs[0], tint);
  for (int i = 1; i < 4; ++i) AddVertex(corners[i], uvs[i], tint);
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void GeometryBatch::AddFan(SDL_Texture* texture, const FillFan& fan, Color color) {
  if (fan.count < 3) return;
  UseTexture(texture);
  const SDL_Color tint = ToSdlColor(color);
  const int hub = AddVertex(fan.positions[0], fan.uvs[0], tint);
  for (int i = 1; i < fan.count; ++i) AddVertex(fan.positions[i], fan.uvs[i], tint);
  for (int i = 1; i + 1 < fan.count; ++i) {
    indices_.push_back(hub);
    indices_.push_back(hub + i);
    indices_.push_back(hub + i + 1);
  }
}

void GeometryBatch::Flush() {
  if (!indices_.empty() && renderer_ != nullptr) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
