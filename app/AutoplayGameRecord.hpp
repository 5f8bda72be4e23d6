#pragma once
// What the autoplay player keeps of each whole game, and the summary over games.
//
//   score         the battle's score when the final game-over panel showed
//   shots         blocks that left the launcher (the launcher took a new bullet)
//   merges        merge steps: one block absorbing its equal neighbours. Each step
//                 raises the score by the new value and a chain resolves one step at
//                 a time, so the player counts the frames in which the score rose
//   highestBlock  the largest value seen on the board
//   continues     times the game went on after the board reached the launcher
//   frames        frames from the first frame of the battle screen to its end
//   end           how the game ended: on the final game-over panel, or left before its
//                 end because a press (of the chaos player) reloaded the battle screen

#include <cstdint>
#include <ostream>
#include <vector>

namespace app {

enum class GameEnd { FinalPanel, Left };

struct GameRecord {
  int score = 0;
  int shots = 0;
  int merges = 0;
  int highestBlock = 0;
  int continues = 0;
  std::int64_t frames = 0;
  GameEnd end = GameEnd::FinalPanel;
};

struct AutoplaySummary {
  int games = 0;
  double meanScore = 0;
  int bestScore = 0;
  double meanShots = 0;
  int highestBlock = 0;
  std::int64_t totalFrames = 0;  // of the games; loading between games not included
  int left = 0;
};

AutoplaySummary Summarize(const std::vector<GameRecord>& games);

// "game 1: score 4212, shots 63, merges 41, highest 256, frames 5120", then what is
// out of the ordinary: ", continues 1", ", left before the end"
void PrintGameLine(std::ostream& out, int number, const GameRecord& game);
// "games 20: mean score 3120.5, best 8000, mean shots 60.2, highest block 1024, frames
// 123456", then ", 3 left before the end" when there were such games
void PrintSummaryLine(std::ostream& out, const AutoplaySummary& summary);

}  // namespace app
