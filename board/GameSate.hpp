#pragma once
// The battle's states. The spelling is the game's own.

#include <cstdint>

enum class GameSate : std::int32_t {
  WaittingStart = 0,    // the start prompt is shown; the board waits for a tap
  WaittingInput = 1,    // the player may aim and shoot; the board sinks
  ProcessingInput = 2,  // a shot flies or merges resolve; no new shot
  Pause = 3,            // pause dialog, level panel or congratulations
  GameOver = 4,         // the board reached the launcher
};

const char* GameSateName(GameSate state);
