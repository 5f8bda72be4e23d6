// Frames of the headless autoplay run (no picture) after many games in one process.
// What a battle screen makes goes with it, so a frame after 200 games costs what a
// frame after 20 does; a screen that leaves something behind (a tween that never ends,
// a recording that grows) shows here as a slower frame and a larger count of tweens.

#include <benchmark/benchmark.h>

#include <string>

#include "app/Autoplay.hpp"
#include "app/AutoplayFootprint.hpp"

namespace {

constexpr std::uint64_t kSeed = 7;

void FrameAfterGames(benchmark::State& state) {
  const auto games = static_cast<std::size_t>(state.range(0));
  app::HeadlessGame game = app::BootHeadlessGame(kSeed);
  engine::HeadlessHost& host = *game.host;
  app::AutoplayPlayer player;
  auto frame = [&] {
    player.BeforeFrame(host.world());
    host.Frame();
  };
  while (player.games().size() < games && !player.failure()) frame();
  if (player.failure()) {
    state.SkipWithError(("game " + std::to_string(player.gameNumber()) + " froze").c_str());
    return;
  }
  for (auto _ : state) frame();
  const app::Footprint footprint = app::MeasureFootprint(host);
  state.counters["tweens"] = static_cast<double>(footprint.tweens);
  state.counters["objects"] = static_cast<double>(footprint.objects);
}

BENCHMARK(FrameAfterGames)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
