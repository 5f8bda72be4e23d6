// The one seek path. Every move of a tween or sequence, forwards or backwards, goes
// through SeekAndSettle: updates (PlayTo), Complete, Restart and Goto alike. Time and
// value stay apart: callers only choose a clock; the position and the value follow
// from it through Locate and the value track.

#include <algorithm>

#include "engine/tween/TweenManager.hpp"

namespace engine {

using tween_internal::kBeforeStart;
using tween_internal::kNoNode;
using tween_internal::NodeKind;

namespace {

// Clocks are sums of float frame steps; within this of the end counts as the end.
constexpr double kClockSlack = 1e-6;

double EasedProgress(const Timing& timing, const Playhead& head) {
  return Evaluate(timing.ease, static_cast<float>(head.progress));
}

bool AtEnd(const tween_internal::TweenNode& node) {
  return !node.timing.endless() && node.played >= PlayLength(node.timing);
}

// Where a sequence's children are at a playhead: its own ease reshapes its time.
// Linear time stays in double, so children start exactly where they were placed.
double InnerAt(const Timing& timing, const Playhead& head) {
  const double eased = timing.ease == Ease::Linear ? head.progress : EasedProgress(timing, head);
  return std::clamp(eased, 0.0, 1.0) * timing.duration;
}

double LoopEndInner(const Timing& timing, std::int64_t loop) {
  return IsForwardLoop(timing, loop) ? timing.duration : 0.0;
}

void Invoke(const TweenCallback& stored) {
  if (!stored) return;
  // A copy runs, so the callback may kill its own node (destroying the stored one).
  const TweenCallback callback = stored;
  callback();
}

}  // namespace

// Plays a free-standing node to `clock`, firing what it crosses; ends it if it completed.
void TweenManager::PlayTo(std::uint32_t slot, double clock) {
  TweenNode& node = pool_.At(slot);
  const NodeRef ref = pool_.RefOf(slot);
  const double total = TotalLength(node.timing);
  if (total - clock <= kClockSlack) clock = total;
  const std::uint32_t epoch = node.seekEpoch + 1;
  SeekAndSettle(slot, clock, true);
  // OnComplete may have killed, restarted or sought it again: then it is not ours to end.
  const TweenNode* after = pool_.Find(ref);
  if (after != nullptr && after->seekEpoch == epoch && after->completed && after->autoKill) Release(slot);
}

// `clock`: seconds since the node's start point, delay included; kBeforeStart rewinds.
void TweenManager::SeekAndSettle(std::uint32_t slot, double clock, bool fire) {
  TweenNode& node = pool_.At(slot);
  const NodeRef ref = pool_.RefOf(slot);
  const std::uint32_t epoch = ++node.seekEpoch;
  if (LinkBroken(node)) {
    // Never write to an object that is gone: a sequence's child falls silent, others die.
    if (node.parent != kNoNode) {
      node.muted = true;
    } else {
      Release(slot);
    }
    return;
  }
  node.clock = std::clamp(clock, 0.0, TotalLength(node.timing));
  const double played = clock - node.timing.delay;
  if (node.kind == NodeKind::Sequence) {
    MoveSequence(slot, played, fire, epoch);
  } else {
    MoveTween(node, played);
  }
  if (StillSeeking(ref, epoch)) Settle(slot, fire);
}

void TweenManager::MoveTween(TweenNode& node, double played) {
  if (played < 0) {
    const bool showing = node.begun && node.played != kBeforeStart;
    node.played = kBeforeStart;
    if (showing) node.track.Apply(0);
    return;
  }
  const double target = std::min(played, PlayLength(node.timing));
  if (!node.begun) {
    node.begun = true;
    node.track.CaptureStart();
  } else if (target == node.played) {
    return;
  }
  node.played = target;
  node.track.Apply(static_cast<float>(EasedProgress(node.timing, Locate(node.timing, target))));
}

void TweenManager::MoveSequence(std::uint32_t slot, double played, bool fire, std::uint32_t epoch) {
  TweenNode& sequence = pool_.At(slot);
  if (played < 0) {
    const bool showing = sequence.begun && sequence.played != kBeforeStart;
    sequence.played = kBeforeStart;
    if (showing) MoveChildren(slot, kBeforeStart, false, epoch);
    return;
  }
  const double target = std::min(played, PlayLength(sequence.timing));
  const double from = sequence.played;
  if (sequence.begun && target == from) return;
  sequence.begun = true;
  sequence.played = target;
  if (fire && target >= from) {
    WalkPasses(slot, from, target, epoch);
  } else {
    // A seek jumps straight to the position: children depend on it alone.
    MoveChildren(slot, InnerAt(sequence.timing, Locate(sequence.timing, target)), false, epoch);
  }
}

// Plays forwards from `from` (or from before the start) to `to`, loop by loop, so that
// every pass fires its callbacks even when one update crosses several loops.
void TweenManager::WalkPasses(std::uint32_t slot, double from, double to, std::uint32_t epoch) {
  const Timing timing = pool_.At(slot).timing;
  const Playhead end = Locate(timing, to);
  const std::int64_t firstLoop = from == kBeforeStart ? 0 : Locate(timing, from).loop;
  for (std::int64_t loop = firstLoop;; ++loop) {
    // A restarting loop begins afresh: children back before their starts, unfired.
    const bool restarts = loop != firstLoop && timing.loopType == LoopType::Restart;
    if (restarts && !MoveChildren(slot, kBeforeStart, false, epoch)) return;
    const bool last = loop >= end.loop;
    const double inner = last ? InnerAt(timing, end) : LoopEndInner(timing, loop);
    if (!MoveChildren(slot, inner, true, epoch) || last) return;
  }
}

// Moves every child to the sequence position `inner`. A firing move stops at every
// callback and every child's end on the way, so each fires in time order and sees the
// children as they are at its time. Returns false when a callback took the sequence
// over (or killed it).
bool TweenManager::MoveChildren(std::uint32_t slot, double inner, bool fire, std::uint32_t epoch) {
  if (!fire) return SweepChildren(slot, inner, false, epoch);
  for (;;) {
    const double stop = NextStop(pool_.At(slot), inner);
    if (!SweepChildren(slot, stop, true, epoch)) return false;
    if (stop == inner) return true;
  }
}

// The first event strictly between the children's position and `inner`, or `inner`.
double TweenManager::NextStop(const TweenNode& sequence, double inner) const {
  const double from = sequence.inner;
  const bool forward = inner >= from;
  double stop = inner;
  for (std::uint32_t child = sequence.firstChild; child != kNoNode; child = pool_.At(child).nextSibling) {
    const TweenNode& node = pool_.At(child);
    const double event =
        node.kind == NodeKind::Callback ? node.placedAt : node.placedAt + TotalLength(node.timing);
    if (forward ? (event > from && event < stop) : (event < from && event > stop)) stop = event;
  }
  return stop;
}

// One sweep over the children: in time order going forwards and in reverse going
// backwards, so overlapping tweens of one value leave the right one showing.
bool TweenManager::SweepChildren(std::uint32_t slot, double inner, bool fire, std::uint32_t epoch) {
  TweenNode& sequence = pool_.At(slot);
  const NodeRef ref = pool_.RefOf(slot);
  const bool forward = inner >= sequence.inner;
  sequence.inner = inner;
  std::uint32_t child = forward ? sequence.firstChild : sequence.lastChild;
  while (child != kNoNode) {
    TweenNode& node = pool_.At(child);
    const std::uint32_t following = forward ? node.nextSibling : node.previousSibling;
    const double clock = inner - node.placedAt;
    if (node.kind == NodeKind::Callback) {
      CrossCallback(node, clock, forward, fire);
    } else if (!node.muted) {
      SeekAndSettle(child, clock, fire);
    }
    if (!StillSeeking(ref, epoch)) return false;
    child = following;
  }
  return true;
}

// Going forwards a callback fires when the playhead reaches its time; going backwards
// when the playhead comes back down to it.
void TweenManager::CrossCallback(TweenNode& node, double clock, bool forward, bool fire) {
  if (forward) {
    if (node.begun || clock < 0) return;
    node.begun = true;
  } else {
    if (!node.begun || clock > 0) return;
    node.begun = false;
  }
  if (fire) Invoke(node.onComplete);
}

// Completion follows the position: reaching the end while playing completes once;
// leaving the end (Restart, a backwards Goto) makes it completable again.
void TweenManager::Settle(std::uint32_t slot, bool fire) {
  TweenNode& node = pool_.At(slot);
  if (!AtEnd(node)) {
    node.completed = false;
    return;
  }
  if (!fire || node.completed) return;
  node.completed = true;
  Invoke(node.onComplete);
}

bool TweenManager::StillSeeking(NodeRef ref, std::uint32_t epoch) const {
  const TweenNode* node = pool_.Find(ref);
  return node != nullptr && node->seekEpoch == epoch;
}

}  // namespace engine
