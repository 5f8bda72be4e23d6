#pragma once
// In a player's first game, the tap hand shows beside the start prompt and taps again
// and again while the prompt waits; it fades away once the game starts.

#include <vector>

#include "engine/core/Component.hpp"
#include "services/HandTapAnimCtrl.hpp"

namespace engine {
class GameObject;
}

class FirstGameTapHand : public engine::Cloneable<FirstGameTapHand> {
 public:
  // From one tap to the next: the tap itself takes 1 s.
  static constexpr float TapInterval = 1.3f;

  static inline FirstGameTapHand* instance = nullptr;

  HandTapAnimCtrl* tapHand = nullptr;
  engine::GameObject* prompt = nullptr;  // the start prompt
  engine::GameObject* hint = nullptr;    // how to aim and shoot, shown with the hand
  // Panels that may lie over the prompt (the boosters panel, the pause dialog): while
  // one shows, the hand waits.
  std::vector<engine::GameObject*> coveredBy;

  bool shown() const { return shown_; }

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Awake() override { instance = this; }
  void Update() override;
  void OnDestroy() override;

 private:
  bool Wanted() const;

  bool shown_ = false;
  float sinceTap_ = 0;
};
