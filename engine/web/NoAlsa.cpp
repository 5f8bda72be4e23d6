// A page's sound goes through the browser's audio: there is no ALSA whose lines need quieting.

#include "engine/sdl/AlsaQuiet.hpp"

namespace engine {

void SilenceAlsaErrors() {}

}  // namespace engine
