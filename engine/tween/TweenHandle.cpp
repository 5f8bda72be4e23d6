/*
 * Turns handle calls into work on the node the handle names. Queries and options look the node up
 * through Node() and read or write its fields directly. Controls pass the reference to the manager
 * instead, which does its own lookup and its own refusal of tweens placed in a sequence.
 */
#include "engine/tween/TweenHandle.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

using tween_internal::kNoNode;
using tween_internal::TweenNode;

namespace {

// Options that reshape a tween's timing would break the sequence it sits in.
bool TimingLocked(const TweenNode& node, const char* option) {
  // Logs the refusal itself, so callers just return. It takes a reference, so they must rule out a
  // null node first.
  if (node.parent == kNoNode) return false;
  Log::Warning(std::string("tween: ") + option + " refused: the tween belongs to a sequence");
  return true;
}

}  // namespace

// --- queries -------------------------------------------------------------------------

tween_internal::TweenNode* PlayableHandle::Node() const {
  // Looked up for each call and not kept, because the slot may have passed to another tween; the
  // generation in ref_ tells them apart.
  return manager_ != nullptr ? manager_->Find(ref_) : nullptr;
}

bool PlayableHandle::IsActive() const { return Node() != nullptr; }

bool PlayableHandle::IsPlaying() const {
  const TweenNode* node = Node();
  return node != nullptr && !node->paused && !node->completed;
}

bool PlayableHandle::IsComplete() const {
  const TweenNode* node = Node();
  return node != nullptr && node->completed;
}

float PlayableHandle::Elapsed() const {
  const TweenNode* node = Node();
  if (node == nullptr) return 0;
  // The clock counts the delay too: with a delay of 0.5, clock 2 gives 1.5, and clock 0.3 gives
  // -0.2, raised to 0.
  return static_cast<float>(std::max(0.0, node->clock - node->timing.delay));
}

float PlayableHandle::Duration() const {
  const TweenNode* node = Node();
  return node != nullptr ? node->timing.duration : 0;
}

// --- controls ------------------------------------------------------------------------

void PlayableHandle::Pause() const {
  // The null test covers a default handle; a reference to a dead tween is passed on, and the
  // manager finds no node for it.
  if (manager_ != nullptr) manager_->Pause(ref_);
}

void PlayableHandle::Play() const {
  if (manager_ != nullptr) manager_->Play(ref_);
}

void PlayableHandle::Restart() const {
  if (manager_ != nullptr) manager_->Restart(ref_);
}

void PlayableHandle::Complete() const {
  if (manager_ != nullptr) manager_->Complete(ref_);
}

void PlayableHandle::Kill(bool complete) const {
  if (manager_ != nullptr) manager_->Kill(ref_, complete);
}

void PlayableHandle::Goto(float seconds, bool andPlay) const {
  if (manager_ != nullptr) manager_->Goto(ref_, seconds, andPlay);
}

// --- options -------------------------------------------------------------------------

void PlayableHandle::ApplyEase(Ease ease) const {
  // Not locked inside a sequence: an ease bends the values within a loop but leaves its length
  // alone, so the placement still holds.
  if (TweenNode* node = Node()) node->timing.ease = ease;
}

void PlayableHandle::ApplyDelay(float seconds) const {
  TweenNode* node = Node();
  if (node != nullptr && !TimingLocked(*node, "SetDelay")) node->timing.delay = std::max(0.0f, seconds);
}

void PlayableHandle::ApplyLoops(int count, LoopType type) const {
  TweenNode* node = Node();
  if (node == nullptr || TimingLocked(*node, "SetLoops")) return;
  // Stored as kEndless or at least 1: -3 plays forever, while 0 and 1 both play once.
  node->timing.loops = count < 0 ? kEndless : std::max(1, count);
  node->timing.loopType = type;
}

void PlayableHandle::ApplyUnscaled(bool unscaled) const {
  TweenNode* node = Node();
  if (node != nullptr && !TimingLocked(*node, "SetUpdate")) node->unscaled = unscaled;
}

void PlayableHandle::ApplyAutoKill(bool autoKill) const {
  TweenNode* node = Node();
  if (node != nullptr && !TimingLocked(*node, "SetAutoKill")) node->autoKill = autoKill;
}

void PlayableHandle::ApplyLink(GameObject& object) const {
  if (TweenNode* node = Node()) {
    // Keeps the object's handle and its world instead of a pointer, since the link is still
    // consulted after the object is destroyed. A later call replaces the earlier link.
    node->linkWorld = &object.world();
    node->link = object.handle();
  }
}

void PlayableHandle::ApplyOnComplete(TweenCallback callback) const {
  if (TweenNode* node = Node()) {
    // The cast moves the callback into the node, replacing one set before. On a dead tween the
    // callback is simply dropped.
    node->onComplete = static_cast<TweenCallback&&>(callback);
  }
}

}  // namespace engine
