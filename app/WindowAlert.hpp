#pragma once
// A message for a player who started the game from a desktop and may never see its
// standard error. Blocks until the player closes it; does nothing without a display.

#include <string>

namespace app {

void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace app
