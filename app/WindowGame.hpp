#pragma once
// One game running in an SDL window, a frame at a time: the desktop's own loop
// (RunWindow) asks for frames as fast as the display shows them, a browser page asks
// for one each time it is about to paint.
//
// A frame: events are read; the frame's time is measured and clamped (at most 1/20 s);
// the hook runs; the world runs its frame; the store ticks; the frame is drawn and
// presented, unless its picture is the one the window already shows (nothing moved, no
// expose or resize since). The sound device is opened and the screens' pictures and
// sounds are made at the start of the second frame, once the first, the boot screen that
// uses none of them, is shown; a sound started before then is not heard. Minimising or
// hiding the window, or the system sending the app to the background, pauses the game
// and saves the store; coming back resumes it.
//
// A desktop window also: toggles fullscreen on F11 and Alt+Enter (keys the game never
// sees); tells the game when it loses the focus, which pauses play without storing
// anything; keeps its size and place (WindowMemory); and shows the app's icon once the
// pictures are painted.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/StartupTrace.hpp"
#include "app/WindowHost.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/sdl/BackgroundWatch.hpp"
#include "engine/sdl/FrameClock.hpp"
#include "engine/sdl/RepaintCheck.hpp"
#include "engine/sdl/SdlAudioOutput.hpp"
#include "engine/sdl/SdlInput.hpp"
#include "engine/sdl/SdlRenderer.hpp"
#include "engine/sdl/SdlWindow.hpp"
#include "engine/sdl/WindowMemory.hpp"
#include "scenes/GameAssets.hpp"

union SDL_Event;

namespace app {

// The names a start-up frame's phases are traced under.
struct StartFrame {
  const char* step;
  const char* drawing;
  const char* presenting;
  const char* point;  // reached once it is presented
};

class WindowGame {
 public:
  enum class Frame {
    Ran,   // a frame ran (and was presented if its picture changed)
    Away,  // the game is in the background: nothing ran
    Over,  // closed, quit or stopped by the hook: call Finish()
  };

  WindowGame(const WindowOptions& options, engine::SdlWindow& window);

  // Loads the first screen.
  void Boot();
  Frame RunOnce();
  // Whether the last frame that ran presented a picture.
  bool presented() const { return presented_; }
  engine::FrameClock& clock() { return clock_; }
  // Quits the normal way (the game hears it, the store is saved); the run's status.
  int Finish();

  // For a host that hears more than SDL tells it (a browser page).
  void SetBackground(bool background);
  engine::SdlInput& input() { return input_; }
  engine::HeadlessHost& host() { return host_; }
  // A host-defined event read among SDL's, in order, with the frame lock held.
  using ExtraEvent = void (*)(WindowGame& game, const SDL_Event& event);
  void SetExtraEvents(ExtraEvent handler) { extraEvents_ = handler; }

 private:
  bool ShouldQuit() const;
  void ReadEvents();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleDesktopWindowEvent(const SDL_WindowEvent& event);
  bool TakeFullscreenKey(const SDL_Event& event);
  void SetIcon();
  std::optional<int> RunFrame(double step);
  bool Present();
  void MakeAssets();
  const StartFrame* StartFrameNow();
  void EndStartFrame();

  const WindowOptions& options_;
  engine::SdlWindow& window_;
  StartupTrace& trace_;
  bool fontDigits_ = false;
  bool firstFrameRan_ = false;
  bool assetsMade_ = false;
  bool startOver_ = false;                  // a frame of the battle was presented (or none will be)
  const StartFrame* startFrame_ = nullptr;  // the frame being run, when the trace looks closer
  // Outlives the host: screens point into it. Empty until the first frame has run.
  std::unique_ptr<GameAssets> assets_;
  // Outlives the host, which may play while it closes. Opened after the first frame:
  // finding the sound device can take a tenth of a second, and the boot screen is silent.
  StartupExitPhaseEnd soundFreed_{trace_, "sound output freed"};
  std::optional<engine::SdlAudioOutput> audio_;
  StartupExitPhaseEnd worldClosed_{trace_, "world and renderer closed"};
  engine::HeadlessHost host_;
  StartupPhaseEnd hostMade_{trace_, "world and store"};
  std::string fontPath_;
  StartupPhaseEnd fontFound_{trace_, "font lookup"};
  engine::SdlRenderer renderer_;
  StartupPhaseEnd rendererMade_{trace_, "text renderer"};
  engine::SdlInput input_;
  engine::FrameClock clock_;
  engine::OutputGeometry geometry_;  // of the frame being run
  engine::RepaintCheck repaint_;
  std::mutex frameLock_;
  engine::BackgroundWatch watch_;
  engine::WindowMemory windowMemory_;
  std::atomic<bool> background_{false};
  bool closed_ = false;
  bool presented_ = false;
  StartupTrace::Clock::duration presenting_{};  // of the last frame presented
  int status_ = 0;
  int framesRun_ = 0;
  ExtraEvent extraEvents_ = nullptr;
};

}  // namespace app
