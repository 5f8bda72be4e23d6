#pragma once
// The tutorial hand that taps: the tapping hand presses with the ring under its finger,
// then lifts into the open hand while the ring fades, and rests. One timeline is built
// when the component is created and kept after it ends, so each Show() replays it from
// the start; nothing shows until the first Show(). Runs on game time.

#include <array>
#include <cstddef>

#include "engine/core/Component.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"

namespace engine {
class GameObject;
}

class HandTapAnimCtrl : public engine::Cloneable<HandTapAnimCtrl> {
 public:
  static constexpr float StopFadeDuration = 0.4f;

  engine::SpriteRenderer* hand = nullptr;     // the open hand
  engine::SpriteRenderer* handTap = nullptr;  // the hand pressing
  engine::SpriteRenderer* circle = nullptr;   // the ring under the fingertip

  HandTapAnimCtrl() = default;
  // A copy takes the configuration only; it builds its own timeline when it wakes.
  HandTapAnimCtrl(const HandTapAnimCtrl& other)
      : Cloneable(other), hand(other.hand), handTap(other.handTap), circle(other.circle) {}

  // Open hand showing, the rest hidden, and the tap played from its start.
  void Show();
  // Holds the tap where it is and fades all three sprites out, on unscaled time.
  void Stop();

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  enum Part : std::size_t { kHand, kHandTap, kCircle, kPartCount };

  bool HasSprites() const { return hand != nullptr && handTap != nullptr && circle != nullptr; }
  // The sprite, or nullptr once its object is gone: a sprite destroyed on its own is
  // left alone instead of being written to.
  engine::SpriteRenderer* Live(Part part) const;
  void SetAlpha(Part part, float alpha) const;
  void KillStopFades();

  engine::SequenceHandle timeline_;
  std::array<engine::ObjectHandle, kPartCount> spriteObjects_{};
  std::array<engine::TweenHandle, kPartCount> stopFades_{};
};
