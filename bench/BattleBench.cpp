// The battle screen under load: boards of 35 and 60 blocks sinking, and a merge chain of
// six steps. Reports the time per frame and the heap allocations per frame.
//
// A headless frame builds no picture unless something reads it (as whole games of
// autoplay run); the "Drawn" variants read the draw list after every frame, as the
// window does.

#include <benchmark/benchmark.h>

#include <memory>

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "scenes/BoardSetup.hpp"
#include "scenes/GameAssets.hpp"
#include "scenes/Screens.hpp"
#include "services/PoolCtrl.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

// Far above the launcher: a board placed here sinks for minutes before it can end a game.
constexpr engine::Vec3 kHighBoard{0, 40, 0};
constexpr std::size_t kFramesBeforeLift = 3600;

// A chain of six takes about 130 frames; one that runs far longer has stopped (a
// level-up or a dialog pausing the game), which would time something else.
constexpr std::size_t kFramesOfAStoppedChain = 1000;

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

// One frame; `drawn` also reads its picture, as the window does every frame.
void Frame(engine::HeadlessHost& host, bool drawn) {
  host.Frame();
  if (drawn) benchmark::DoNotOptimize(host.drawList().sprites().size());
}

// Rows of five, values that never match a neighbour, on a board that sinks all run.
std::unique_ptr<engine::HeadlessHost> StartSinkingBoard(int rows) {
  auto host = StartBattle();
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < BattleCtrl::ColNum; ++col)
      Place(row, col, 2 << ((row + col) % 2 + 2 * (row % 3)));
  }
  BattleCtrl::Instance()->boardTrans->SetPosition(kHighBoard);
  for (int i = 0; i < 60; ++i) Frame(*host, true);  // the draw list's buffers grow now
  return host;
}

void Report(benchmark::State& state, std::size_t allocations, std::size_t frames) {
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
}

// Frames of a sinking board; `drawn` reads the picture of every frame.
void RunSinkingBoard(benchmark::State& state, int rows, bool drawn) {
  auto host = StartSinkingBoard(rows);
  engine::GameObject& board = *BattleCtrl::Instance()->boardTrans;
  const std::size_t before = testing_support::TotalAllocations();
  std::size_t frames = 0;
  for (auto _ : state) {
    Frame(*host, drawn);
    // A long run would sink the board onto the launcher and end the game.
    if (++frames % kFramesBeforeLift == 0) board.SetPosition(kHighBoard);
  }
  Report(state, testing_support::TotalAllocations() - before, frames);
}

void BattleFrameWith35Blocks(benchmark::State& state) { RunSinkingBoard(state, 7, false); }
void BattleFrameWith35BlocksDrawn(benchmark::State& state) { RunSinkingBoard(state, 7, true); }
void BattleFrameWith60Blocks(benchmark::State& state) { RunSinkingBoard(state, 12, false); }

// A column that merges six times once an 8 lands under 8, 16, 32, ... 256.
// What a chain before it left in the column goes first.
BlockCtrl* PrepareChainOfSix() {
  const int column[] = {256, 128, 64, 32, 16, 8};
  for (int row = 0; row < BattleCtrl::MaxRowNum; ++row)
    board_setup::EmptyCell(*BattleCtrl::Instance(), row, 0);
  for (int row = 0; row < 6; ++row) Place(row, 0, column[row]);
  BlockCtrl* landed = Place(6, 0, 8);
  BattleCtrl::Instance()->curGameState = GameSate::ProcessingInput;
  return landed;
}

void StartChain(BlockCtrl* landed) {
  BattleCtrl& battle = *BattleCtrl::Instance();
  battle.blocksNeedCheckMerge.push_back(landed);
  battle.MergeBoard();
}

void MergeChainOfSixSteps(benchmark::State& state) {
  std::size_t allocations = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto host = StartBattle();
    BlockCtrl* landed = PrepareChainOfSix();
    state.ResumeTiming();
    const std::size_t before = testing_support::TotalAllocations();
    StartChain(landed);
    for (std::size_t chainFrames = 0; BattleCtrl::Instance()->curGameState == GameSate::ProcessingInput;
         ++chainFrames) {
      if (chainFrames == kFramesOfAStoppedChain) {
        state.SkipWithError("a merge chain did not end");
        return;
      }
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

// One frame of a running merge chain per iteration. Each chain runs on a screen of its
// own (made while the timer stands still) after a first chain there has warmed the
// screen's pools and buffers, so a level-up never stops one.
void RunMergeChain(benchmark::State& state, bool drawn) {
  std::unique_ptr<engine::HeadlessHost> host;
  std::size_t allocations = 0, frames = 0, chains = 0, framesOfChain = 0;
  auto chainRunning = [] { return BattleCtrl::Instance()->curGameState == GameSate::ProcessingInput; };
  // False when the warming chain did not end.
  auto newScreenAndChain = [&] {
    host.reset();
    host = StartBattle();
    StartChain(PrepareChainOfSix());
    for (std::size_t warming = 0; chainRunning(); ++warming) {
      if (warming == kFramesOfAStoppedChain) return false;
      Frame(*host, drawn);  // the draw list's buffers grow now
    }
    StartChain(PrepareChainOfSix());
    ++chains;
    framesOfChain = 0;
    return true;
  };
  for (auto _ : state) {
    if (host == nullptr || !chainRunning()) {
      state.PauseTiming();
      const bool started = newScreenAndChain();
      state.ResumeTiming();
      if (!started) {
        state.SkipWithError("a merge chain did not end");
        break;
      }
    }
    const std::size_t before = testing_support::TotalAllocations();
    Frame(*host, drawn);
    allocations += testing_support::TotalAllocations() - before;
    ++frames;
    if (++framesOfChain == kFramesOfAStoppedChain) {
      state.SkipWithError("a merge chain did not end");
      break;
    }
  }
  Report(state, allocations, frames);
  state.counters["frames_per_chain"] = static_cast<double>(frames) / static_cast<double>(chains ? chains : 1);
}

void MergeChainFrame(benchmark::State& state) { RunMergeChain(state, false); }
void MergeChainFrameDrawn(benchmark::State& state) { RunMergeChain(state, true); }

BENCHMARK(BattleFrameWith35Blocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BattleFrameWith35BlocksDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BattleFrameWith60Blocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(MergeChainFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(MergeChainFrameDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(MergeChainOfSixSteps)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
