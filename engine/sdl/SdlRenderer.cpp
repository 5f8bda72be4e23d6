#include "engine/sdl/SdlRenderer.hpp"

#include <SDL.h>

#include "engine/sdl/TextPlacement.hpp"

namespace engine {

namespace {

// Bottom-left, bottom-right, top-right, top-left of a uv rectangle (y up).
void CornersOf(Rect uv, Vec2 (&out)[4]) {
  out[0] = {uv.x, uv.y};
  out[1] = {uv.x + uv.width, uv.y};
  out[2] = {uv.x + uv.width, uv.y + uv.height};
  out[3] = {uv.x, uv.y + uv.height};
}

template <class Corners>
void CopyCorners(const Corners& from, Vec2 (&to)[4]) {
  for (int i = 0; i < 4; ++i) to[i] = from[static_cast<std::size_t>(i)];
}

CornerPlacement PlacementOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  const bool software =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  return software ? CornerPlacement::WholePixels : CornerPlacement::AsGiven;
}

// A texel under a tint, cut as SDL's software renderer cuts it when it modulates a texture.
Uint8 Modulated(Uint8 texel, Uint8 tint) { return static_cast<Uint8>(texel * tint / 255); }

// The colour a texture of one colour shows under a draw's tint.
SDL_Color Tinted(Rgba8 texel, Color color) {
  const SDL_Color tint = ToSdlColor(color);
  return {Modulated(texel.r, tint.r), Modulated(texel.g, tint.g), Modulated(texel.b, tint.b),
          Modulated(texel.a, tint.a)};
}

void Clear(SDL_Renderer* renderer, Color color) {
  const SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const std::string& fontPath, SolidShapes solids)
    : renderer_(renderer),
      fillSolids_(solids == SolidShapes::Filled),
      placement_(PlacementOf(renderer)),
      fonts_(fontPath),
      textures_(renderer),
      texts_(renderer, fonts_) {}

void SdlRenderer::Draw(const DrawList& list, const GameArea& area) {
  SDL_RenderSetViewport(renderer_, nullptr);
  Clear(renderer_, list.clearColor().value_or(Color::Black()));
  if (area.width <= 0 || area.height <= 0) return;
  const SDL_Rect viewport{area.x, area.y, area.width, area.height};
  SDL_RenderSetViewport(renderer_, &viewport);
  const SDL_Rect clip{0, 0, area.width, area.height};
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  texts_.BeginFrame();
  batch_.Begin(renderer_, area.height, placement_);
  for (const SpriteDrawItem& item : list.sprites()) DrawSprite(item);
  for (const UiDrawItem& item : list.uiItems()) {
    if (item.kind == UiDrawKind::Image) {
      DrawImage(item);
    } else {
      DrawText(item);
    }
  }
  batch_.Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
}

void SdlRenderer::DrawSprite(const SpriteDrawItem& item) {
  if (item.sprite == nullptr) return;
  const CachedTexture cached = textures_.Get(item.sprite->texture());
  if (cached.texture == nullptr) return;
  if (fillSolids_ && cached.solid &&
      batch_.AddSolidRect(item.screenCorners, Tinted(*cached.solid, item.color)))
    return;
  Vec2 corners[4];
  Vec2 uvs[4];
  CopyCorners(item.screenCorners, corners);
  CornersOf(item.sprite->uv(), uvs);
  batch_.AddQuad(cached.texture, corners, uvs, item.color);
}

void SdlRenderer::DrawImage(const UiDrawItem& item) {
  const CachedTexture cached =
      item.sprite != nullptr ? textures_.Get(item.sprite->texture()) : CachedTexture{};
  if (item.sprite != nullptr && cached.texture == nullptr) return;
  const Rect uv = item.sprite != nullptr ? item.sprite->uv() : Rect{0, 0, 1, 1};
  BuildFillFan(item.corners, uv, item.fillMethod, item.fillAmount, item.fillReversed, fan_);
  // Four points are the whole image, a bar filled part way, or a round fill at a quarter.
  const bool solid = item.sprite == nullptr || cached.solid.has_value();
  if (fillSolids_ && solid && fan_.count == 4) {
    const SDL_Color color =
        item.sprite == nullptr ? ToSdlColor(item.color) : Tinted(*cached.solid, item.color);
    if (batch_.AddSolidRect(std::span<const Vec2, 4>(fan_.positions.data(), 4), color)) return;
  }
  batch_.AddFan(cached.texture, fan_, item.color);
}

void SdlRenderer::DrawText(const UiDrawItem& item) {
  const TextTexture text = texts_.Get(item.text, item.fontSize, LineAlignOf(item.alignment));
  if (text.texture == nullptr) return;
  // Rasterised at whole pixel sizes: a text between two sizes is drawn a little scaled.
  const float scale = item.fontSize / static_cast<float>(text.pixelSize);
  const Vec2 size{static_cast<float>(text.width) * scale, static_cast<float>(text.height) * scale};
  Vec2 corners[4];
  CopyCorners(PlaceText(item, size), corners);
  // The text's surface has its top row first, so its top edge is v = 0.
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  batch_.AddQuad(text.texture, corners, uvs, item.color);
}

}  // namespace engine
