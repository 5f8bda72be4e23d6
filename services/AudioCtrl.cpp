/*
 * Plays sounds only while the effect switch is on. Awake copies the stored switches into fields,
 * the play calls check the field, and SetEnableEffect writes field and store together so that they
 * agree. A switch never stored reads as 1, so it starts on.
 */
#include "services/AudioCtrl.hpp"

#include "engine/core/World.hpp"
#include "engine/store/Prefs.hpp"

namespace {

// Any stored number other than 1 means off.
bool IsSwitchOn(std::string_view key) { return engine::Prefs::GetInt(key, 1) == 1; }

}  // namespace

void AudioCtrl::Awake() {
  instance = this;
  enableEffect_ = IsSwitchOn(Key_EnableEffect);
  enableBg_ = IsSwitchOn(Key_EnableBg);
}

// Only the current instance clears the pointer, so destroying an older one leaves a newer one
// reachable.
void AudioCtrl::OnDestroy() {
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

void AudioCtrl::SetEnableEffect(bool value) {
  enableEffect_ = value;
  engine::Prefs::SetInt(Key_EnableEffect, value ? 1 : 0);
}

bool AudioCtrl::IsEnableEffect() const { return IsSwitchOn(Key_EnableEffect); }

void AudioCtrl::RemapReferences(const engine::CloneMap& map) {
  map.Remap(button);
  map.Remap(shoot);
  map.Remap(merge);
  map.Remap(coin);
  map.Remap(rewardCoin);
  map.Remap(winEffect);
}
