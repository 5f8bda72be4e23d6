/*
 * Open creates the window and then a renderer for it, and hands both to an SdlWindow, which
 * destroys them at its end. When either step fails, it logs SDL's error and returns null with no
 * window left behind. The renderer's name and vsync are read once in the constructor, while sizes,
 * refresh rate and dpi are asked of SDL on each call, so they follow a window that is resized or
 * moved to another display.
 */
#include "engine/sdl/SdlWindow.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/sdl/RendererChoice.hpp"

namespace engine {

namespace {

// The settings' size, shrunk to nine tenths of the display's usable height if taller.
SDL_Point FittedSize(const WindowSettings& settings) {
  SDL_Rect usable{};
  // Without usable bounds for the first display, the size stays as asked.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {settings.width, settings.height};
  const int tallest = usable.h * 9 / 10;
  if (settings.height <= tallest) return {settings.width, settings.height};
  // Multiplying before dividing keeps the shape in whole numbers: with 1000 usable pixels the
  // limit is 900, and 540 x 960 becomes 506 x 900. The floor of 1 keeps a very narrow window from
  // ending up with no width.
  return {std::max(1, settings.width * tallest / settings.height), tallest};
}

// SDL_GetError gives the latest error, so this has to run before another SDL call replaces it.
void LogNoGpu() { Log::Info(std::string("No GPU renderer (") + SDL_GetError() + "); drawing in software"); }

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings) {
  const SDL_Point size = FittedSize(settings);
  SDL_Window* window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = CreateGameRenderer(window, &LogNoGpu);
  if (renderer == nullptr) {
    // The error is read before the window is destroyed, as that call could change it.
    Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
  SDL_RendererInfo info{};
  // If the query fails, the name stays empty and vsync counts as off.
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    rendererName_ = info.name != nullptr ? info.name : "unknown";
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
}

SdlWindow::~SdlWindow() {
  // The renderer draws into the window, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

int SdlWindow::refreshHz() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

float SdlWindow::dpi() const {
  float diagonal = 0;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
  // SDL reports the display's own density; the output may have more pixels per point.
  const OutputGeometry geometry = Geometry();
  // A display of 110 dots per inch with 1080 output pixels over 540 window coordinates gives 110 *
  // 2 = 220.
  const float density = geometry.windowWidth > 0 ? static_cast<float>(geometry.outputWidth) /
                                                       static_cast<float>(geometry.windowWidth)
                                                 : 1.0f;
  return diagonal * density;
}

OutputGeometry SdlWindow::Geometry() const {
  OutputGeometry geometry;
  SDL_GetWindowSize(window_, &geometry.windowWidth, &geometry.windowHeight);
  // When the renderer cannot tell its size, one output pixel per window coordinate is assumed. The
  // game area is fitted last because it depends on the output size settled here.
  if (SDL_GetRendererOutputSize(renderer_, &geometry.outputWidth, &geometry.outputHeight) != 0) {
    geometry.outputWidth = geometry.windowWidth;
    geometry.outputHeight = geometry.windowHeight;
  }
  geometry.area = GameArea::Fit(geometry.outputWidth, geometry.outputHeight);
  return geometry;
}

}  // namespace engine
