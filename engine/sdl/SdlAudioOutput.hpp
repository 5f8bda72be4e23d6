#pragma once
// Plays the game's sounds through SDL's own audio device, mixed by the game itself
// (VoiceMixer.hpp): the sounds are short clips the game makes, so no decoder library is
// needed. Each clip is converted to the device's format once (on Preload or its first
// start). Without an audio device the game runs silently: the output logs "No audio
// device: sound is off" once and every call does nothing; the sound library's own
// complaints are kept out (AlsaQuiet.hpp).
//
// Neither a missing device nor the way out holds the game up. When SDL's audio starts
// but no device opens, the audio is left started rather than stopped on the start path
// (stopping SDL's ALSA driver waits for its device watcher, up to a tenth of a second).
// At the end of the run (StopForExit, then QuitSdlButAudio) the sounds are silenced and
// the device paused, but neither it nor SDL's audio is closed: closing an ALSA device
// through SDL sleeps while two buffers play out, and the device watcher is waited for
// again; the system closes the device with the process instead.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.hpp"
#include "engine/sdl/VoiceMixer.hpp"

namespace engine {

class SdlAudioOutput : public AudioOutput {
 public:
  static constexpr int kVoices = VoiceMixer::kVoices;

  SdlAudioOutput();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool isOpen() const { return device_ != 0; }
  // Converts the clips now, so the first start of each costs nothing.
  void Preload(const std::vector<AudioClip>& clips);

  void Play(VoiceId voice, const AudioClip& clip, float volume) override;
  void Stop(VoiceId voice) override;
  void SetPaused(bool paused) override;

  // The process is about to end: every sound stops and the device plays silence, and
  // the device is left open for the process's end to close. Call once the store is
  // written; nothing plays afterwards, and the output may go before SDL's audio does.
  void StopForExit();

  // What the device is doing, for tests.
  int soundingVoices() const;
  bool paused() const;

 private:
  // Stops every voice and pauses the device.
  void Silence();
  static void Fill(void* self, std::uint8_t* stream, int bytes);
  const std::vector<std::int16_t>& SamplesOf(const AudioClip& clip);

  bool audioStarted_ = false;  // SDL's audio subsystem, whether or not a device opened
  std::uint32_t device_ = 0;   // SDL's device id; 0: no device
  bool leftForExit_ = false;
  // Each clip in the device's format, kept while the device plays; empty: the clip
  // could not be converted (or holds nothing).
  std::unordered_map<std::uint64_t, std::vector<std::int16_t>> sounds_;
  VoiceMixer mixer_;  // touched by SDL's audio thread: only with the device locked
};

// The clip as the output plays it: 16-bit stereo at 44100 Hz, converted by SDL's own
// converter (floats clamped to -1..1); empty when SDL cannot convert it.
std::vector<std::int16_t> DeviceSamplesOf(const AudioClip& clip);

// SDL_Quit for a process about to end, but for SDL's audio, which is left to the process's
// end (see StopForExit).
void QuitSdlButAudio();

}  // namespace engine
