// Placing tweens, callbacks and intervals on a sequence's timeline.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

using tween_internal::kNoNode;
using tween_internal::NodeKind;

// --- the handle ----------------------------------------------------------------------

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
  if (manager_ != nullptr) manager_->Place(ref_, tween.ref_, TweenManager::Placement::Append, 0);
  return *this;
}

SequenceHandle SequenceHandle::Join(TweenHandle tween) const {
  if (manager_ != nullptr) manager_->Place(ref_, tween.ref_, TweenManager::Placement::Join, 0);
  return *this;
}

SequenceHandle SequenceHandle::Insert(float atTime, TweenHandle tween) const {
  if (manager_ != nullptr) manager_->Place(ref_, tween.ref_, TweenManager::Placement::Insert, atTime);
  return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
  if (manager_ != nullptr) manager_->AddInterval(ref_, seconds, false);
  return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
  if (manager_ != nullptr) manager_->AddInterval(ref_, seconds, true);
  return *this;
}

SequenceHandle SequenceHandle::AppendCallback(TweenCallback callback) const {
  // The time passed is ignored when the last argument is true: PlaceCallback then takes the
  // sequence's current end.
  if (manager_ != nullptr) manager_->PlaceCallback(ref_, 0, static_cast<TweenCallback&&>(callback), true);
  return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float atTime, TweenCallback callback) const {
  if (manager_ != nullptr)
    manager_->PlaceCallback(ref_, atTime, static_cast<TweenCallback&&>(callback), false);
  return *this;
}

// --- the manager ---------------------------------------------------------------------

namespace {

void Refuse(const char* why) { Log::Warning(std::string("tween: sequence change refused: ") + why); }

// The sequence's length is kept in float: rounded down, a child ending last would stop
// a hair short of its end when the sequence completes, and never complete itself.
float FloatNotBefore(double seconds) {
  // Above 2^24 a float cannot hold odd whole numbers: 16777217 rounds to 16777216, which is too
  // early, so the next float up, 16777218, is returned.
  const float rounded = static_cast<float>(seconds);
  return static_cast<double>(rounded) >= seconds ? rounded : std::nextafter(rounded, INFINITY);
}

}  // namespace

// A sequence can change only until it first starts: its children's times are fixed then.
TweenManager::TweenNode* TweenManager::FindBuildableSequence(NodeRef ref) {
  TweenNode* sequence = pool_.Find(ref);
  // A dead reference or a node of another kind gives nullptr silently; only a sequence that has
  // begun logs a warning.
  if (sequence == nullptr || sequence->kind != NodeKind::Sequence) return nullptr;
  if (sequence->begun) {
    Refuse("the sequence has already started");
    return nullptr;
  }
  return sequence;
}

void TweenManager::Place(NodeRef sequenceRef, NodeRef tweenRef, Placement placement, float atTime) {
  TweenNode* sequence = FindBuildableSequence(sequenceRef);
  TweenNode* tween = pool_.Find(tweenRef);
  if (sequence == nullptr || tween == nullptr) return;
  // The parent test matters most: a node has one set of sibling links, so placing a tween twice
  // would corrupt the child list it already sits in.
  if (tween->kind != NodeKind::Tween || tween->parent != kNoNode || tween->begun) {
    Refuse("only a fresh, free-standing tween can be placed");
    return;
  }
  // An endless tween has an infinite TotalLength, which would make the sequence's own duration
  // infinite below.
  if (tween->timing.endless()) tween->timing.loops = 1;
  // On an empty sequence, appending 0.5 s starts at 0 and appending 0.3 s then starts at 0.5, for
  // a duration of 0.8. Joining 1 s also starts at 0.5 and stretches the duration to 1.5, where the
  // next Append begins. A negative insert time becomes 0.
  const double start = placement == Placement::Append ? sequence->timing.duration
                       : placement == Placement::Join ? sequence->lastPlacedAt
                                                      : std::max(0.0f, atTime);
  tween->placedAt = start;
  tween->clock = 0;
  sequence->lastPlacedAt = start;
  const double end = start + TotalLength(tween->timing);
  // The length only grows here: a tween that ends inside the current length leaves it alone.
  sequence->timing.duration = std::max(sequence->timing.duration, FloatNotBefore(end));
  LinkChild(sequenceRef.slot, tweenRef.slot);
}

void TweenManager::PlaceCallback(NodeRef sequenceRef, float atTime, TweenCallback callback, bool atEnd) {
  TweenNode* sequence = FindBuildableSequence(sequenceRef);
  if (sequence == nullptr) return;
  // lastPlacedAt is left untouched, so a Join after a callback still lines up with the last placed
  // tween. A callback beyond the current end extends the sequence below, so that the playhead can
  // reach it.
  const float start = atEnd ? sequence->timing.duration : std::max(0.0f, atTime);
  // The node is taken only once the sequence is known to accept changes, so a refused callback
  // uses no slot.
  const std::uint32_t slot = NewNode(NodeKind::Callback, 0);
  TweenNode& node = pool_.At(slot);
  node.onComplete = static_cast<TweenCallback&&>(callback);
  node.placedAt = start;
  // NewNode may have grown the pool, but nodes do not move: `sequence` is still valid.
  sequence->timing.duration = std::max(sequence->timing.duration, start);
  LinkChild(sequenceRef.slot, slot);
}

void TweenManager::AddInterval(NodeRef sequenceRef, float seconds, bool atStart) {
  TweenNode* sequence = FindBuildableSequence(sequenceRef);
  if (sequence == nullptr) return;
  const float interval = std::max(0.0f, seconds);
  // At the end, an interval is nothing but extra duration: the next Append starts after the gap,
  // while a Join still starts with the last placed tween.
  sequence->timing.duration += interval;
  if (!atStart) return;
  // The Join position moves along with the children, or a later Join would start one interval too
  // early.
  sequence->lastPlacedAt += interval;
  // Every child moves by the same amount, so the list stays sorted and needs no relinking.
  for (std::uint32_t child = sequence->firstChild; child != kNoNode; child = pool_.At(child).nextSibling) {
    pool_.At(child).placedAt += interval;
  }
}

// Keeps children sorted by start; a child starting with others goes after them.
void TweenManager::LinkChild(std::uint32_t sequenceSlot, std::uint32_t childSlot) {
  // placedAt must be set before this call, since it decides the position in the list.
  TweenNode& sequence = pool_.At(sequenceSlot);
  TweenNode& child = pool_.At(childSlot);
  child.parent = sequenceSlot;
  // The search runs from the back, so a child that starts last is linked without a walk. With
  // children at 0, 0.5 and 0.5, a new one at 0.5 goes last and one at 0.2 goes right after the
  // first.
  std::uint32_t before = sequence.lastChild;
  while (before != kNoNode && pool_.At(before).placedAt > child.placedAt)
    before = pool_.At(before).previousSibling;
  // No node before means the child becomes the first, and no node after means it becomes the last.
  // `after` has to be read before the neighbours' links are overwritten below.
  const std::uint32_t after = before == kNoNode ? sequence.firstChild : pool_.At(before).nextSibling;
  child.previousSibling = before;
  child.nextSibling = after;
  (before == kNoNode ? sequence.firstChild : pool_.At(before).nextSibling) = childSlot;
  (after == kNoNode ? sequence.lastChild : pool_.At(after).previousSibling) = childSlot;
}

}  // namespace engine
