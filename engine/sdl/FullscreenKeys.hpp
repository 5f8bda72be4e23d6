#pragma once
// The desktop's two fullscreen keys: F11, and Enter (either one) with Alt held. They
// are the window's, never the game's: the key that toggles and its release are both
// taken before the game's keys are read, so Enter with Alt never also plays.

union SDL_Event;

namespace engine {

enum class FullscreenKey {
  None,    // not one of them: the game's to read
  Toggle,  // a fresh press: fullscreen on or off
  Taken,   // a held key's repeat or its release: nothing, and not the game's either
};

FullscreenKey FullscreenKeyOf(const SDL_Event& event);

}  // namespace engine
