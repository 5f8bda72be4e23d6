// The game in a window on SDL's dummy video driver (a window with no screen): frames
// run and the game quits the normal way on every path out, going to the background
// pauses and saves, and a click in window coordinates presses the button under it.

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/StartupTrace.hpp"
#include "app/WindowHost.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/sdl/GameArea.hpp"
#include "engine/sdl/SdlAudioOutput.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/sdl/DummyDrivers.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// Writes down the lifecycle calls the game's components receive.
class LifecycleProbe : public engine::Cloneable<LifecycleProbe> {
 protected:
  void OnApplicationPause(bool paused) override { Heard().push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { Heard().push_back(focused ? "focus" : "no focus"); }
  void OnApplicationQuit() override { Heard().push_back("quit"); }
};

void PushEvent(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  SDL_PushEvent(&event);
}

SDL_Window* TheWindow() {
  for (Uint32 id = 1; id < 64; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  }
  return nullptr;
}

void PushWindowEvent(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  event.window.windowID = SDL_GetWindowID(TheWindow());
  SDL_PushEvent(&event);
}

// A screen point of the game in the window's coordinates, as the mouse reports it.
SDL_Point WindowPointOf(engine::Vec2 game) {
  SDL_Window* window = TheWindow();
  int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(SDL_GetRenderer(window), &outputWidth, &outputHeight);
  const engine::GameArea area = engine::GameArea::Fit(outputWidth, outputHeight);
  const float x = static_cast<float>(area.x) + game.x;
  const float y = static_cast<float>(area.y + area.height) - game.y;
  return {static_cast<int>(x * static_cast<float>(windowWidth) / static_cast<float>(outputWidth)),
          static_cast<int>(y * static_cast<float>(windowHeight) / static_cast<float>(outputHeight))};
}

void PushClick(Uint32 type, SDL_Point at) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = at.x;
  event.button.y = at.y;
  SDL_PushEvent(&event);
}

class WindowHostTest : public ::testing::Test {
 protected:
  // Called before every frame with its number (1 for the first).
  using Step = std::function<void(engine::World&, int frame)>;

  void SetUp() override {
    UseDummySdlDrivers();
    Heard().clear();
    scratch_.emplace("twofold-window");
    folder_ = scratch_->Path() / "data";  // the game makes it
  }
  void TearDown() override { scratch_.reset(); }

  // With `stopAt`, the hook stops the game before that frame with the status 3.
  int Run(int frames, const Step& step, int stopAt = 0, app::StartupTrace* trace = nullptr) {
    app::WindowOptions options;
    options.trace = trace;
    options.dataDir = folder_;
    options.seed = 7;
    options.frames = frames;
    options.beforeFrame = [this, step, stopAt](engine::World& world) -> std::optional<int> {
      ++framesSeen_;
      if (framesSeen_ == 1) {
        engine::GameObject& probe = world.CreateObject("probe");
        probe.AddComponent<LifecycleProbe>();
        world.DontDestroyOnLoad(probe);
      }
      if (step) step(world, framesSeen_);
      if (framesSeen_ == stopAt) return 3;
      return std::nullopt;
    };
    return app::RunWindow(options);
  }

  fs::path prefs() const { return folder_ / "prefs.json"; }

  std::optional<test_support::TempFolder> scratch_;
  fs::path folder_;
  int framesSeen_ = 0;
};

TEST_F(WindowHostTest, RunsTheFramesAskedForAndQuitsTheNormalWay) {
  const engine::LogCapture log;
  engine::ScreenInfo screen;
  EXPECT_EQ(Run(5, [&screen](engine::World& world, int) { screen = world.screen(); }), 0);
  EXPECT_EQ(framesSeen_, 5);
  EXPECT_EQ(Heard(), std::vector<std::string>{"quit"});
  EXPECT_TRUE(fs::exists(prefs())) << "the store is saved on the way out";
  EXPECT_TRUE(log.Contains("Renderer: software")) << "the dummy driver refuses a GPU renderer";
  // The world sees the game area, portrait 9:16.
  EXPECT_GT(screen.width, 0);
  EXPECT_NEAR(static_cast<float>(screen.width) / static_cast<float>(screen.height), 9.0f / 16.0f, 0.01f);
}

// Dragged taller than 9:16, the window is all game: the world's screen is the whole of
// it and the camera keeps the five columns across its width.
TEST_F(WindowHostTest, AWindowMadeTallerIsAllGameAndTheCameraFollows) {
  engine::ScreenInfo screen;
  float orthographicSize = 0;
  Run(40, [&](engine::World& world, int frame) {
    if (frame == 30) SDL_SetWindowSize(TheWindow(), 540, 1170);
    screen = world.screen();
    if (const engine::Camera* camera = engine::Camera::MainOf(world))
      orthographicSize = camera->orthographicSize;
  });
  EXPECT_GT(screen.width, 0);
  EXPECT_EQ(screen.width * 1170, screen.height * 540) << screen.width << " x " << screen.height;
  EXPECT_NEAR(orthographicSize, 15.6f, 1e-3f);
}

// The boot screen's frame is shown before the screens' pictures and sounds are painted
// and made, which takes most of the start: a run that ends with it never makes them.
TEST_F(WindowHostTest, PicturesAreMadeOnlyOnceTheFirstFrameIsShown) {
  const engine::LogCapture log;
  EXPECT_EQ(Run(1, nullptr), 0);
  EXPECT_FALSE(log.Contains("Block numbers:")) << "the pictures were made before the first frame";
  EXPECT_EQ(Run(2, nullptr), 0);
  EXPECT_EQ(log.CountContaining("Block numbers:"), 1u) << "the second frame starts from the pictures";
}

// The sound device is opened and the sounds are made after the first frame. A sound
// started before then goes where a headless run's sounds go (nothing plays it late,
// nothing breaks); one queued then for later plays on the device once it is there.
TEST_F(WindowHostTest, ASoundAskedForBeforeTheDeviceIsOpenIsSilentAndALaterOnePlays) {
  static const engine::AudioClip probe =
      engine::AudioClip::FromFloat("probe", 22050, 1, std::vector<float>(22050, 0.1f));
  bool deviceAtFirst = true;
  std::size_t startsOnFirstFrame = 0;
  bool deviceLater = false;
  int playingAfterQueuedStart = -1;
  Run(30, [&](engine::World& world, int frame) {
    engine::AudioSystem* audio = engine::AudioSystem::Of(world);
    ASSERT_NE(audio, nullptr);
    if (frame == 1) {
      deviceAtFirst = dynamic_cast<engine::SdlAudioOutput*>(audio->output()) != nullptr;
      EXPECT_NE(audio->StartNow(probe, 1), 0u);
      audio->StartAt(world.time().unscaledTime + 0.1, probe, 1, nullptr);
      startsOnFirstFrame = audio->startCount();
      return;
    }
    if (playingAfterQueuedStart < 0 && audio->pendingCount() == 0) {
      const auto* device = dynamic_cast<engine::SdlAudioOutput*>(audio->output());
      deviceLater = device != nullptr;
      if (device != nullptr) playingAfterQueuedStart = device->soundingVoices();
    }
  });
  EXPECT_FALSE(deviceAtFirst) << "the device was open before the first frame";
  EXPECT_EQ(startsOnFirstFrame, 1u);
  EXPECT_TRUE(deviceLater);
  EXPECT_EQ(playingAfterQueuedStart, 1) << "the start queued on the first frame did not play";
}

// --trace-startup: every phase of the start, each frame of it that is looked at closely
// and the way out, in the order they happen, each with its milliseconds. The first frame
// is presented before the sound device is opened and the pictures and sounds are made.
TEST_F(WindowHostTest, TheTraceTellsThePhasesOfTheStartAndTheWayOutInOrder) {
  std::ostringstream out;
  {
    app::StartupTrace trace(&out);
    ASSERT_EQ(Run(8, nullptr, 0, &trace), 0);
    trace.Exited();
  }
  const std::vector<std::string> expected = {
      "startup: main began (steady clock",
      "startup: video",
      "startup: window and renderer",
      "startup: font library",
      "startup: world and store",
      "startup: font lookup",
      "startup: text renderer",
      "startup: screens registered",
      "startup: boot screen",
      "startup: first frame: step",
      "startup: first frame: drawing",
      "startup: first frame: presenting",
      "startup: first frame presented",
      "startup: waiting for the second frame",
      "startup: sound device",
      "startup: sprites painted",
      "startup: font digits",
      "startup: sounds made",
      "startup: sounds loaded",
      "startup: window icon",
      "startup: battle frame: step",
      "startup: battle frame: drawing",
      "startup: battle frame: presenting",
      "startup: battle shown",
      "exit: quit asked (steady clock",
      "exit: store saved",
      "exit: sound stopped",
      "exit: world and renderer closed",
      "exit: sound output freed",
      "exit: pictures and sounds freed",
      "exit: window closed",
      "exit: video stopped",
      "exit: done",
      "frames: ",
  };
  const std::regex phase(R"(^(startup|exit): [a-z :]+ [0-9]+\.[0-9] ms$)");
  const std::regex point(R"(^(startup|exit): [a-z ]+ .*\(steady clock [0-9]+\.[0-9]{6} s\)$)");
  const std::regex frames(R"(^frames: [0-9]+ run, game work [0-9.]+ ms and presenting [0-9.]+ ms a frame$)");
  std::istringstream lines(out.str());
  std::string line;
  std::size_t next = 0;
  while (std::getline(lines, line)) {
    EXPECT_TRUE(std::regex_match(line, phase) || std::regex_match(line, point) ||
                std::regex_match(line, frames))
        << line;
    // Frames of the boot screen between the first and the battle's are told too, as many as there are.
    if (line.rfind("startup: boot screen frame", 0) == 0) continue;
    ASSERT_LT(next, expected.size()) << "after the last expected line: " << line;
    EXPECT_EQ(line.rfind(expected[next], 0), 0u)
        << "expected '" << expected[next] << "', got '" << line << "'";
    ++next;
  }
  EXPECT_EQ(next, expected.size()) << "the trace ended early:\n" << out.str();
}

// The autoplay player stops so when the battle freezes.
TEST_F(WindowHostTest, AHookThatStopsEndsTheGameTheNormalWayWithItsStatus) {
  EXPECT_EQ(Run(100, nullptr, 4), 3);
  EXPECT_EQ(framesSeen_, 4) << "no frame after the one that stopped";
  EXPECT_EQ(Heard(), std::vector<std::string>{"quit"});
  EXPECT_TRUE(fs::exists(prefs())) << "the store is saved on the way out";
}

TEST_F(WindowHostTest, SignalsAndClosingTheWindowQuitAndSave) {
  struct Case {
    const char* name;
    std::function<void()> end;
  };
  const Case cases[] = {
      {"SIGTERM", [] { std::raise(SIGTERM); }},
      {"SIGINT", [] { std::raise(SIGINT); }},
      {"closing the window", [] { PushEvent(SDL_QUIT); }},
  };
  for (const Case& c : cases) {
    Heard().clear();
    framesSeen_ = 0;
    fs::remove_all(folder_);
    EXPECT_EQ(Run(600,
                  [&c](engine::World&, int frame) {
                    if (frame == 3) c.end();
                  }),
              0)
        << c.name;
    EXPECT_LE(framesSeen_, 4) << c.name << " ends the game within a frame";
    EXPECT_EQ(Heard(), std::vector<std::string>{"quit"}) << c.name;
    EXPECT_TRUE(fs::exists(prefs())) << c.name;
  }
}

TEST_F(WindowHostTest, GoingToTheBackgroundPausesAndSavesAndComingBackResumes) {
  struct Case {
    const char* name;
    std::function<void()> leave, comeBack;
  };
  const Case cases[] = {
      {"the system", [] { PushEvent(SDL_APP_WILLENTERBACKGROUND); },
       [] { PushEvent(SDL_APP_DIDENTERFOREGROUND); }},
      {"the window", [] { PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); },
       [] { PushWindowEvent(SDL_WINDOWEVENT_RESTORED); }},
  };
  for (const Case& c : cases) {
    Heard().clear();
    framesSeen_ = 0;
    fs::remove_all(folder_);
    bool savedWhenPaused = false;
    // Both in one frame: a game in the background runs no frames to come back in.
    Run(8, [&](engine::World&, int frame) {
      if (frame == 2) {
        engine::Prefs::SetInt("WindowTestMark", 1);  // an unsaved change for the pause to save
        c.leave();
        c.comeBack();
      }
      if (frame == 3) savedWhenPaused = FileText(prefs()).find("WindowTestMark") != std::string::npos;
    });
    EXPECT_EQ(Heard(), (std::vector<std::string>{"pause", "resume", "quit"})) << c.name;
    EXPECT_TRUE(savedWhenPaused) << c.name;
  }
}

// Behind another window the game is told, and pauses itself; nothing is written for it,
// as it is for the background.
TEST_F(WindowHostTest, LosingTheFocusTellsTheGameAndWritesNothing) {
  bool writtenWhenBlurred = true;
  Run(8, [&](engine::World&, int frame) {
    if (frame == 2) {
      engine::Prefs::SetInt("WindowTestMark", 1);
      PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    }
    if (frame == 3) {
      writtenWhenBlurred = FileText(prefs()).find("WindowTestMark") != std::string::npos;
      PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
  });
  EXPECT_EQ(Heard(), (std::vector<std::string>{"no focus", "focus", "quit"}));
  EXPECT_FALSE(writtenWhenBlurred);
}

void PushKey(Uint32 type, SDL_Keycode key, Uint16 mod) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  event.key.windowID = SDL_GetWindowID(TheWindow());
  SDL_PushEvent(&event);
}

bool WindowIsFullscreen() { return (SDL_GetWindowFlags(TheWindow()) & SDL_WINDOW_FULLSCREEN) != 0; }

// F11 and Alt+Enter toggle fullscreen; Enter alone is the game's. The window keeps its
// size, place and fullscreen in window.json, beside the store, and opens there again.
TEST_F(WindowHostTest, TheFullscreenKeysToggleAndTheWindowOpensWhereItWasLeft) {
  std::vector<bool> fullscreen;
  Run(10, [&](engine::World&, int frame) {
    fullscreen.push_back(WindowIsFullscreen());
    if (frame == 2) PushKey(SDL_KEYDOWN, SDLK_F11, KMOD_NONE);
    if (frame == 3) PushKey(SDL_KEYUP, SDLK_F11, KMOD_NONE);
    if (frame == 4) PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    if (frame == 5) PushKey(SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE);
    if (frame == 6) PushKey(SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT);
  });
  EXPECT_EQ(fullscreen, (std::vector<bool>{false, false, true, true, false, false, true, true, true, true}));
  const std::string kept = FileText(folder_ / "window.json");
  EXPECT_NE(kept.find("\"fullscreen\": true"), std::string::npos) << kept;
  EXPECT_EQ(FileText(prefs()).find("window"), std::string::npos) << "the game's preferences never hear of it";

  std::ofstream(folder_ / "window.json")
      << R"({"x": 40, "y": 30, "width": 300, "height": 500, "fullscreen": false})";
  framesSeen_ = 0;
  SDL_Point position{}, size{};
  Run(2, [&](engine::World&, int) {
    SDL_GetWindowPosition(TheWindow(), &position.x, &position.y);
    SDL_GetWindowSize(TheWindow(), &size.x, &size.y);
    fullscreen.push_back(WindowIsFullscreen());
  });
  EXPECT_EQ(size.x, 300);
  EXPECT_EQ(size.y, 500);
  EXPECT_EQ(position.x, 40);
  EXPECT_EQ(position.y, 30);
  EXPECT_FALSE(fullscreen.back());
}

TEST_F(WindowHostTest, AClickInTheWindowPressesTheButtonUnderIt) {
  int pressedAt = 0;
  bool panelClosed = false;
  Run(400, [&](engine::World& world, int frame) {
    engine::GameObject* play = world.FindObject("PlayGameNow");
    if (pressedAt == 0 && play != nullptr && play->activeInHierarchy() && frame > 3) {
      const engine::Rect button = play->GetComponent<engine::RectTransform>()->screenRect();
      const SDL_Point at = WindowPointOf({button.x + button.width / 2, button.y + button.height / 2});
      PushClick(SDL_MOUSEBUTTONDOWN, at);
      PushClick(SDL_MOUSEBUTTONUP, at);
      pressedAt = frame;
    }
    engine::GameObject* panel = world.FindObject("boostersPanel");
    if (pressedAt > 0 && frame == pressedAt + 3) {
      panelClosed = panel != nullptr && !panel->activeInHierarchy();
      PushEvent(SDL_QUIT);
    }
  });
  ASSERT_GT(pressedAt, 0) << "the battle screen came up";
  EXPECT_TRUE(panelClosed);
}

}  // namespace
