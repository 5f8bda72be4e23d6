#include "services/ClickAudioPlay.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "services/AudioCtrl.hpp"

void ClickAudioPlay::Start() {
  button = gameObject().GetComponent<engine::Button>();
  // The listener lives on a button of this same object, so it never outlives us.
  if (button != nullptr) button->onClick.AddListener([this] { PlayClickAudio(); });
}

void ClickAudioPlay::PlayClickAudio() {
  AudioCtrl* audio = AudioCtrl::Instance();
  if (audio != nullptr) audio->PlayClick(audio->button);
}

void ClickAudioPlay::RemapReferences(const engine::CloneMap& map) { map.Remap(button); }
