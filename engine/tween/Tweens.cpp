/*
 * Each call looks up the current manager afresh, so MakeCurrent redirects the calls that follow
 * it; with no manager current, Current prints a message and aborts.
 */
#include "engine/tween/Tweens.hpp"

namespace engine {

SequenceHandle Tweens::Sequence() { return TweenManager::Current().Sequence(); }

TweenHandle Tweens::DelayedCall(float seconds, TweenCallback callback, bool unscaled) {
  return TweenManager::Current().DelayedCall(seconds, static_cast<TweenCallback&&>(callback), unscaled);
}

std::size_t Tweens::ActiveCount() { return TweenManager::Current().ActiveCount(); }

void Tweens::KillAll(bool complete) { TweenManager::Current().KillAll(complete); }

std::size_t Tweens::Kill(GameObject& object, bool complete) {
  return TweenManager::Current().Kill(object, complete);
}

}  // namespace engine
