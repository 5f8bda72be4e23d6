#pragma once
// The sound switch that the pause and game-over dialogs both carry: a touch flips the
// stored effects setting, and the two icons show which way it stands.

#include "engine/ui/Image.hpp"

namespace sound_switch {

// Enables `onImg` when sound effects are on, `offImg` otherwise.
void Show(engine::Image& onImg, engine::Image& offImg);
// Turns the effects to the opposite of their stored state (and stores it).
void Flip();

}  // namespace sound_switch
