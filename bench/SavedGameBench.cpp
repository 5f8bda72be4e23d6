// The saved game of a full board (100 cells): writing its text when the app goes away,
// and reading it back, checks included, at the next start.

#include <benchmark/benchmark.h>

#include <string>

#include "board/SavedGameRecord.hpp"

namespace {

SavedGame FullBoard() {
  SavedGame game;
  game.score = 123456;
  game.boardPos = -3.7f;
  game.boardMoveDownSpeed = 0.46f;
  game.curBulletVal = 64;
  for (int row = 0; row < SavedGame::RowCount; ++row) {
    for (int col = 0; col < SavedGame::ColCount; ++col)
      game.blocks.push_back({row, col, false, 2 << ((row + col) % 12)});
  }
  game.shootedBullet = BlockCoor(19, 2);
  return game;
}

void WriteFullBoardRecord(benchmark::State& state) {
  const SavedGame game = FullBoard();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = SavedGameToText(game);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(WriteFullBoardRecord);

void ReadFullBoardRecord(benchmark::State& state) {
  const std::string text = SavedGameToText(FullBoard());
  for (auto _ : state) {
    SavedGameReading reading = ReadSavedGame(text);
    if (!reading.game) state.SkipWithError("the record was refused");
    benchmark::DoNotOptimize(reading);
  }
}
BENCHMARK(ReadFullBoardRecord);

}  // namespace
