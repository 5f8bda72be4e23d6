// twofold: the game. Until the window arrives the program offers its headless host:
// it boots the game with no window and no sound device, runs frames and saves.

#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.hpp"
#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/store/DataFolder.hpp"
#include "scenes/GameAssets.hpp"
#include "scenes/Screens.hpp"

namespace {

int RunHeadless(const app::Options& options) {
  engine::HeadlessOptions host;
  host.dataFolder =
      options.dataDir.empty() ? engine::DefaultDataFolder() : std::filesystem::path(options.dataDir);
  host.seed = options.seed;
  const std::unique_ptr<GameAssets> assets = GameAssets::Build();
  engine::HeadlessHost game(host);
  RegisterScreens(game.world(), *assets);
  game.world().scenes().LoadScene("Boot");
  game.Frames(options.frames);
  game.Quit();
  std::printf("ran %d frames headless on the %s screen; data in %s\n", options.frames,
              game.world().scenes().activeSceneName().c_str(), host.dataFolder.string().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "twofold: %s\n\n%s", parsed.error.c_str(), app::UsageText().c_str());
    return 2;
  }
  const app::Options& options = parsed.options;
  if (options.help) {
    std::printf("%s", app::UsageText().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("twofold %s\n", TWOFOLD_VERSION);
    return 0;
  }
  if (options.headless) return RunHeadless(options);
  std::printf("The game window is not here yet; try --headless or --help.\n");
  return 0;
}
