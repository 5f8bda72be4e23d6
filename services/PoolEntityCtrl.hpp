#pragma once
// The marker on every pooled object: which pool it belongs to, so an object can be
// given back without the caller knowing where it came from. It also counts how often
// any pooled object comes on (becomes active in the hierarchy), for the checks that
// look at the ready objects again only when one may have come on behind its pool's back.

#include <cstdint>

#include "engine/core/Component.hpp"
#include "services/EntityType.hpp"

class PoolEntityCtrl : public engine::Cloneable<PoolEntityCtrl> {
 public:
  ::EntityType entityType = ::EntityType::Invalid;

  // The game calls this pair its EntityType property; a C++ member cannot also
  // carry its type's name, so the accessors spell out Get/Set.
  ::EntityType GetEntityType() const { return entityType; }
  void SetEntityType(::EntityType value) { entityType = value; }

  // Pooled objects that came on, in the whole program so far.
  static std::uint64_t SwitchOns() { return switchOns; }

 protected:
  void OnEnable() override { ++switchOns; }

 private:
  // Written on the frame's thread only, as everything a pool holds.
  static inline std::uint64_t switchOns = 0;
};
