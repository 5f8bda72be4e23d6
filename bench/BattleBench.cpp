// The battle screen under load: a board of 60 blocks sinking, and a merge chain of six
// steps. Reports the time per frame and the heap allocations per frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "board/BattleCtrl.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "scenes/BoardSetup.hpp"
#include "scenes/GameAssets.hpp"
#include "scenes/Screens.hpp"
#include "services/PoolCtrl.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

const GameAssets& Assets() {
  static const std::unique_ptr<GameAssets> assets = GameAssets::Build();
  return *assets;
}

std::unique_ptr<engine::HeadlessHost> StartBattle() {
  engine::HeadlessOptions options;
  options.seed = 7;
  auto host = std::make_unique<engine::HeadlessHost>(options);
  RegisterScreens(host->world(), Assets());
  host->world().scenes().LoadScene("Battle");
  host->Frames(2);
  BattleCtrl::Instance()->GenBullet();
  BattleCtrl::Instance()->curGameState = GameSate::WaittingInput;
  return host;
}

BlockCtrl* Place(int row, int col, int value) {
  board_setup::PlaceBlock(*BattleCtrl::Instance(), row, col, value);
  return BattleCtrl::Instance()->board[row][col];
}

void Report(benchmark::State& state, std::size_t allocations, std::size_t frames) {
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
}

void BattleFrameWith60Blocks(benchmark::State& state) {
  auto host = StartBattle();
  // Twelve rows of five, values that never match a neighbour.
  for (int row = 0; row < 12; ++row) {
    for (int col = 0; col < BattleCtrl::ColNum; ++col)
      Place(row, col, 2 << ((row + col) % 2 + 2 * (row % 3)));
  }
  BattleCtrl::Instance()->boardTrans->SetPosition({0, 40, 0});  // far from the launcher: it sinks all run
  host->Frames(60);
  const std::size_t before = testing_support::TotalAllocations();
  std::size_t frames = 0;
  for (auto _ : state) {
    host->Frame();
    ++frames;
  }
  Report(state, testing_support::TotalAllocations() - before, frames);
}

void MergeChainOfSixSteps(benchmark::State& state) {
  std::size_t allocations = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto host = StartBattle();
    BattleCtrl& battle = *BattleCtrl::Instance();
    const int column[] = {256, 128, 64, 32, 16, 8};
    for (int row = 0; row < 6; ++row) Place(row, 0, column[row]);
    BlockCtrl* landed = Place(6, 0, 8);
    battle.curGameState = GameSate::ProcessingInput;
    state.ResumeTiming();
    const std::size_t before = testing_support::TotalAllocations();
    battle.blocksNeedCheckMerge.push_back(landed);
    battle.MergeBoard();
    while (battle.curGameState == GameSate::ProcessingInput) {
      host->Frame();
      ++frames;
    }
    allocations += testing_support::TotalAllocations() - before;
    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
  Report(state, allocations, frames);
  state.counters["frames_per_chain"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

BENCHMARK(BattleFrameWith60Blocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(MergeChainOfSixSteps)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
