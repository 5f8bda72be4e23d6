/*
 * Turns play requests into voices of the world's AudioSystem and tracks the one that is current.
 * Immediate starts go out within the call; delayed ones are queued with this source attached, and
 * the system reports back through OnDelayedStartFired. Whether a sound still plays is worked out
 * from unscaled time against endTime_, since the output reports no end.
 */
#include "engine/audio/AudioSource.hpp"

#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other), clip(other.clip), volume(other.volume) {}

AudioSystem* AudioSource::SystemForStart(const char* action) const {
  if (!isActiveAndEnabled()) {
    Log::Warning(std::string(action) + " refused: the audio source on '" + gameObject().name() +
                 "' is disabled or inactive");
    return nullptr;
  }
  if (clip == nullptr) {
    Log::Warning(std::string(action) + " refused: the audio source on '" + gameObject().name() +
                 "' has no clip");
    return nullptr;
  }
  return AudioSystem::Of(world());
}

void AudioSource::Play() {
  AudioSystem* system = SystemForStart("Play");
  if (system == nullptr) return;
  // Comes after the checks, so a refused Play leaves the current sound alone.
  Stop();
  const double now = world().time().unscaledTime;
  OnStarted(system->StartNow(*clip, volume), now + clip->duration());
}

void AudioSource::PlayDelayed(float seconds) {
  if (seconds <= 0) return Play();
  AudioSystem* system = SystemForStart("PlayDelayed");
  if (system == nullptr) return;
  ++waitingStarts_;
  system->StartAt(world().time().unscaledTime + static_cast<double>(seconds), *clip, volume, this);
}

void AudioSource::Stop() {
  if (voice_ == 0) return;
  // A 2 s clip started at 10 has endTime_ 12; from then on the voice is forgotten without a call
  // to the output.
  if (world().time().unscaledTime < endTime_) {
    if (AudioSystem* system = AudioSystem::Of(world())) system->StopVoice(voice_);
  }
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  return waitingStarts_ > 0 || (voice_ != 0 && world().time().unscaledTime < endTime_);
}

void AudioSource::OnStarted(VoiceId voice, double endTime) {
  Stop();
  voice_ = voice;
  endTime_ = endTime;
}

void AudioSource::OnDelayedStartFired(VoiceId voice, double endTime) {
  --waitingStarts_;
  OnStarted(voice, endTime);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  // Queued starts hold a raw pointer to this source, which has to be cleared before it dies.
  if (AudioSystem* system = AudioSystem::Of(world())) system->Forget(*this);
}

}  // namespace engine
