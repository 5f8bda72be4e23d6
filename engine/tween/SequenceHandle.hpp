#pragma once
// Sequences: tweens and callbacks placed on one timeline, played as a unit.
//
//   Tweens::Sequence()
//       .InsertCallback(0, [this] { SetAlphas(); })
//       .Insert(0, DOFade(ring, 1, 0.5f))
//       .InsertCallback(0.2f, [this] { SwitchSprites(); })
//       .Insert(0.2f, DOFade(glow, 0, 0.3f))
//       .AppendInterval(0.5f)
//       .SetAutoKill(false);
//
// Placing (only before the sequence first starts; refused with a warning after):
// - Append puts a tween at the current end; Join at the start of the tween appended,
//   joined or inserted last (0 if none); Insert at a given time. A placed tween takes
//   its delay and loops with it (endless loops count as one). The sequence lasts until
//   its last child ends, or longer with intervals.
// - Only fresh, free-standing tweens can be placed; from then on the sequence alone
//   drives them (see TweenHandle.hpp). A sequence cannot hold another sequence.
// - A child tween reads its start value when the sequence first reaches it; later
//   passes (loops, Restart) re-apply that recorded value.
//
// Callbacks (AppendCallback, InsertCallback) fire when the playhead moves onto or
// over their time while the sequence plays or completes: once per pass, in time order
// (ties in placing order), also when one update crosses several of them or several
// loops. Each Restart-type loop starts afresh, so a callback at 0 fires at its start;
// on a yoyo's way back they fire in reverse order. Goto and Restart fire none.
// A child tween's OnComplete fires the same way, when a pass reaches the tween's end,
// in time order with the callbacks. Each callback sees the children as they are at
// its own time, even inside one long update.
//
// A callback that restarts, completes, kills or seeks its own sequence takes over:
// the rest of the move that fired it is dropped (Complete fires what remains itself).

#include "engine/tween/TweenHandle.hpp"

namespace engine {

class SequenceHandle : public PlayableOptions<SequenceHandle> {
 public:
  SequenceHandle() = default;

  SequenceHandle Append(TweenHandle tween) const;
  SequenceHandle Join(TweenHandle tween) const;
  SequenceHandle Insert(float atTime, TweenHandle tween) const;
  SequenceHandle AppendInterval(float seconds) const;
  // Shifts everything placed so far later by `seconds`.
  SequenceHandle PrependInterval(float seconds) const;
  SequenceHandle AppendCallback(TweenCallback callback) const;
  SequenceHandle InsertCallback(float atTime, TweenCallback callback) const;

 private:
  friend class TweenManager;
  SequenceHandle(TweenManager* manager, tween_internal::NodeRef ref) : PlayableOptions(manager, ref) {}
};

}  // namespace engine
