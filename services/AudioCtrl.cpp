/*
 * Plays sound effects only while a stored switch is on. Waking publishes the object as the current
 * controller and copies the switches from the preferences into fields. Playing tests the field,
 * while IsEnableEffect asks the store, so SetEnableEffect writes both to keep them in step.
 * PlayNow reaches the current controller without the caller holding it.
 */
#include "services/AudioCtrl.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "engine/store/Prefs.hpp"

namespace {

// Any stored number other than 1 means off.
bool IsSwitchOn(std::string_view key) { return engine::Prefs::GetInt(key, 1) == 1; }

}  // namespace

const std::array<AudioCtrl::Effect, 14> AudioCtrl::kEffects = {{
    {"button", &AudioCtrl::button},
    {"launch", &AudioCtrl::launch},
    {"shoot", &AudioCtrl::shoot},
    {"merge", &AudioCtrl::merge},
    {"streak", &AudioCtrl::streak},
    {"coin", &AudioCtrl::coin},
    {"rewardCoin", &AudioCtrl::rewardCoin},
    {"milestone", &AudioCtrl::milestone},
    {"congrats", &AudioCtrl::congrats},
    {"winEffect", &AudioCtrl::winEffect},
    {"danger", &AudioCtrl::danger},
    {"gameOver", &AudioCtrl::gameOver},
    {"revive", &AudioCtrl::revive},
    {"purchase", &AudioCtrl::purchase},
}};

void AudioCtrl::Awake() {
  instance = this;
  enableEffect_ = IsSwitchOn(Key_EnableEffect);
  enableBg_ = IsSwitchOn(Key_EnableBg);
}

void AudioCtrl::OnDestroy() {
  // A newer controller may have taken the slot in its own Awake; clearing it regardless would
  // leave that one unreachable.
  if (instance == this) instance = nullptr;
}

void AudioCtrl::PlayEffect(engine::AudioSource* source, float delayTime) {
  if (!enableEffect_ || source == nullptr) return;
  if (delayTime > 0) {
    source->PlayDelayed(delayTime);
  } else {
    source->Play();
  }
}

void AudioCtrl::PlayClick(engine::AudioSource* source) {
  if (enableEffect_ && source != nullptr) source->Play();
}

void AudioCtrl::ForcePlayEffect(engine::AudioSource* source) { PlayClick(source); }

void AudioCtrl::PlayNow(engine::AudioSource* AudioCtrl::*source) {
  if (instance != nullptr) instance->PlayClick(instance->*source);
}

const engine::AudioClip* AudioCtrl::MergeClipFor(int chainStep) const {
  if (mergeSteps.empty()) return merge != nullptr ? merge->clip : nullptr;
  const int last = static_cast<int>(mergeSteps.size()) - 1;
  // Steps count from 1 and are clamped at both ends: with three clips, step 1 takes index 0, step
  // 5 takes index 2, and step 0 takes index 0.
  return mergeSteps[static_cast<std::size_t>(std::clamp(chainStep - 1, 0, last))];
}

// One source for every step: the steps of a chain are far enough apart that none cuts
// the one before, and swapping the clip costs nothing in the frame.
void AudioCtrl::PlayMerge(int chainStep) {
  if (!enableEffect_ || merge == nullptr) return;
  // With no step clips this hands the source back its own clip.
  merge->clip = MergeClipFor(chainStep);
  merge->Play();
}

void AudioCtrl::SetEnableEffect(bool value) {
  enableEffect_ = value;
  engine::Prefs::SetInt(Key_EnableEffect, value ? 1 : 0);
}

bool AudioCtrl::IsEnableEffect() const { return IsSwitchOn(Key_EnableEffect); }

void AudioCtrl::RemapReferences(const engine::CloneMap& map) {
  // Walks the table, so a source left out of kEffects would not be remapped.
  for (const Effect& effect : kEffects) map.Remap(this->*effect.source);
}
