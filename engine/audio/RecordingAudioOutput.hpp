#pragma once
// An output that plays nothing and writes down what it was asked, with the world's
// unscaled time of each request: for tests and the headless host. It keeps only the
// last `keep` requests (RecentList), so a host that plays for hours holds no more than
// one that played for a minute.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.hpp"
#include "engine/core/RecentList.hpp"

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
  static constexpr std::size_t kDefaultKeep = 256;

  explicit RecordingAudioOutput(const World& world, std::size_t keep = kDefaultKeep)
      : world_(world), plays_(keep), stops_(keep) {}

  void Play(VoiceId voice, const AudioClip& clip, float volume) override;
  void Stop(VoiceId voice) override { stops_.Add(voice); }
  void SetPaused(bool paused) override { paused_ = paused; }

  // A copy of the plays kept, oldest first.
  std::vector<RecordedPlay> plays() const { return plays_.Kept(); }
  std::size_t keptPlayCount() const { return plays_.size(); }
  // Plays ever requested, kept or not; the first kept one is number firstKeptPlay().
  std::uint64_t playCount() const { return plays_.Total(); }
  std::uint64_t firstKeptPlay() const { return plays_.FirstKept(); }
  std::vector<VoiceId> stops() const { return stops_.Kept(); }
  bool paused() const { return paused_; }
  // Forgets what was kept; playCount() goes on counting.
  void Clear();

 private:
  const World& world_;
  RecentList<RecordedPlay> plays_;
  RecentList<VoiceId> stops_;
  bool paused_ = false;
};

}  // namespace engine
