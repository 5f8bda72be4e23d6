// twofold: the game. With no options it opens the game window; --headless runs it
// with no window and no sound device for scripts, autoplay and quick checks.

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayHeadless.hpp"
#include "app/AutoplayWindow.hpp"
#include "app/CommandLine.hpp"
#include "app/DataFolderClaim.hpp"
#include "app/ScriptDriver.hpp"
#include "app/StartupTrace.hpp"
#include "app/WindowAlert.hpp"
#include "app/WindowDataFolder.hpp"
#include "app/WindowHost.hpp"
#include "engine/core/Entropy.hpp"
#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/sdl/OffscreenRender.hpp"
#include "scenes/AboutText.hpp"
#include "scenes/AdsSetup.hpp"
#include "scenes/GameAssets.hpp"
#include "scenes/Screens.hpp"
#include "services/WebPages.hpp"

// Leaks inside the desktop's system libraries are theirs, not the game's. LeakSanitizer
// calls this in a build that has it, and no other build does (clang 14 defines no
// __SANITIZE_ADDRESS__ to tell).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus\nleak:libfontconfig\nleak:libGLX_mesa\nleak:libEGL_mesa\nleak:libgallium\nleak:"
         "libX11\n"
         "leak:libSDL2\nleak:libasound\n";
}

namespace {

using app::ScriptOptions;
using app::WindowOptions;

int RefuseFolderInUse(const app::DataFolderClaim& claim) {
  std::fprintf(stderr, "twofold: %s\n", claim.refusal.c_str());
  return app::kExitDataFolderInUse;
}

// Boots the game headless, runs the frames asked for and quits the normal way. Like a
// script, a quick check keeps its data in memory unless given a folder: it never
// touches the player's progress.
int RunHeadlessFrames(const app::Options& options) {
  engine::HeadlessOptions host;
  host.dataFolder = options.dataDir;
  const app::DataFolderClaim claim = app::ClaimDataFolder(host.dataFolder);
  if (!claim.MayRun()) return RefuseFolderInUse(claim);
  host.seed = engine::SeedOrEntropy(options.seed);
  host.simulatedWallClock = true;
  options.screen.ApplyTo(host);
  const std::unique_ptr<GameAssets> assets = GameAssets::Build();
  engine::HeadlessHost game(host);
  RegisterScreens(game.world(), *assets);
  game.world().scenes().LoadScene("Boot");
  const int frames = options.frames > 0 ? options.frames : 60;
  game.Frames(frames);
  game.Quit();
  const std::string data = host.dataFolder.empty() ? std::string("memory") : host.dataFolder.string();
  std::printf("ran %d frames headless on the %s screen; data in %s\n", frames,
              game.world().scenes().activeSceneName().c_str(), data.c_str());
  return 0;
}

// Whole games keep their store where they are told to, in memory otherwise: the
// player's progress is never theirs.
int RunHeadlessGames(const app::Options& options) {
  const std::filesystem::path folder = options.dataDir;
  const app::DataFolderClaim claim = app::ClaimDataFolder(folder);
  if (!claim.MayRun()) return RefuseFolderInUse(claim);
  return app::RunAutoplayHeadless(options.games, options.seed, options.chaos, std::cout, options.screen,
                                  folder);
}

int RunHeadlessScript(const app::Options& options) {
  ScriptOptions script;
  script.dataDir = options.dataDir;
  const app::DataFolderClaim claim = app::ClaimDataFolder(script.dataDir);
  if (!claim.MayRun()) return RefuseFolderInUse(claim);
  script.seed = options.seed;
  script.screen = options.screen;
  script.screenshot = [](const engine::DrawList& list, int width, int height, const std::string& path) {
    return engine::RenderDrawListToPng(list, width, height, path);
  };
  return app::RunScriptFile(options.script, script, std::cin, std::cout, std::cerr);
}

int RunInWindow(const app::Options& options, app::StartupTrace& trace) {
  WindowOptions window;
  window.trace = &trace;
  // The window plays on the player's progress unless told otherwise.
  window.dataDir = app::FindWindowDataFolder(options.dataDir);
  const app::DataFolderClaim claim = app::ClaimDataFolder(window.dataDir);
  if (!claim.MayRun()) {
    const int refused = RefuseFolderInUse(claim);  // standard error first: the box waits for the player
    app::ShowErrorBox("Twofold is already running",
                      "Another Twofold window or script is playing on the saved progress in " +
                          window.dataDir.string() + ".\n\nClose it first.");
    return refused;
  }
  trace.Phase("data folder claimed");
  // Drawn here rather than by the window, so that the autoplay's report names it.
  window.seed = engine::SeedOrEntropy(options.seed);
  window.frames = options.frames;
  window.fullscreen = options.fullscreen;
  window.ads = app::WindowAdsServed(options, std::getenv("TWOFOLD_ADS"));
  if (options.autoplay) window.beforeFrame = app::WatchableAutoplay(*window.seed);
  return app::RunWindow(window);
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "twofold: %s\n\n%s", parsed.error.c_str(), app::UsageText().c_str());
    return app::kExitBadOptions;
  }
  const app::Options& options = parsed.options;
  if (options.help) {
    std::printf("%s", app::UsageText().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("twofold %s\n", about_text::kVersion);
    return 0;
  }
  if (options.verbose) engine::Log::SetMinLevel(engine::LogLevel::Debug);
  // A desktop has no store to rate the game in.
  WebPages::rateOnProjectPage = true;
  WebPages::ReadEnvironment();
  AdSettings::ReadEnvironment();
  if (!options.headless) {
    app::StartupTrace trace(options.traceStartup ? &std::cerr : nullptr);
    const int status = RunInWindow(options, trace);
    trace.Exited();
    return status;
  }
  if (!options.script.empty()) return RunHeadlessScript(options);
  if (options.games > 0) return RunHeadlessGames(options);
  return RunHeadlessFrames(options);
}
