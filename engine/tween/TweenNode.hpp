#pragma once
// The library's inside: one pooled record for every tween, sequence and callback in a
// sequence. Game code reaches them only through handles (TweenHandle.hpp).

#include <cstdint>
#include <limits>

#include "engine/core/InplaceFunction.hpp"
#include "engine/core/ObjectHandle.hpp"
#include "engine/tween/Timeline.hpp"
#include "engine/tween/ValueTrack.hpp"

namespace engine {

class World;

using TweenCallback = InplaceFunction<void()>;

namespace tween_internal {

inline constexpr std::uint32_t kNoNode = UINT32_MAX;
// A position before the start: a node rewound there shows its start value.
inline constexpr double kBeforeStart = -std::numeric_limits<double>::infinity();

struct NodeRef {
  std::uint32_t slot = kNoNode;
  std::uint32_t generation = 0;
};

enum class NodeKind : std::uint8_t { Tween, Sequence, Callback };

struct TweenNode {
  std::uint32_t generation = 1;  // bumped when the node dies, so old handles go stale
  bool alive = false;
  NodeKind kind = NodeKind::Tween;

  Timing timing;
  // Seconds since the node's start point, delay included, in [0, TotalLength].
  double clock = 0;
  // The position last shown: seconds played after the delay, or kBeforeStart.
  double played = kBeforeStart;
  bool begun = false;  // start value read (tweens), entered (sequences), reached (callbacks)
  bool completed = false;
  bool paused = false;
  bool unscaled = false;
  bool autoKill = true;
  bool muted = false;  // a tween in a sequence whose linked object is gone
  // Which update first may advance it: one made during an update waits for the next.
  std::uint64_t firstStep = 0;
  // Counts seeks, so a move interrupted by a callback that re-seeks the node stops there.
  std::uint32_t seekEpoch = 0;

  World* linkWorld = nullptr;
  ObjectHandle link;

  TweenCallback onComplete;  // for callback nodes: the callback itself
  ValueTrack track;

  // Sequences hold their children in a list sorted by start (ties in insertion order).
  std::uint32_t parent = kNoNode;
  std::uint32_t firstChild = kNoNode;
  std::uint32_t lastChild = kNoNode;
  std::uint32_t previousSibling = kNoNode;
  std::uint32_t nextSibling = kNoNode;
  double placedAt = 0;          // start within the parent sequence
  double lastPlacedAt = 0;      // sequences: start of the tween appended, joined or inserted last
  double inner = kBeforeStart;  // sequences: the position their children were moved to
};

}  // namespace tween_internal
}  // namespace engine
