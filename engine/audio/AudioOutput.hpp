#pragma once
// Where started sounds go: the backend's mixer implements this. Each start gets a voice
// id from the audio system (never 0, never reused), so a later Stop names the exact
// sound to cut.

#include <cstdint>

namespace engine {

class AudioClip;

using VoiceId = std::uint32_t;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // volume is 0..1.
  virtual void Play(VoiceId voice, const AudioClip& clip, float volume) = 0;
  // Stopping a voice that has already ended is harmless.
  virtual void Stop(VoiceId voice) = 0;
  // The app went to the background (true) or came back (false).
  virtual void SetPaused(bool /*paused*/) {}
};

}  // namespace engine
