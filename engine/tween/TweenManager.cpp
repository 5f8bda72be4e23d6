/*
 * Creates tween nodes in a pool, advances the free-standing ones once per update and frees them
 * when they end, lose their link or are killed. Running nodes are held as generation-checked
 * references, so entries may go stale at any moment and are looked up again before each use.
 * During an update the list only grows at its end; stale entries are dropped once the loop is
 * over. Step picks the clock for a node and hands it to PlayTo, which moves values and fires
 * callbacks.
 */
#include "engine/tween/TweenManager.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

using tween_internal::kNoNode;
using tween_internal::NodeKind;

namespace {

TweenManager* g_current = nullptr;

}  // namespace

TweenManager::TweenManager(std::size_t capacity) : pool_(capacity) {
  running_.reserve(capacity);
  g_current = this;
}

TweenManager::~TweenManager() {
  // A manager made later may have taken over, and destroying this one must not unregister it.
  if (g_current == this) g_current = nullptr;
}

TweenManager& TweenManager::Current() {
  if (g_current == nullptr) {
    std::fputs("tween: no tween manager is current\n", stderr);
    std::abort();
  }
  return *g_current;
}

bool TweenManager::HasCurrent() { return g_current != nullptr; }

void TweenManager::MakeCurrent() { g_current = this; }

// --- the update ----------------------------------------------------------------------

void TweenManager::Step(World& world) {
  if (dispatching_) return;  // a callback cannot run a nested update
  dispatching_ = true;
  // Counted before the loop so that nodes made in callbacks get a later firstStep: in update 5
  // they get 6, and the next update is the first to pass the check in StepOne.
  ++stepCount_;
  // Nodes made by callbacks are appended past `count`: they wait for the next update.
  const std::size_t count = running_.size();
  // Indexing is required, since a callback that makes a tween may reallocate the vector and
  // invalidate iterators.
  for (std::size_t i = 0; i < count; ++i) StepOne(running_[i], world.time());
  dispatching_ = false;
  CompactRunning();
}

void TweenManager::StepOne(NodeRef ref, const TimeState& time) {
  TweenNode* node = pool_.Find(ref);
  if (node == nullptr || node->parent != kNoNode) return;
  // Tested before the paused and completed checks, so an idle node also dies with its object.
  if (LinkBroken(*node)) {
    Release(ref.slot);
    return;
  }
  if (node->paused || node->completed || node->firstStep > stepCount_) return;
  const double step = node->unscaled ? time.unscaledDeltaTime : time.deltaTime;
  PlayTo(ref.slot, node->clock + step);
}

void TweenManager::CompactRunning() {
  const auto gone = [this](NodeRef ref) {
    const TweenNode* node = pool_.Find(ref);
    return node == nullptr || node->parent != kNoNode;
  };
  // remove_if keeps the survivors in order, which preserves updating in order of creation.
  running_.erase(std::remove_if(running_.begin(), running_.end(), gone), running_.end());
}

bool TweenManager::LinkBroken(const TweenNode& node) const {
  if (node.linkWorld == nullptr) return false;
  const GameObject* object = node.linkWorld->Resolve(node.link);
  if (object == nullptr) return true;
  // An object under a destroyed parent is still resolvable until the end of the frame.
  for (; object != nullptr; object = object->parent()) {
    if (object->isBeingDestroyed()) return true;
  }
  return false;
}

void TweenManager::OnScreenUnloading(World& world) {
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TweenNode* node = pool_.Find(running_[i]);
    if (node == nullptr || node->parent != kNoNode) continue;
    // An unlinked node belongs to no world and falls through to be released.
    if (node->linkWorld != nullptr && node->linkWorld != &world) continue;  // another world's
    if (!LinkedToSurvivor(*node, world)) Release(running_[i].slot);
  }
  CompactRunning();
}

bool TweenManager::LinkedToSurvivor(const TweenNode& node, const World& world) const {
  if (node.linkWorld == nullptr) return false;
  const GameObject* object = world.Resolve(node.link);
  return object != nullptr && !LinkBroken(node) && object->SurvivesLoad();
}

// --- making and ending nodes ----------------------------------------------------------

std::uint32_t TweenManager::NewNode(NodeKind kind, float duration) {
  // Outside an update the list can be cleared at once, so it does not outgrow its room.
  if (!dispatching_ && running_.size() == running_.capacity()) CompactRunning();
  const std::uint32_t slot = pool_.Allocate();
  TweenNode& node = pool_.At(slot);
  node.kind = kind;
  // A negative duration becomes 0, so the node completes at its first advance.
  node.timing.duration = std::max(0.0f, duration);
  node.firstStep = dispatching_ ? stepCount_ + 1 : 0;
  // Callback nodes are reached only through their sequence's child list, never advanced on their
  // own.
  if (kind != NodeKind::Callback) running_.push_back(pool_.RefOf(slot));
  return slot;
}

void TweenManager::Release(std::uint32_t slot) {
  for (std::uint32_t child = pool_.At(slot).firstChild; child != kNoNode;) {
    // Read before Free, after which the child's links can no longer be relied on.
    const std::uint32_t next = pool_.At(child).nextSibling;
    pool_.Free(child);
    child = next;
  }
  pool_.Free(slot);
}

SequenceHandle TweenManager::Sequence() {
  const std::uint32_t slot = NewNode(NodeKind::Sequence, 0);
  // With linear ease InnerAt skips the float easing, so children start exactly where they were
  // placed.
  pool_.At(slot).timing.ease = Ease::Linear;
  return SequenceHandle(this, pool_.RefOf(slot));
}

TweenHandle TweenManager::DelayedCall(float seconds, TweenCallback callback, bool unscaled) {
  // No track is bound, so advancing writes no value and only the completion callback has an
  // effect.
  const std::uint32_t slot = NewNode(NodeKind::Tween, seconds);
  TweenNode& node = pool_.At(slot);
  node.timing.ease = Ease::Linear;
  node.unscaled = unscaled;
  node.onComplete = static_cast<TweenCallback&&>(callback);
  return TweenHandle(this, pool_.RefOf(slot));
}

// --- queries and mass kills -----------------------------------------------------------

std::size_t TweenManager::ActiveCount() const {
  std::size_t count = 0;
  for (const NodeRef ref : running_) {
    const TweenNode* node = pool_.Find(ref);
    if (node != nullptr && node->parent == kNoNode) ++count;
  }
  return count;
}

void TweenManager::KillAll(bool complete) {
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Looked up afresh each time, because a completion callback may already have killed a later
    // entry.
    const TweenNode* node = pool_.Find(running_[i]);
    if (node != nullptr && node->parent == kNoNode) Kill(running_[i], complete);
  }
  // During an update Step is still indexing the list, and compacts it itself afterwards.
  if (!dispatching_) CompactRunning();
}

std::size_t TweenManager::Kill(GameObject& object, bool complete) {
  std::size_t killed = 0;
  const std::size_t count = pool_.size();
  // Scans the pool because compaction drops sequence children from the running list.
  for (std::uint32_t slot = 0; slot < count; ++slot) {
    TweenNode& node = pool_.At(slot);
    if (!node.alive || node.linkWorld != &object.world() || !(node.link == object.handle())) continue;
    if (node.parent != kNoNode) {
      // Muting keeps the child in its sibling list, so the sequence's timing stays intact while
      // sweeps skip it.
      node.muted = true;
      continue;
    }
    Kill(pool_.RefOf(slot), complete);
    ++killed;
  }
  return killed;
}

}  // namespace engine
