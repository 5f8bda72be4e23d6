/*
 * Hands out tween nodes by slot number, using a free list as a stack. Free raises a slot's
 * generation and Allocate carries it through the reset. Find can therefore reject a reference from
 * the slot's earlier life.
 */
#include "engine/tween/NodePool.hpp"

namespace engine::tween_internal {

NodePool::NodePool(std::size_t capacity) {
  free_.reserve(capacity);
  for (std::size_t i = 0; i < capacity; ++i) Grow();
}

void NodePool::Grow() {
  nodes_.emplace_back();
  // Room for every slot is kept here, so the push_back in Free never has to allocate.
  free_.reserve(nodes_.size());
  // Allocate takes from the back, so new slots wait at the front: a capacity of 3 gives 2, 1, 0
  // and slot 0 goes out first.
  free_.insert(free_.begin(), static_cast<std::uint32_t>(nodes_.size() - 1));
}

std::uint32_t NodePool::Allocate() {
  if (free_.empty()) Grow();
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  TweenNode& node = nodes_[slot];
  const std::uint32_t generation = node.generation;
  node = TweenNode{};
  node.generation = generation;
  node.alive = true;
  return slot;
}

void NodePool::Free(std::uint32_t slot) {
  TweenNode& node = nodes_[slot];
  node.alive = false;
  ++node.generation;
  node.onComplete = nullptr;
  node.track = ValueTrack{};
  free_.push_back(slot);
}

TweenNode* NodePool::Find(NodeRef ref) {
  if (ref.slot >= nodes_.size()) return nullptr;
  TweenNode& node = nodes_[ref.slot];
  return node.alive && node.generation == ref.generation ? &node : nullptr;
}

const TweenNode* NodePool::Find(NodeRef ref) const {
  if (ref.slot >= nodes_.size()) return nullptr;
  const TweenNode& node = nodes_[ref.slot];
  return node.alive && node.generation == ref.generation ? &node : nullptr;
}

}  // namespace engine::tween_internal
