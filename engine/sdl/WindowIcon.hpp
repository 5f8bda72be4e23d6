#pragma once
// The window's icon: the app's painted picture handed to SDL, which gives it to the
// window manager (on X11 the window's _NET_WM_ICON). The picture is straight-alpha
// RGBA, rows top first, as the painters make it.

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Surface;

namespace engine {

struct IconPixels {
  int size = 0;                    // square, pixels
  std::vector<std::uint8_t> rgba;  // size × size × 4: red, green, blue, alpha
};

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A surface holding the picture in SDL's RGBA32 byte order; null when the pixels do not
// match the size.
SurfacePtr IconSurface(const IconPixels& icon);

}  // namespace engine
