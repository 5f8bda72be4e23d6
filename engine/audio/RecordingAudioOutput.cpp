/*
 * Notes each play under the clip's name, copied so that the record does not depend on the clip's
 * lifetime.
 */
#include "engine/audio/RecordingAudioOutput.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/World.hpp"

namespace engine {

void RecordingAudioOutput::Play(VoiceId voice, const AudioClip& clip, float volume) {
  plays_.Add({clip.name(), world_.time().unscaledTime, volume, voice});
}

void RecordingAudioOutput::Clear() {
  plays_.Clear();
  stops_.Clear();
}

}  // namespace engine
