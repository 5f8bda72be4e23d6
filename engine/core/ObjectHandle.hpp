#pragma once
// Refers to an object without keeping it alive; resolves to nullptr once it is freed
// (World::Resolve). Its own header so that what only holds handles (tweens, the UI's
// pressed object) need not see GameObject.

#include <cstdint>

namespace engine {

struct ObjectHandle {
  std::uint32_t slot = UINT32_MAX;
  std::uint32_t generation = 0;
  bool operator==(const ObjectHandle&) const = default;
};

}  // namespace engine
