#pragma once
// The game's window and its renderer. The window opens portrait, resizable and at the
// display's full density (sizes below are window coordinates; drawing works in output
// pixels, which a high-density display has more of). The renderer is the display's
// GPU one with vsync when there is one, SDL's software renderer otherwise; the software
// one (also when asked for with SDL_RENDER_DRIVER=software) is told to present its
// picture itself rather than through a GL context.
// SDL's video must be started before Open and stopped after the window goes.

#include <memory>
#include <string>

#include "engine/sdl/SdlInput.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct WindowSettings {
  std::string title = "Twofold";
  int width = 540;  // shrunk, keeping the shape, to fit a smaller display
  int height = 960;
};

class SdlWindow {
 public:
  // Null (logged) when there is no window or no renderer to be had.
  static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  const std::string& rendererName() const { return rendererName_; }
  bool vsync() const { return vsync_; }
  // The display's refresh rate, 0 when unknown.
  int refreshHz() const;
  // Dots per inch of the output, 0 when unknown.
  float dpi() const;
  // Window and output sizes now, and the game area inside the output.
  OutputGeometry Geometry() const;

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::string rendererName_;
  bool vsync_ = false;
};

}  // namespace engine
