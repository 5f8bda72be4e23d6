#include "app/WindowGame.hpp"

#include <SDL.h>

#include <string>

#include "app/AppIcon.hpp"
#include "app/FontDigits.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Entropy.hpp"
#include "engine/core/Log.hpp"
#include "engine/sdl/DrawListDigest.hpp"
#include "engine/sdl/FontLookup.hpp"
#include "engine/sdl/FullscreenKeys.hpp"
#include "engine/sdl/QuitSignals.hpp"
#include "scenes/Screens.hpp"

namespace app {

namespace {

void ReportChoices(const engine::SdlWindow& window, bool fontDigits) {
  const std::optional<engine::FontFile>& font = engine::GameFont();
  engine::Log::Info(font ? "Font: " + font->family + " " + font->style + " (" + font->path + ")"
                         : std::string("Font: none, texts are not drawn"));
  engine::Log::Info(fontDigits ? "Block numbers: drawn with the font" : "Block numbers: stroke digits");
  engine::Log::Info("Renderer: " + window.rendererName() +
                    (window.vsync() ? ", vsync" : ", frames paced by the game"));
}

engine::HeadlessOptions HostOptions(const WindowOptions& options, const engine::OutputGeometry& geometry) {
  engine::HeadlessOptions host;
  host.dataFolder = options.dataDir;
  host.seed = engine::SeedOrEntropy(options.seed);
  host.screenWidth = geometry.area.width;
  host.screenHeight = geometry.area.height;
  return host;
}

}  // namespace

// The headless host already wires the world, store, tweens, UI events and audio the way
// every host must; the window gives it a measured step, real sound, a browser and a picture.
WindowGame::WindowGame(const WindowOptions& options, engine::SdlWindow& window)
    : options_(options),
      window_(window),
      trace_(options.trace != nullptr ? *options.trace : StartupTrace::Off()),
      assets_(std::make_unique<GameAssets>()),
      host_(HostOptions(options, window.Geometry())),
      fontPath_(engine::GameFontPath()),
      renderer_(window.renderer(), fontPath_),
      input_(host_.world().input()),
      clock_(window.refreshHz(), window.vsync()),
      watch_(frameLock_, [this](bool background) { SetBackground(background); },
             {.windowVisibility = options.visibilityInWatch}),
      windowMemory_(options.desktop ? options.dataDir : std::filesystem::path()) {
  engine::Application::ClearQuitRequest();
  // Without it the game plays by pointer and keyboard only.
  engine::SdlControllers::StartSubsystem();
  host_.world().screen().dpi = window.dpi();
  ServeWindowAds(host_.ads(), options.ads);
  RegisterScreens(host_.world(), *assets_);
  trace_.Phase("screens registered");
}

void WindowGame::Boot() {
  host_.world().scenes().LoadScene("Boot");
  trace_.Phase("boot screen");
}

WindowGame::Frame WindowGame::RunOnce() {
  const std::lock_guard<std::mutex> lock(frameLock_);
  ReadEvents();
  if (ShouldQuit()) return Frame::Over;
  if (background_) return Frame::Away;
  // The frames up to the battle's first picture are the start's; the trace counts the
  // ones after them.
  const bool starting = !startOver_;
  if (firstFrameRan_ && !assetsMade_) MakeAssets();
  const FrameStopwatch work(trace_.on());
  const double step = clock_.NextStep();
  if (const std::optional<int> stop = RunFrame(step)) {
    status_ = *stop;
    return Frame::Over;
  }
  windowMemory_.Tick(step);
  startFrame_ = starting ? StartFrameNow() : nullptr;
  if (startFrame_ != nullptr) trace_.Phase(startFrame_->step);
  presented_ = Present();
  if (starting) {
    EndStartFrame();
  } else {
    trace_.CountFrame(work.Elapsed() - presenting_, presenting_);
  }
  firstFrameRan_ = true;
  if (options_.frames > 0 && ++framesRun_ >= options_.frames) return Frame::Over;
  return Frame::Ran;
}

namespace {

const StartFrame kFirstFrame{"first frame: step", "first frame: drawing", "first frame: presenting",
                             "first frame presented"};
const StartFrame kBattleFrame{"battle frame: step", "battle frame: drawing", "battle frame: presenting",
                              "battle shown"};

}  // namespace

// The start's frames worth a closer look: the first, and the first of the battle.
const StartFrame* WindowGame::StartFrameNow() {
  if (!firstFrameRan_) return &kFirstFrame;
  return host_.world().scenes().activeSceneName() == "Battle" ? &kBattleFrame : nullptr;
}

void WindowGame::EndStartFrame() {
  if (startFrame_ == nullptr) {
    // A hook may have taken the game elsewhere: then there is no battle frame to wait for.
    startOver_ = host_.world().scenes().activeSceneName() != "Boot";
    trace_.Phase("boot screen frame");
    return;
  }
  if (!presented_) return;
  if (startFrame_ == &kBattleFrame) startOver_ = true;
  trace_.Reached(startFrame_->presenting, startFrame_->point);
}

// Opening the sound device, painting the pictures and making the sounds takes a while:
// the first frame, the boot screen that draws and plays none of them, is shown first (a
// browser shows a frame only once the call that drew it has returned), and they are made
// at the start of the next frame, which builds the battle. That frame takes a normal
// step, as if no time had passed.
void WindowGame::MakeAssets() {
  assetsMade_ = true;
  trace_.Phase("waiting for the second frame");
  audio_.emplace();
  host_.audio().SetOutput(&*audio_);
  trace_.Phase("sound device");
  assets_->FillSprites();
  trace_.Phase("sprites painted");
  fontDigits_ = UseFontDigits(*assets_);
  trace_.Phase("font digits");
  assets_->FillSounds();
  trace_.Phase("sounds made");
  audio_->Preload(assets_->clips);
  trace_.Phase("sounds loaded");
  ReportChoices(window_, fontDigits_);
  if (options_.desktop) SetIcon();
  trace_.Phase("window icon");
  clock_.Resume();
}

// The icon's number is drawn as the blocks' are: with the font when the blocks use it.
void WindowGame::SetIcon() {
  constexpr int kIconPixels = 128;
  const std::unique_ptr<FontDigitPainter> font = fontDigits_ ? FontDigitPainter::Load(fontPath_) : nullptr;
  const StrokeDigitPainter strokes;
  const DigitGlyphPainter& digits = font ? static_cast<const DigitGlyphPainter&>(*font) : strokes;
  const IconPicture picture = PaintAppIcon(kIconPixels, IconKind::Any, digits);
  engine::IconPixels icon;
  icon.size = picture.size;
  icon.rgba.reserve(picture.rowsTopFirst.size() * 4);
  for (const engine::Rgba8& pixel : picture.rowsTopFirst)
    icon.rgba.insert(icon.rgba.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
  window_.SetIcon(icon);
}

int WindowGame::Finish() {
  const std::lock_guard<std::mutex> lock(frameLock_);
  windowMemory_.Keep(window_.Place());
  host_.Quit();
  trace_.ExitPhase("store saved");
  // The store is written: the sound goes silent, and the process's end closes the device.
  if (audio_) audio_->StopForExit();
  trace_.ExitPhase("sound stopped");
  return status_;
}

bool WindowGame::ShouldQuit() const {
  return closed_ || engine::QuitSignals::Raised() || engine::Application::quitRequested();
}

void WindowGame::ReadEvents() {
  input_.SetGeometry(window_.Geometry());
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (TakeFullscreenKey(event)) continue;
    if (input_.Handle(event)) continue;
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
    // The renderer's textures, or its whole device, were lost: so is the picture.
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
      repaint_.Invalidate();
    if (event.type >= SDL_USEREVENT && extraEvents_ != nullptr) extraEvents_(*this, event);
  }
  input_.FlushMoves();
}

bool WindowGame::TakeFullscreenKey(const SDL_Event& event) {
  if (!options_.desktop) return false;
  const engine::FullscreenKey key = engine::FullscreenKeyOf(event);
  if (key == engine::FullscreenKey::Toggle) {
    window_.ToggleFullscreen();
    windowMemory_.Changed(window_.Place());
    repaint_.Invalidate();
  }
  return key != engine::FullscreenKey::None;
}

// Only a desktop window: a page's focus comes and goes with every click outside it.
void WindowGame::HandleDesktopWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    // Behind another window the game is still in sight: it pauses, as a player who
    // turns away would have it, but nothing is stored as for the background.
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (!background_) host_.LoseFocus();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (!background_) host_.GainFocus();
      break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_.NoteMovedOrResized();
      windowMemory_.Changed(window_.Place());
      break;
    default: break;
  }
}

void WindowGame::HandleWindowEvent(const SDL_WindowEvent& event) {
  if (options_.desktop) HandleDesktopWindowEvent(event);
  switch (event.event) {
    // A window that is minimised or unmapped (hidden, or on another desktop under some
    // window managers) is out of the player's sight, as an app in the background is.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: SetBackground(false); break;
    case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
    default: break;
  }
  switch (event.event) {
    // The window's picture was uncovered, resized or shown again: what it holds now is
    // not necessarily the last frame presented.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: repaint_.Invalidate(); break;
    default: break;
  }
}

// From the event loop, or from the background watch (with the frame lock held).
void WindowGame::SetBackground(bool background) {
  if (background == background_) return;
  background_ = background;
  if (background) {
    host_.GoToBackground();
  } else {
    host_.ComeToForeground();
    clock_.Resume();
    repaint_.Invalidate();
  }
}

// The status the hook stopped with, before any frame ran; nothing otherwise.
std::optional<int> WindowGame::RunFrame(double step) {
  geometry_ = window_.Geometry();
  engine::ScreenInfo& screen = host_.world().screen();
  screen.width = geometry_.area.width;
  screen.height = geometry_.area.height;
  if (options_.beforeFrame) {
    if (const std::optional<int> stop = options_.beforeFrame(host_.world())) return stop;
  }
  input_.Advance(step);
  host_.SetStep(static_cast<float>(step));
  host_.Frame();
  return std::nullopt;
}

// Draws and presents the frame, unless the window already shows exactly this picture:
// a still screen then costs the game's frame only. False when nothing was presented.
bool WindowGame::Present() {
  presenting_ = {};
  if (!repaint_.ShouldDraw(engine::DigestOf(host_.drawList(), geometry_.area))) return false;
  renderer_.Draw(host_.drawList(), geometry_.area);
  if (startFrame_ != nullptr) trace_.Phase(startFrame_->drawing);
  const FrameStopwatch present(trace_.on());
  SDL_RenderPresent(window_.renderer());
  presenting_ = present.Elapsed();
  return true;
}

}  // namespace app
