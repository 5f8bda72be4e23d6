#pragma once
// Plays a clip at a volume through the world's AudioSystem. A source plays one clip at a
// time: starting again cuts the sound it was playing.
//
//   Play()              starts now
//   PlayDelayed(s)      starts after s seconds of unscaled time (s <= 0: now); the start
//                       is committed once asked for (see AudioSystem.hpp)
//   Stop()              cuts the sound playing now; it does not cancel a delayed start
//   isPlaying()         a sound of this source is playing (for the clip's duration), or
//                       a delayed start of it is still waiting
//
// Starting needs the source enabled on an active object, as on the platform; otherwise
// the request is logged and ignored. Disabling the source cuts its sound. Copies keep
// clip and volume but nothing that is playing.

#include "engine/audio/AudioOutput.hpp"
#include "engine/core/Component.hpp"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource : public Cloneable<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  AudioSource& operator=(const AudioSource&) = delete;

  const AudioClip* clip = nullptr;
  float volume = 1;  // 0..1; values outside are clamped when a sound starts

  void Play();
  void PlayDelayed(float seconds);
  void Stop();
  bool isPlaying() const;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  // Checks that a start may happen now; returns the system to start it on, or null.
  AudioSystem* SystemForStart(const char* action) const;
  void OnStarted(VoiceId voice, double endTime);
  void OnDelayedStartFired(VoiceId voice, double endTime);

  VoiceId voice_ = 0;
  double endTime_ = 0;  // unscaled time at which the current sound ends
  int waitingStarts_ = 0;
};

}  // namespace engine
