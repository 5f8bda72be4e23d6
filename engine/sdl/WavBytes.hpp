#pragma once
// A clip as the bytes of a WAV file (16-bit PCM, the clip's rate and channels), which
// SDL_mixer loads from memory and converts to the device's format itself. Float clips
// are clamped to -1..1 and rounded to 16 bits.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

std::vector<std::uint8_t> WavBytesOf(const AudioClip& clip);

}  // namespace engine
