#pragma once
// The marker on every pooled object: which pool it belongs to, so an object can be
// given back without the caller knowing where it came from.

#include "engine/core/Component.hpp"
#include "services/EntityType.hpp"

class PoolEntityCtrl : public engine::Cloneable<PoolEntityCtrl> {
 public:
  ::EntityType entityType = ::EntityType::Invalid;

  // The game calls this pair its EntityType property; a C++ member cannot also
  // carry its type's name, so the accessors spell out Get/Set.
  ::EntityType GetEntityType() const { return entityType; }
  void SetEntityType(::EntityType value) { entityType = value; }
};
