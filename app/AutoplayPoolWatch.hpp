#pragma once
// The pools' part of the battle's invariants (AutoplayInvariants): no pooled object
// listed twice, by its pool or by two pools (handed out and ready, say), and every
// ready one inactive. It also keeps which objects the pools hand out, for the board's
// check.
//
// Walking every pooled object after every frame cost more than the game's own frame,
// so the watch looks again only at what can have changed:
// - The lists are the pools' own: nothing changes them but the pool, and every change
//   moves the pool's mark and is kept with the object it moved (GameObjectPoolChanges).
//   A frame whose marks did not move has the lists of the last look; in a frame whose
//   marks moved, each object moved is checked against every list.
// - A ready object can come on behind its pool's back (SetActive on it). Every pooled
//   object that comes on counts (PoolEntityCtrl::SwitchOns); in a frame in which the
//   count moved, every ready object is looked at.
// - What no count sees, the whole walk finds: it runs at the first look, on a new
//   screen's pools, when a pool forgot changes the watch has not seen yet, after every
//   fault, and whatever happened once every kWalkEvery checks. So a list changed without
//   its pool's mark moving (by code that bypasses the pool's calls), or a ready object
//   switched on under an inactive parent or with its marker disabled, is reported at
//   most kWalkEvery - 1 frames after the frame it broke in.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "services/EntityType.hpp"
#include "services/GameObjectPool.hpp"

class PoolCtrl;

namespace app {

class PoolWatch {
 public:
  // One second of frames at the fixed step.
  static constexpr int kWalkEvery = 60;

  // After every frame: the first fault found, in words.
  std::optional<std::string> Check(const PoolCtrl& pools);

  // Whether a pool hands the object out, as of the last Check.
  bool HandedOut(const engine::GameObject& object) const {
    const engine::ObjectHandle handle = object.handle();
    return handle.slot < slots_.size() && slots_[handle.slot].handedOut == handle.generation;
  }

 private:
  using Pools = std::map<EntityType, GameObjectPool>;
  // A pool as last looked at: known by its making, and how far its changes were seen.
  struct Seen {
    std::uint64_t firstMark;
    std::uint64_t lastMark;
  };
  // By the world's slot of an object: the generation of the object in it that a pool
  // hands out (0: none), and the last walk that met the slot's object in a list.
  struct Slot {
    std::uint32_t handedOut = 0;
    std::uint64_t metInWalk = 0;
  };

  std::optional<std::string> Walk(const Pools& pools);
  std::optional<std::string> LookAtChanges(const Pools& pools);
  std::optional<std::string> CheckMoved(const Pools& pools, const engine::GameObject* moved);
  // Counts the object as met by this walk; false when the walk met it already.
  bool MeetOnce(const engine::GameObject& object);
  void NoteHandedOut(const engine::GameObject& object, bool handedOut);
  Slot& SlotOf(const engine::GameObject& object);
  void Remember(const Pools& pools);
  std::optional<std::string> Failed(std::optional<std::string> broken);

  std::vector<Seen> seen_;  // in the order of the pools' table
  std::uint64_t seenSwitchOns_ = 0;
  int checksToWalk_ = 0;
  std::uint64_t walk_ = 0;
  std::vector<Slot> slots_;
};

}  // namespace app
