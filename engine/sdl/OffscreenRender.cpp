/*
 * Draws a list through SdlRenderer into a surface in memory, then reads the pixels back for the
 * caller. The PNG call builds on the image call and passes its pixels to libpng. Failures are
 * logged where they happen, and the caller's image is left untouched until a renderer exists.
 */
#include "engine/sdl/OffscreenRender.hpp"

#include <SDL.h>
#include <png.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/sdl/FontLookup.hpp"
#include "engine/sdl/SdlRenderer.hpp"

namespace engine {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

}  // namespace

Rgba8 OffscreenImage::AtScreen(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  // Rows are stored top first, so y is flipped: in a picture 4 wide and 3 high, (1, 0) lies in row
  // 2, at index 2 * 4 + 1 = 9.
  return pixels[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
}

bool RenderDrawListToImage(const DrawList& list, int width, int height, OffscreenImage& out,
                           SolidShapes solids) {
  if (width <= 0 || height <= 0) {
    Log::Error("An offscreen picture needs a positive size");
    return false;
  }
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  // Declared after the surface so that it is destroyed first, as it draws into that surface.
  // Without a surface no renderer is tried, and SDL_GetError() still tells why the surface failed.
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(surface ? SDL_CreateSoftwareRenderer(surface.get())
                                                                  : nullptr);
  if (!renderer) {
    Log::Error(std::string("Cannot draw offscreen: ") + SDL_GetError());
    return false;
  }
  {
    // The renderer's textures go before the SDL renderer that owns them.
    SdlRenderer drawer(renderer.get(), GameFontPath(), solids);
    drawer.Draw(list, GameArea{0, 0, width, height});
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Rgba8{});
    // The pitch is in bytes, four to a pixel with no padding, so the rows fill the vector exactly.
    if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), width * 4) !=
        0) {
      Log::Error(std::string("Cannot read the offscreen picture: ") + SDL_GetError());
      return false;
    }
  }
  return true;
}

bool RenderDrawListToPng(const DrawList& list, int width, int height, const std::string& path) {
  OffscreenImage image;
  if (!RenderDrawListToImage(list, width, height, image)) return false;
  // The rows as SDL read them, eight bits a channel in R, G, B, A order: libpng's own
  // RGBA layout, written straight to the file.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  // The stride counts channels, not pixels: four for each pixel of a row. A return of zero means
  // failure, with the reason in png.message.
  if (png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), width * 4, nullptr) == 0) {
    Log::Error("Cannot write the picture " + path + ": " + png.message);
    return false;
  }
  return true;
}

}  // namespace engine
