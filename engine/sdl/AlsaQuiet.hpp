#pragma once
// ALSA's library writes its own complaints ("ALSA lib pcm.c:...: Unknown PCM default"
// and the lines of configuration that led there) straight to standard error when a
// machine has no sound card, before SDL hears that the device failed. The game says
// once that sound is off; those lines would only bury that. SilenceAlsaErrors gives
// ALSA a handler that drops them, for the rest of the run.
//
// SDL loads ALSA itself when it needs it, so the game does not link it either: the
// library is opened by name, and kept open so the handler stays in place. Without
// ALSA on the machine there is nothing to silence and nothing happens.

namespace engine {

// Call before SDL starts its audio. Safe to call more than once.
void SilenceAlsaErrors();

}  // namespace engine
