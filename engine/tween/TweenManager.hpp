#pragma once
// Runs every tween and sequence of the game. The host makes one, registers it with
// the world (world.AddFrameSystem(manager)) and keeps it alive longer than any handle
// and shorter than the world. The manager made last (or given MakeCurrent) is the one
// game code reaches through Tweens (Tweens.hpp) and the shortcuts (Shortcuts.hpp).
//
// Each update (Step, the tween phase of a frame) advances every playing, free-standing
// tween and sequence in order of creation by the frame's scaled deltaTime, or by
// unscaledDeltaTime for those with SetUpdate(true). Then:
//
// - First advance: a tween made (or restarted) before the tween phase of a frame, in an
//   Update or a routine, first advances in that frame's tween phase, by that frame's
//   whole step. One made or restarted during the tween phase, in a callback, first
//   advances in the next frame.
// - Start values are read when a tween starts, at its first advance after its delay.
// - Zero length: a tween or sequence of zero duration and no delay never completes
//   inside the call that made it: it completes (end value set, OnComplete run) at its
//   first advance.
// - Completion: OnComplete runs once, after the last loop, in the update that reaches the
//   end; then the tween is killed unless SetAutoKill(false).
// - Links: a tween linked to an object (SetLink, and every shortcut) dies silently,
//   without completing, at the first update after the object (or an ancestor) is
//   destroyed. Deactivation does not kill it. Inside a sequence such a tween is
//   muted instead and the sequence goes on.
// - Screen loads (the lifetime rule): when a screen loads, every free-standing tween,
//   sequence and delayed call that is not linked to an object surviving the load
//   (World::DontDestroyOnLoad) is killed silently, before the leaving objects are
//   destroyed. So a callback may capture objects of the screen it was made on: it can
//   never run after that screen is gone. What must outlive a load is linked to a
//   survivor. Within one screen, a callback that captures an object which may be
//   destroyed earlier is linked to that object (or to the component that owns it).
// - Dispatch: callbacks may create, kill, restart, complete or pause any tween, their
//   own included. Every tween is advanced at most once per update, a killed one not
//   at all; no callback is dropped or run twice. Dead tweens are cleared after the update.
// - No allocation once warmed up: nodes come from a pool of `capacity` that grows only
//   when more are alive at once; callbacks are held inline (TweenCallback).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/NodePool.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace engine {

class GameObject;
struct TimeState;

class TweenManager final : public FrameSystem {
 public:
  static constexpr std::size_t kDefaultCapacity = 128;

  explicit TweenManager(std::size_t capacity = kDefaultCapacity);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Current();
  static bool HasCurrent();
  void MakeCurrent();

  void Step(World& world) override;
  // The lifetime rule of screen loads (above).
  void OnScreenUnloading(World& world) override;

  // Tweens whatever the getter reads and the setter writes to `endValue` (float, int,
  // Vec2, Vec3 or Color) over `duration` seconds. Not linked to anything: it lives until
  // the next screen load unless linked (SetLink).
  template <class T, class Getter, class Setter>
  TweenHandle To(Getter getter, Setter setter, T endValue, float duration) {
    const std::uint32_t slot = NewNode(tween_internal::NodeKind::Tween, duration);
    pool_.At(slot).track.Bind<T>(getter, setter, endValue);
    return TweenHandle(this, pool_.RefOf(slot));
  }
  // Shakes a Vec3 around the value it has when the shake starts; the seed is drawn
  // from this manager's own random source. Linear ease unless changed.
  template <class Getter, class Setter>
  TweenHandle Shake(Getter getter, Setter setter, float duration, ShakeShape shape) {
    shape.seed = random_.NextU32();
    const std::uint32_t slot = NewNode(tween_internal::NodeKind::Tween, duration);
    pool_.At(slot).timing.ease = Ease::Linear;
    pool_.At(slot).track.BindShake(getter, setter, shape);
    return TweenHandle(this, pool_.RefOf(slot));
  }
  SequenceHandle Sequence();
  // Calls `callback` after `seconds` (scaled game time, or unscaled). Not linked to
  // anything: it lives until the next screen load unless linked (SetLink).
  TweenHandle DelayedCall(float seconds, TweenCallback callback, bool unscaled = false);

  // Live free-standing tweens and sequences (their children are not counted).
  std::size_t ActiveCount() const;
  // Kills every tween and sequence; with `complete`, completes each first. Tweens
  // made by the callbacks this fires survive.
  void KillAll(bool complete = false);
  // Kills the tweens and sequences linked to `object` (children of sequences linked to
  // it are muted). Returns how many were killed.
  std::size_t Kill(GameObject& object, bool complete = false);

  // The source of the shakes' randomness, apart from the game's, so shaking does not
  // change the game's random sequence. Seed it for repeatable shakes.
  RandomSource& random() { return random_; }

 private:
  friend class PlayableHandle;
  friend class SequenceHandle;
  using NodeRef = tween_internal::NodeRef;
  using TweenNode = tween_internal::TweenNode;
  enum class Placement { Append, Join, Insert };

  // --- lifetime (TweenManager.cpp)
  std::uint32_t NewNode(tween_internal::NodeKind kind, float duration);
  void Release(std::uint32_t slot);
  void StepOne(NodeRef ref, const TimeState& time);
  void CompactRunning();
  bool LinkBroken(const TweenNode& node) const;
  bool LinkedToSurvivor(const TweenNode& node, const World& world) const;

  // --- the seek path (TweenSeek.cpp)
  void PlayTo(std::uint32_t slot, double clock);
  void SeekAndSettle(std::uint32_t slot, double clock, bool fire);
  void MoveTween(TweenNode& node, double played);
  void MoveSequence(std::uint32_t slot, double played, bool fire, std::uint32_t epoch);
  void WalkPasses(std::uint32_t slot, double from, double to, std::uint32_t epoch);
  bool MoveChildren(std::uint32_t slot, double inner, bool fire, std::uint32_t epoch);
  double NextStop(const TweenNode& sequence, double inner) const;
  bool SweepChildren(std::uint32_t slot, double inner, bool fire, std::uint32_t epoch);
  void CrossCallback(TweenNode& node, double clock, bool forward, bool fire);
  void Settle(std::uint32_t slot, bool fire);
  bool StillSeeking(NodeRef ref, std::uint32_t epoch) const;

  // --- controls used by the handles (TweenControl.cpp)
  TweenNode* Find(NodeRef ref) { return pool_.Find(ref); }
  const TweenNode* Find(NodeRef ref) const { return pool_.Find(ref); }
  // The node if it is free-standing; warns and returns nullptr for a child of a sequence.
  TweenNode* FindControllable(NodeRef ref, const char* what);
  void Pause(NodeRef ref);
  void Play(NodeRef ref);
  void Restart(NodeRef ref);
  void Complete(NodeRef ref);
  void Kill(NodeRef ref, bool complete);
  void Goto(NodeRef ref, float seconds, bool andPlay);

  // --- sequence building (SequenceBuilding.cpp)
  TweenNode* FindBuildableSequence(NodeRef ref);
  void Place(NodeRef sequence, NodeRef tween, Placement placement, float atTime);
  void PlaceCallback(NodeRef sequence, float atTime, TweenCallback callback, bool atEnd);
  void AddInterval(NodeRef sequence, float seconds, bool atStart);
  void LinkChild(std::uint32_t sequenceSlot, std::uint32_t childSlot);

  tween_internal::NodePool pool_;
  std::vector<NodeRef> running_;  // free-standing nodes in order of creation; may hold dead ones
  RandomSource random_;
  std::uint64_t stepCount_ = 0;
  bool dispatching_ = false;
};

}  // namespace engine
