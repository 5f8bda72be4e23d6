/*
 * Boots the game on a headless host and drives it in a fixed cycle until enough games are
 * recorded. In each turn the player looks at the world and acts, newly ended games are printed,
 * one frame runs and the invariants are checked. The first failure ends the cycle with a report;
 * success and failure both close with the summary.
 */
#include "app/AutoplayHeadless.hpp"

#include <string>

#include "app/Autoplay.hpp"
#include "app/AutoplayInvariants.hpp"
#include "app/AutoplayReport.hpp"
#include "engine/core/Entropy.hpp"
#include "scenes/Screens.hpp"

namespace app {

namespace {

// The summary of the games that ended, which a run that failed prints too.
int Finish(std::ostream& out, const AutoplayPlayer& player, int status) {
  PrintSummaryLine(out, Summarize(player.games()));
  out.flush();
  return status;
}

}  // namespace

HeadlessGame BootHeadlessGame(std::optional<std::uint64_t> seed, ScreenSize screen,
                              const std::filesystem::path& dataFolder) {
  engine::HeadlessOptions options;
  options.dataFolder = dataFolder;
  // Settled before the host is built, so the host can name the seed in use even when the caller
  // gave none.
  options.seed = engine::SeedOrEntropy(seed);
  screen.ApplyTo(options);
  options.drawList = false;
  options.simulatedWallClock = true;
  HeadlessGame game{GameAssets::Build(), std::make_unique<engine::HeadlessHost>(options)};
  // The assets sit on the heap, so returning the pair does not move what the screens point into.
  // Screens must be registered before the first scene loads.
  RegisterScreens(game.host->world(), *game.assets);
  game.host->world().scenes().LoadScene("Boot");
  return game;
}

int PlayAndReport(engine::HeadlessHost& host, AutoplayPlayer& player, const AutoplayRun& run,
                  std::ostream& out) {
  engine::World& world = host.world();
  BattleInvariants invariants;
  std::int64_t framesSinceLastGame = 0;
  // Games the player recorded before this call count too: with 2 recorded and run.games 3, one
  // more is played and printed as game 3.
  while (static_cast<int>(player.games().size()) < run.games) {
    if (framesSinceLastGame >= run.stuckFrames) {
      PrintFailure(out,
                   player.Report(world, host.seed(), "got stuck",
                                 "no end after " + std::to_string(run.stuckFrames) + " frames at " +
                                     SituationName(player.lastSituation())),
                   world, player.journal());
      return Finish(out, player, kAutoplayStuck);
    }
    const std::size_t recorded = player.games().size();
    player.BeforeFrame(world);
    for (std::size_t i = recorded; i < player.games().size(); ++i) {
      PrintGameLine(out, static_cast<int>(i) + 1, player.games()[i]);
      out.flush();  // a run that dies later still shows how far it got
      framesSinceLastGame = 0;
    }
    // Looked at after the printing, so a game that ended in this same look still gets its line.
    if (player.failure()) {
      PrintFailure(out, player.Report(world, host.seed(), "froze", *player.failure()), world,
                   player.journal());
      return Finish(out, player, kAutoplayFrozen);
    }
    // Stops before another frame, in which a broken invariant would fail a run that already has
    // all its games.
    if (static_cast<int>(player.games().size()) >= run.games) break;
    host.Frame();
    ++framesSinceLastGame;
    if (auto broken = invariants.AfterFrame(world)) {
      PrintFailure(out, player.Report(world, host.seed(), "broke an invariant", std::move(*broken)), world,
                   player.journal());
      return Finish(out, player, kAutoplayBroken);
    }
  }
  return Finish(out, player, 0);
}

int RunAutoplayHeadless(int games, std::optional<std::uint64_t> seed, bool chaos, std::ostream& out,
                        ScreenSize screen, const std::filesystem::path& dataFolder) {
  HeadlessGame game = BootHeadlessGame(seed, screen, dataFolder);
  AutoplayPlayer player(AutoplayPace::Headless());
  engine::HeadlessHost& host = *game.host;
  // Takes the host's seed because `seed` may be empty; the seed named in a report then brings back
  // the chaos moves too.
  if (chaos) player.EnableChaos(host.seed());
  player.SetAppSwitch([&host](bool background) {
    if (background) {
      host.GoToBackground();
    } else {
      host.ComeToForeground();
    }
  });
  AutoplayRun run;
  run.games = games;
  const int status = PlayAndReport(host, player, run, out);
  // Only after the run, since a failure report still reads the live world.
  host.Quit();
  return status;
}

}  // namespace app
