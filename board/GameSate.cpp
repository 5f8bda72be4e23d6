/*
 * Turns a battle state into text for display or logs; a number outside the enum gives "?".
 */
#include "board/GameSate.hpp"

const char* GameSateName(GameSate state) {
  switch (state) {
    case GameSate::WaittingStart: return "WaittingStart";
    case GameSate::WaittingInput: return "WaittingInput";
    case GameSate::ProcessingInput: return "ProcessingInput";
    case GameSate::Pause: return "Pause";
    case GameSate::GameOver: return "GameOver";
  }
  return "?";
}
