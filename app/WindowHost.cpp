#include "app/WindowHost.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/FontLookupAhead.hpp"
#include "app/StartupTrace.hpp"
#include "app/WindowGame.hpp"
#include "engine/core/Application.hpp"
#include "engine/sdl/DesktopUrlOpener.hpp"
#include "engine/sdl/QuitSignals.hpp"
#include "engine/sdl/SdlAudioOutput.hpp"
#include "engine/sdl/VideoStart.hpp"
#include "engine/sdl/WindowMemory.hpp"

namespace app {

namespace {

// The window manager and the desktop entry (StartupWMClass) know the game as "twofold":
// X11's WM_CLASS and Wayland's app id, which SDL reads from the environment when it
// starts its video. A player's own setting of them stays.
void NameTheWindowsClass() {
  constexpr const char* kWindowClass = "twofold";
  setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Twofold");  // what sound and screensaver lists show
}

void SetHints() {
  // The device back button reaches the game as a key instead of closing the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // SIGINT and SIGTERM are ours (QuitSignals), so they quit and save like a closed window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

// Frames as fast as the display shows them, sleeping out what it does not hold back.
int RunLoop(WindowGame& game, StartupTrace& trace) {
  game.Boot();
  while (true) {
    const WindowGame::Frame frame = game.RunOnce();
    if (frame == WindowGame::Frame::Over) {
      trace.QuitAsked();
      break;
    }
    if (frame == WindowGame::Frame::Away) {
      SDL_WaitEventTimeout(nullptr, 100);  // nothing to draw until the window is back
      continue;
    }
    game.clock().EndFrame(game.presented());
  }
  return game.Finish();
}

// Where the player left the window, when that still fits the displays; --fullscreen wins.
engine::WindowSettings DesktopWindowSettings(const WindowOptions& options) {
  engine::WindowSettings settings;
  const engine::WindowMemory memory(options.dataDir);
  engine::WindowPlace place = engine::ChooseWindowPlace(memory.Read(), engine::SdlWindow::Displays());
  if (options.fullscreen) place.fullscreen = true;
  settings.place = place;
  return settings;
}

int RunGame(const WindowOptions& options, engine::SdlWindow& window, StartupTrace& trace) {
  int status = 0;
  {
    WindowGame game(options, window);
    status = RunLoop(game, trace);
  }
  trace.ExitPhase("pictures and sounds freed");
  return status;
}

}  // namespace

int RunWindow(const WindowOptions& options) {
  StartupTrace& trace = options.trace != nullptr ? *options.trace : StartupTrace::Off();
  FontLookupAhead fontLibrary;
  if (options.desktop) NameTheWindowsClass();
  SetHints();
  const engine::VideoStart video = engine::StartVideo();
  trace.Phase("video");
  if (!video.started) {
    std::fprintf(stderr,
                 "twofold: no display to open a window on (%s); run with --headless to play without a "
                 "window\n",
                 video.noDisplay.c_str());
    return kExitNoDisplay;
  }
  const engine::QuitSignals signals;
  engine::Application::SetUrlOpener(&engine::OpenUrlWithXdgOpen, nullptr);
  int status = kExitNoWindow;
  const engine::WindowSettings settings =
      options.desktop ? DesktopWindowSettings(options) : engine::WindowSettings{};
  if (std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open(settings)) {
    trace.Phase("window and renderer");
    fontLibrary.Wait();
    trace.Phase("font library");
    status = RunGame(options, *window, trace);
    window.reset();
    trace.ExitPhase("window closed");
  }
  engine::QuitSdlButAudio();  // the audio device closes with the process, without SDL's waits
  trace.ExitPhase("video stopped");
  return status;
}

}  // namespace app
