#pragma once
// The game's window and its renderer. The window opens portrait, resizable and at the
// display's full density (sizes below are window coordinates; drawing works in output
// pixels, which a high-density display has more of). The renderer is the display's
// GPU one with vsync when there is one, SDL's software renderer otherwise; the software
// one (also when asked for with SDL_RENDER_DRIVER=software) is told to present its
// picture itself rather than through a GL context.
// SDL's video must be started before Open and stopped after the window goes.
//
// On the desktop the window may open at a remembered place (WindowPlace.hpp), fullscreen
// or not; fullscreen is the desktop's kind, the display's own mode kept, so turning it
// on and off is quick and changes nothing else on the screen.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/SdlInput.hpp"
#include "engine/sdl/WindowIcon.hpp"
#include "engine/sdl/WindowPlace.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct WindowSettings {
  std::string title = "Twofold";
  int width = 540;  // shrunk, keeping the shape, to fit a smaller display
  int height = 960;
  // Where it opens instead of centred at the size above; the host has checked it
  // against the displays.
  std::optional<WindowPlace> place;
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

  // The connected displays' usable areas, the first display first. Video must be started.
  static std::vector<DisplaySpace> Displays();

  bool fullscreen() const;
  void ToggleFullscreen();
  // The windowed size and place (kept while fullscreen) and whether it is fullscreen.
  WindowPlace Place() const;
  // The window moved or was resized: a windowed size and place worth keeping.
  void NoteMovedOrResized();
  // False (logged) when SDL could not take the picture.
  bool SetIcon(const IconPixels& icon);

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
  ScreenRect FramePlace() const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::string rendererName_;
  bool vsync_ = false;
  ScreenRect windowed_;
};

}  // namespace engine
