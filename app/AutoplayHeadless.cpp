#include "app/AutoplayHeadless.hpp"

#include "app/Autoplay.hpp"
#include "scenes/Screens.hpp"

namespace app {

namespace {

void ReportStuck(std::ostream& out, const AutoplayPlayer& player, std::int64_t stuckFrames) {
  const GameRecord& game = player.currentGame();
  out << "game " << player.games().size() + 1 << ": stuck after " << stuckFrames << " frames at "
      << SituationName(player.lastSituation()) << " (score " << game.score << ", shots " << game.shots
      << ")\n";
}

}  // namespace

HeadlessGame BootHeadlessGame(std::optional<std::uint64_t> seed) {
  engine::HeadlessOptions options;
  options.seed = seed;
  HeadlessGame game{GameAssets::Build(), std::make_unique<engine::HeadlessHost>(options)};
  if (seed) game.host->tweens().random().Seed(*seed);
  RegisterScreens(game.host->world(), *game.assets);
  game.host->world().scenes().LoadScene("Boot");
  return game;
}

int PlayAndReport(engine::HeadlessHost& host, AutoplayPlayer& player, int games, std::ostream& out,
                  std::int64_t stuckFrames) {
  std::int64_t framesSinceLastGame = 0;
  bool stuck = false;
  while (static_cast<int>(player.games().size()) < games) {
    if (framesSinceLastGame >= stuckFrames) {
      stuck = true;
      ReportStuck(out, player, stuckFrames);
      break;
    }
    const std::size_t recorded = player.games().size();
    player.BeforeFrame(host.world());
    host.Frame();
    ++framesSinceLastGame;
    if (player.games().size() == recorded) continue;
    PrintGameLine(out, static_cast<int>(player.games().size()), player.games().back());
    framesSinceLastGame = 0;
  }
  PrintSummaryLine(out, Summarize(player.games()));
  return stuck ? 1 : 0;
}

int RunAutoplayHeadless(int games, std::optional<std::uint64_t> seed, std::ostream& out) {
  HeadlessGame game = BootHeadlessGame(seed);
  AutoplayPlayer player(AutoplayPace::Headless());
  return PlayAndReport(*game.host, player, games, out);
}

}  // namespace app
