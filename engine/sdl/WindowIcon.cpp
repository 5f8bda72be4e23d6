/*
 * Copies a square RGBA picture into a new SDL surface, which frees itself through SDL_FreeSurface.
 */
#include "engine/sdl/WindowIcon.hpp"

#include <SDL.h>

#include <cstring>

namespace engine {

void SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SurfacePtr IconSurface(const IconPixels& icon) {
  if (icon.size <= 0 || icon.rgba.size() != static_cast<std::size_t>(icon.size) * icon.size * 4)
    return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, icon.size, icon.size, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  const std::size_t row = static_cast<std::size_t>(icon.size) * 4;
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  // SDL may pad each row, so the surface advances by its pitch while the picture's rows lie back
  // to back.
  for (int y = 0; y < icon.size; ++y)
    std::memcpy(pixels + static_cast<std::size_t>(y) * surface->pitch, icon.rgba.data() + y * row, row);
  return surface;
}

}  // namespace engine
