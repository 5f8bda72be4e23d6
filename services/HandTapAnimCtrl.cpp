#include "services/HandTapAnimCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Shortcuts.hpp"

namespace {

constexpr float kLiftAt = 0.2f;  // the finger comes up
constexpr float kRingDimDuration = 0.5f;
constexpr float kRingDimAlpha = 0.2f;
constexpr float kRingFadeDuration = 0.3f;
// Appended after the last fade, which ends at 0.2 + 0.3 = 0.5 seconds, so the whole timeline lasts
// 1 second.
constexpr float kRest = 0.5f;

}  // namespace

void HandTapAnimCtrl::Awake() {
  if (!HasSprites()) return;
  // The order must match Part, because Live uses a Part as the index into these handles.
  spriteObjects_ = {hand->gameObject().handle(), handTap->gameObject().handle(),
                    circle->gameObject().handle()};
  // Linked to this object: the callbacks, which use this component, die with it.
  timeline_ = engine::Tweens::Sequence()
                  .InsertCallback(0,
                                  [this] {
                                    SetAlpha(kHandTap, 1);
                                    SetAlpha(kCircle, 1);
                                    SetAlpha(kHand, 0);
                                  })
                  .Insert(0, engine::DOFade(*circle, kRingDimAlpha, kRingDimDuration))
                  .InsertCallback(kLiftAt,
                                  [this] {
                                    SetAlpha(kHandTap, 0);
                                    SetAlpha(kHand, 1);
                                  })
                  .Insert(kLiftAt, engine::DOFade(*circle, 0, kRingFadeDuration))
                  .AppendInterval(kRest)
                  .SetAutoKill(false)
                  .SetLink(gameObject());
  timeline_.Pause();
}

void HandTapAnimCtrl::Show() {
  if (!HasSprites()) return;
  // A stop fade still running would go on pulling the alphas to 0 during the new tap.
  KillStopFades();
  // Restarting puts the ring back to the alpha it had when the timeline first played,
  // so the hidden start is set after it.
  timeline_.Restart();
  SetAlpha(kHandTap, 0);
  SetAlpha(kCircle, 0);
  SetAlpha(kHand, 1);
}

void HandTapAnimCtrl::Stop() {
  if (!HasSprites()) return;
  timeline_.Pause();
  KillStopFades();
  for (std::size_t part = 0; part < kPartCount; ++part) {
    if (engine::SpriteRenderer* sprite = Live(static_cast<Part>(part)))
      // On unscaled time: the pause dialog that covers the prompt stops the game's clock,
      // and a hand left standing over the dialog would point at nothing.
      stopFades_[part] = engine::DOFade(*sprite, 0, StopFadeDuration).SetUpdate(true);
  }
}

engine::SpriteRenderer* HandTapAnimCtrl::Live(Part part) const {
  // The handle is checked first because the raw sprite pointers are not cleared when their object
  // is destroyed.
  if (world().Resolve(spriteObjects_[part]) == nullptr) return nullptr;
  switch (part) {
    case kHand: return hand;
    case kHandTap: return handTap;
    default: return circle;
  }
}

void HandTapAnimCtrl::SetAlpha(Part part, float alpha) const {
  if (engine::SpriteRenderer* sprite = Live(part)) sprite->SetColor(sprite->color().WithAlpha(alpha));
}

void HandTapAnimCtrl::KillStopFades() {
  for (engine::TweenHandle& fade : stopFades_) fade.Kill();
  stopFades_ = {};
}

void HandTapAnimCtrl::RemapReferences(const engine::CloneMap& map) {
  map.Remap(hand);
  map.Remap(handTap);
  map.Remap(circle);
}
