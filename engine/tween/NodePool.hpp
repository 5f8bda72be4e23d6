#pragma once
// Recycles tween nodes. A node's slot is reused after it dies, with a new generation,
// so references held by old handles resolve to nothing. Nodes never move in memory
// (a deque grows without relocating), so a node stays valid while callbacks made
// during its update create more nodes.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/tween/TweenNode.hpp"

namespace engine::tween_internal {

class NodePool {
 public:
  explicit NodePool(std::size_t capacity);

  // A fresh, live node; grows the pool (allocating) only when every node is in use.
  std::uint32_t Allocate();
  // Kills the node: its callbacks and accessors are destroyed at once.
  void Free(std::uint32_t slot);

  TweenNode& At(std::uint32_t slot) { return nodes_[slot]; }
  const TweenNode& At(std::uint32_t slot) const { return nodes_[slot]; }
  // The live node `ref` names, or nullptr when it died.
  TweenNode* Find(NodeRef ref);
  const TweenNode* Find(NodeRef ref) const;
  NodeRef RefOf(std::uint32_t slot) const { return {slot, nodes_[slot].generation}; }
  std::size_t size() const { return nodes_.size(); }

 private:
  void Grow();

  std::deque<TweenNode> nodes_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine::tween_internal
