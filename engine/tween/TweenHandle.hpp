#pragma once
// Handles: how game code holds and controls tweens and sequences. A handle is a small
// value (manager, slot, generation); copy it freely. Once its tween dies (killed,
// completed with auto-kill, or its linked object destroyed) every operation on the
// handle does nothing and every query answers false or 0. A default handle is stale.
// Handles must not be used after their TweenManager is destroyed.
//
// Options return the handle, so they chain:
//   DOScale(block, 1.3f, 0.1f).SetEase(Ease::OutBack).OnComplete([this] { ShiftBoard(); });
//
// A tween placed in a sequence is driven by that sequence only: it keeps SetEase,
// OnComplete and SetLink, and refuses (with a warning) the options that change its
// timing and the controls (Pause, Play, Restart, Complete, Kill, Goto).

#include "engine/tween/Ease.hpp"
#include "engine/tween/Timeline.hpp"
#include "engine/tween/TweenNode.hpp"

namespace engine {

class GameObject;
class TweenManager;
class SequenceHandle;

class PlayableHandle {
 public:
  PlayableHandle() = default;

  // Not dead yet. A finished tween kept with SetAutoKill(false) stays active.
  bool IsActive() const;
  // Active, not paused and not complete (a tween waiting out its delay is playing).
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds played after the delay, loops included.
  float Elapsed() const;
  // One loop, delay excluded.
  float Duration() const;

  void Pause() const;
  // Resumes a paused tween; a completed one needs Restart.
  void Play() const;
  // Back to the very start, delay included, playing. Values return to the start values
  // recorded when the tween first started; they are not read again.
  void Restart() const;
  // Jumps to the end: end values set, callbacks on the way fired, then OnComplete. An
  // endless tween ends at the end of its current forward loop. Auto-kill applies.
  void Complete() const;
  // Kills at once and silently; with `complete`, first does what Complete does.
  void Kill(bool complete = false) const;
  // Shows the position `seconds` after the delay (loops included) without firing any
  // callback, backwards as well as forwards; then pauses unless `andPlay`. Reaching the
  // end this way completes the tween at the next update in which it plays.
  void Goto(float seconds, bool andPlay = false) const;

  bool operator==(const PlayableHandle& other) const {
    return manager_ == other.manager_ && ref_.slot == other.ref_.slot &&
           ref_.generation == other.ref_.generation;
  }

 protected:
  PlayableHandle(TweenManager* manager, tween_internal::NodeRef ref) : manager_(manager), ref_(ref) {}

  void ApplyEase(Ease ease) const;
  void ApplyDelay(float seconds) const;
  void ApplyLoops(int count, LoopType type) const;
  void ApplyUnscaled(bool unscaled) const;
  void ApplyAutoKill(bool autoKill) const;
  void ApplyLink(GameObject& object) const;
  void ApplyOnComplete(TweenCallback callback) const;

  TweenManager* manager_ = nullptr;
  tween_internal::NodeRef ref_;

 private:
  friend class SequenceHandle;
  tween_internal::TweenNode* Node() const;
};

template <class Self>
class PlayableOptions : public PlayableHandle {
 public:
  PlayableOptions() = default;

  Self SetEase(Ease ease) const {
    ApplyEase(ease);
    return self();
  }
  // Seconds to wait before starting. The start values are read when the wait ends.
  Self SetDelay(float seconds) const {
    ApplyDelay(seconds);
    return self();
  }
  // `count` loops (kEndless for ever; 0 counts as 1). An endless tween never completes.
  Self SetLoops(int count, LoopType type = LoopType::Restart) const {
    ApplyLoops(count, type);
    return self();
  }
  // true: runs on unscaled time, so it plays while the time scale is 0.
  Self SetUpdate(bool unscaledTime) const {
    ApplyUnscaled(unscaledTime);
    return self();
  }
  // false keeps it after it completes (still active, not playing), to Restart it later.
  Self SetAutoKill(bool autoKill) const {
    ApplyAutoKill(autoKill);
    return self();
  }
  // Dies silently, without completing, at the first update after `object` is destroyed
  // (Destroy called on it or an ancestor). Deactivating the object does not kill it.
  Self SetLink(GameObject& object) const {
    ApplyLink(object);
    return self();
  }
  // Runs once when the last loop ends (again after each Restart), never when killed.
  Self OnComplete(TweenCallback callback) const {
    ApplyOnComplete(static_cast<TweenCallback&&>(callback));
    return self();
  }

 protected:
  PlayableOptions(TweenManager* manager, tween_internal::NodeRef ref) : PlayableHandle(manager, ref) {}

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
};

class TweenHandle : public PlayableOptions<TweenHandle> {
 public:
  TweenHandle() = default;

 private:
  friend class TweenManager;
  TweenHandle(TweenManager* manager, tween_internal::NodeRef ref) : PlayableOptions(manager, ref) {}
};

}  // namespace engine
