#include "engine/sdl/GeometryBatch.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * 255.0f)); }

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Far beyond any screen, and small enough that every float up to it has its whole part.
constexpr float kFarthestPixel = 1 << 24;

bool OnAnyScreen(SDL_FPoint p) { return std::fabs(p.x) < kFarthestPixel && std::fabs(p.y) < kFarthestPixel; }

// Either way round: along the bottom first or up the side first.
bool RunsRoundARectangle(const SDL_FPoint (&p)[4]) {
  const bool bottomFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
  const bool sideFirst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
  return bottomFirst || sideFirst;
}

}  // namespace

SDL_Color ToSdlColor(Color color) {
  return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

GeometryBatch::GeometryBatch() {
  vertices_.reserve(4096);
  indices_.reserve(6144);
  rects_.reserve(256);
}

void GeometryBatch::Begin(SDL_Renderer* renderer, int viewportHeight, CornerPlacement placement) {
  renderer_ = renderer;
  viewportHeight_ = static_cast<float>(viewportHeight);
  placement_ = placement;
  texture_ = nullptr;
  vertices_.clear();
  indices_.clear();
  rects_.clear();
  rectsFilled_ = 0;
}

void GeometryBatch::UseTexture(SDL_Texture* texture) {
  if (texture != texture_ || !rects_.empty()) Flush();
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

// The very sum AddVertex hands SDL, then cut as the renderer will cut it.
SDL_FPoint GeometryBatch::Placed(Vec2 game) const {
  const SDL_FPoint exact{game.x, viewportHeight_ - game.y};
  if (placement_ == CornerPlacement::AsGiven) return exact;
  return {std::trunc(exact.x), std::trunc(exact.y)};
}

bool GeometryBatch::AddSolidRect(std::span<const Vec2, 4> corners, SDL_Color color) {
  SDL_FPoint placed[4];
  for (std::size_t i = 0; i < 4; ++i) {
    placed[i] = Placed(corners[i]);
    if (!OnAnyScreen(placed[i])) return false;
  }
  if (!RunsRoundARectangle(placed)) return false;
  const SDL_FRect rect{std::min(placed[0].x, placed[2].x), std::min(placed[0].y, placed[2].y),
                       std::fabs(placed[2].x - placed[0].x), std::fabs(placed[2].y - placed[0].y)};
  // Triangles with no area, or of a colour with no alpha, leave every pixel as it was.
  if (rect.w == 0 || rect.h == 0 || color.a == 0) return true;
  if (!indices_.empty() || (!rects_.empty() && !SameColor(color, rectColor_))) Flush();
  rectColor_ = color;
  rects_.push_back(rect);
  return true;
}

void GeometryBatch::Flush() {
  FlushTriangles();
  FlushRects();
}

void GeometryBatch::FlushTriangles() {
  if (!indices_.empty() && renderer_ != nullptr) {
    // Triangles of a plain colour blend by the renderer's mode, which filling may have changed.
    if (texture_ == nullptr) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void GeometryBatch::FlushRects() {
  if (!rects_.empty() && renderer_ != nullptr) {
    // An opaque colour blended gives the colour itself: copying it is the same and faster.
    SDL_SetRenderDrawBlendMode(renderer_, rectColor_.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, rectColor_.r, rectColor_.g, rectColor_.b, rectColor_.a);
    SDL_RenderFillRectsF(renderer_, rects_.data(), static_cast<int>(rects_.size()));
    rectsFilled_ += static_cast<int>(rects_.size());
  }
  rects_.clear();
}

}  // namespace engine
