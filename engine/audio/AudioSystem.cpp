/*
 * Numbers voices, passes starts to the output and holds delayed starts in a queue sorted by due
 * time. StartAt inserts into it; the frame's Step moves the due entries from pending_ to firing_
 * and starts them through StartNow, telling the source if one is still attached. A shared list of
 * live systems lets Of find the one for a world.
 */
#include "engine/audio/AudioSystem.hpp"

#include <algorithm>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/World.hpp"

namespace engine {

namespace {

// Frame times are sums of float steps; this keeps a start due "now" from slipping a frame.
constexpr double kClockSlack = 1e-9;

std::vector<AudioSystem*>& Systems() {
  static std::vector<AudioSystem*> systems;
  return systems;
}

}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world) {
  pending_.reserve(32);
  firing_.reserve(32);
  Systems().push_back(this);
  world_.AddFrameSystem(*this);
}

AudioSystem::~AudioSystem() {
  world_.RemoveFrameSystem(*this);
  std::vector<AudioSystem*>& systems = Systems();
  systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

AudioSystem* AudioSystem::Of(const World& world) {
  for (AudioSystem* system : Systems()) {
    if (&system->world_ == &world) return system;
  }
  return nullptr;
}

VoiceId AudioSystem::StartNow(const AudioClip& clip, float volume) {
  ++startCount_;
  // Incremented before use, so the first voice is 1 and 0 stays free to mean none.
  const VoiceId voice = ++lastVoice_;
  if (output_ != nullptr) output_->Play(voice, clip, Clamp01(volume));
  return voice;
}

void AudioSystem::StartAt(double unscaledTime, const AudioClip& clip, float volume, AudioSource* source) {
  // upper_bound lands after equal times: a new 5 in 3, 5, 7 goes between 5 and 7, which keeps ties
  // in request order.
  const auto after =
      std::upper_bound(pending_.begin(), pending_.end(), unscaledTime,
                       [](double time, const PendingStart& start) { return time < start.dueTime; });
  pending_.insert(after, PendingStart{unscaledTime, &clip, volume, source});
}

void AudioSystem::StopVoice(VoiceId voice) {
  if (output_ != nullptr && voice != 0) output_->Stop(voice);
}

void AudioSystem::Forget(const AudioSource& source) {
  for (PendingStart& start : pending_) {
    if (start.source == &source) start.source = nullptr;
  }
  // Covers a source that goes away while Step is still working through its batch.
  for (PendingStart& start : firing_) {
    if (start.source == &source) start.source = nullptr;
  }
}

void AudioSystem::Step(World& world) {
  const double now = world.time().unscaledTime;
  const auto firstLater = std::find_if(pending_.begin(), pending_.end(), [now](const PendingStart& start) {
    return start.dueTime > now + kClockSlack;
  });
  // Moved aside first: whatever a start triggers may queue new starts.
  firing_.assign(pending_.begin(), firstLater);
  // Has to follow the copy, since erasing invalidates firstLater.
  pending_.erase(pending_.begin(), firstLater);
  for (std::size_t i = 0; i < firing_.size(); ++i) {
    const PendingStart start = firing_[i];
    const VoiceId voice = StartNow(*start.clip, start.volume);
    // The end counts from this frame, not the due time: due at 5 but fired at 5.25, a 1 s clip
    // ends at 6.25.
    if (start.source != nullptr) start.source->OnDelayedStartFired(voice, now + start.clip->duration());
  }
  firing_.clear();
}

void AudioSystem::OnApplicationPause(bool paused) {
  if (output_ != nullptr) output_->SetPaused(paused);
}

}  // namespace engine
