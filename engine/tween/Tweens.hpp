#pragma once
// How game code makes tweens: through the current TweenManager (TweenManager.hpp).
//
//   Tweens::To([this] { return shown; }, [this](int v) { SetShown(v); }, 55, 0.2f);
//   Tweens::DelayedCall(1.5f, [this] { ShowHint(); });
//   Tweens::Sequence().Append(DOScale(block, 1.3f, 0.1f)).Append(DOScale(block, 1, 0.1f))
//       .AppendCallback([this] { ShiftBoard(); });
//
// The contract of every tween (start values, first advance, zero length, completion,
// links, callbacks, and what a screen load kills) is stated in TweenManager.hpp; shortcuts for objects and
// components are in Shortcuts.hpp.

#include <cstddef>

#include "engine/tween/TweenManager.hpp"

namespace engine {

struct Tweens {
  template <class T, class Getter, class Setter>
  static TweenHandle To(Getter getter, Setter setter, T endValue, float duration) {
    return TweenManager::Current().To<T>(getter, setter, endValue, duration);
  }
  static SequenceHandle Sequence();
  static TweenHandle DelayedCall(float seconds, TweenCallback callback, bool unscaled = false);
  static std::size_t ActiveCount();
  static void KillAll(bool complete = false);
  static std::size_t Kill(GameObject& object, bool complete = false);
};

}  // namespace engine
