#pragma once
// Gives the button on its own object the click sound.

#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"

class ClickAudioPlay : public engine::Cloneable<ClickAudioPlay> {
 public:
  // Found on its own object when it starts.
  engine::Button* button = nullptr;

  void PlayClickAudio();
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Start() override;
};
