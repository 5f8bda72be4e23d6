#include "services/Rotater.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

void Rotater::Update() {
  // Turning about -z is clockwise; the angle is kept within one turn so a spinner left
  // running for hours loses no precision.
  const float turned = gameObject().localRotationZ() - speed * engine::Time::deltaTime();
  gameObject().SetLocalRotationZ(std::fmod(turned, 360.0f));
}
