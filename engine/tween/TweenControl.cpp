// What handles ask of a free-standing tween or sequence: pause, play, restart,
// complete, kill and seek. All moves go through the seek path (TweenSeek.cpp).

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

using tween_internal::kBeforeStart;
using tween_internal::kNoNode;

namespace {

// Loops needed to end at the end of the current loop, or of the next one when the
// current loop is a yoyo's way back, so that the end value is what shows.
int LoopsToFinish(const tween_internal::TweenNode& node) {
  const std::int64_t loop = node.played < 0 ? 0 : Locate(node.timing, node.played).loop;
  const std::int64_t last = IsForwardLoop(node.timing, loop) ? loop : loop + 1;
  return static_cast<int>(std::min<std::int64_t>(last + 1, INT32_MAX));
}

}  // namespace

TweenManager::TweenNode* TweenManager::FindControllable(NodeRef ref, const char* what) {
  TweenNode* node = pool_.Find(ref);
  if (node == nullptr || node->parent == kNoNode) return node;
  Log::Warning(std::string("tween: ") + what + " refused: the tween belongs to a sequence");
  return nullptr;
}

void TweenManager::Pause(NodeRef ref) {
  if (TweenNode* node = FindControllable(ref, "Pause")) node->paused = true;
}

void TweenManager::Play(NodeRef ref) {
  if (TweenNode* node = FindControllable(ref, "Play")) node->paused = false;
}

void TweenManager::Restart(NodeRef ref) {
  TweenNode* node = FindControllable(ref, "Restart");
  if (node == nullptr) return;
  node->paused = false;
  if (dispatching_) node->firstStep = stepCount_ + 1;
  SeekAndSettle(ref.slot, kBeforeStart, false);
}

void TweenManager::Complete(NodeRef ref) {
  TweenNode* node = FindControllable(ref, "Complete");
  if (node == nullptr || node->completed) return;
  if (node->timing.endless()) node->timing.loops = LoopsToFinish(*node);
  PlayTo(ref.slot, TotalLength(node->timing));
}

void TweenManager::Kill(NodeRef ref, bool complete) {
  if (FindControllable(ref, "Kill") == nullptr) return;
  if (complete) Complete(ref);
  if (pool_.Find(ref) != nullptr) Release(ref.slot);
}

void TweenManager::Goto(NodeRef ref, float seconds, bool andPlay) {
  TweenNode* node = FindControllable(ref, "Goto");
  if (node == nullptr) return;
  node->paused = !andPlay;
  const double played = std::clamp(static_cast<double>(seconds), 0.0, PlayLength(node->timing));
  SeekAndSettle(ref.slot, node->timing.delay + played, false);
}

}  // namespace engine
