#pragma once
// Starts sounds for the AudioSources of one world and hands them to the output.
//
// Make one per world after the world (it registers itself as a frame system) and
// destroy it before the world. Sources find it through AudioSystem::Of(world); a world
// without one is silent.
//
// Immediate starts reach the output inside the call that made them. Delayed starts
// wait in a queue and fire in the system's frame step of the first frame whose
// unscaled time has reached their due time, earliest first (ties in the order they were
// asked for). Unscaled time keeps running while the game's time scale is 0, so a paused
// game still hears them. Once queued, a delayed start is committed, as on the platforms
// we ship on: it fires with the clip and volume it was given, even if its source is
// stopped, disabled or destroyed in the meantime.
//
// Without an output every start is still counted (startCount) and then dropped.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioOutput.hpp"
#include "engine/core/FrameSystem.hpp"

namespace engine {

class AudioClip;
class AudioSource;

class AudioSystem : public FrameSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* Of(const World& world);

  // nullptr detaches the output; the caller keeps ownership.
  void SetOutput(AudioOutput* output) { output_ = output; }
  AudioOutput* output() const { return output_; }

  VoiceId StartNow(const AudioClip& clip, float volume);
  // `source` (may be null) hears about the start when it fires, if it still exists then.
  void StartAt(double unscaledTime, const AudioClip& clip, float volume, AudioSource* source);
  void StopVoice(VoiceId voice);
  // A source going away: its queued starts will still fire, just without telling it.
  void Forget(const AudioSource& source);

  std::size_t startCount() const { return startCount_; }
  std::size_t pendingCount() const { return pending_.size(); }

  void Step(World& world) override;
  void OnApplicationPause(bool paused) override;

 private:
  struct PendingStart {
    double dueTime;
    const AudioClip* clip;
    float volume;
    AudioSource* source;
  };

  World& world_;
  AudioOutput* output_ = nullptr;
  std::vector<PendingStart> pending_;  // sorted by due time, ties in request order
  std::vector<PendingStart> firing_;
  std::size_t startCount_ = 0;
  VoiceId lastVoice_ = 0;
};

}  // namespace engine
