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

SDL_Window* CreateWindow(const WindowSettings& settings) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.place) {
    const WindowPlace& place = *settings.place;
    if (place.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow(settings.title.c_str(), place.rect.x, place.rect.y, place.rect.w, place.rect.h,
                            flags);
  }
  const SDL_Point size = FittedSize(settings);
  return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                          size.y, flags);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings) {
  SDL_Window* window = CreateWindow(settings);
  if (window == nullptr) {
    Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = CreateGameRenderer(window, &LogNoGpu);
  if (renderer == nullptr) {
    Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  auto opened = std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
  // One that opened fullscreen has the display's size now: the windowed one it was
  // given is what it returns to, and what is kept.
  if (settings.place && settings.place->fullscreen) opened->windowed_ = settings.place->rect;
  return opened;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    rendererName_ = info.name != nullptr ? info.name : "unknown";
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  }
  windowed_ = FramePlace();
}

// A window manager puts a new window's frame where the window asks to be (the frame's
// outer corner, as X11's conventions have it), while SDL tells where the window's own
// area is: kept as SDL tells it, the window would open a title bar lower at every start.
ScreenRect SdlWindow::FramePlace() const {
  ScreenRect place;
  SDL_GetWindowPosition(window_, &place.x, &place.y);
  SDL_GetWindowSize(window_, &place.w, &place.h);
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
    place.x -= left;
    place.y -= top;
  }
  return place;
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

std::vector<DisplaySpace> SdlWindow::Displays() {
  std::vector<DisplaySpace> displays;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(i, &usable) != 0 || usable.w <= 0 || usable.h <= 0) continue;
    DisplaySpace display;
    display.usable = {usable.x, usable.y, usable.w, usable.h};
    float vertical = 0;
    if (SDL_GetDisplayDPI(i, nullptr, nullptr, &vertical) == 0) display.dpi = vertical;
    displays.push_back(display);
  }
  return displays;
}

bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::ToggleFullscreen() {
  const bool on = !fullscreen();
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning(std::string("Cannot ") + (on ? "enter" : "leave") + " fullscreen: " + SDL_GetError());
}

WindowPlace SdlWindow::Place() const { return {windowed_, fullscreen()}; }

void SdlWindow::NoteMovedOrResized() {
  // Fullscreen's size and place are the display's; a maximised window's are the
  // display's too, and restoring it gives back the size worth keeping.
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) !=
      0)
    return;
  windowed_ = FramePlace();
}

bool SdlWindow::SetIcon(const IconPixels& icon) {
  const SurfacePtr surface = IconSurface(icon);
  if (!surface) {
    Log::Warning(std::string("Cannot make the window's icon: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowIcon(window_, surface.get());  // SDL copies the pixels
  return true;
}

}  // namespace engine
