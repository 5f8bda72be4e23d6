#pragma once
// An output that plays nothing and writes down what it was asked, with the world's
// unscaled time of each request: for tests and the headless host.

#include <string>
#include <vector>

#include "engine/audio/AudioOutput.hpp"

namespace engine {

class World;

struct RecordedPlay {
  std::string clipName;
  double unscaledTime = 0;
  float volume = 0;
  VoiceId voice = 0;
};

class RecordingAudioOutput : public AudioOutput {
 public:
  explicit RecordingAudioOutput(const World& world) : world_(world) {}

  void Play(VoiceId voice, const AudioClip& clip, float volume) override;
  void Stop(VoiceId voice) override { stops_.push_back(voice); }
  void SetPaused(bool paused) override { paused_ = paused; }

  const std::vector<RecordedPlay>& plays() const { return plays_; }
  const std::vector<VoiceId>& stops() const { return stops_; }
  bool paused() const { return paused_; }
  void Clear();

 private:
  const World& world_;
  std::vector<RecordedPlay> plays_;
  std::vector<VoiceId> stops_;
  bool paused_ = false;
};

}  // namespace engine
