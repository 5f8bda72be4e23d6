/*
 * Keeps one list of live cameras, from which the main one is chosen, and converts between screen
 * pixels and world units. OnEnable and OnDisable maintain the list that MainOf searches.
 * Conversions read the object's position and the screen size on every call, so a moved camera or
 * resized screen needs no update step.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

namespace {

// Cameras that are enabled on active objects, in the order they became so.
std::vector<Camera*>& LiveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera* Camera::main() { return World::HasCurrent() ? MainOf(World::Current()) : nullptr; }

Camera* Camera::MainOf(const World& world) {
  for (Camera* camera : LiveCameras()) {
    // The list spans worlds, so without the world test another world's camera could be returned.
    if (camera->isMain && &camera->world() == &world) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { LiveCameras().push_back(this); }

void Camera::OnDisable() {
  std::vector<Camera*>& cameras = LiveCameras();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Vec2 Camera::screenSize() const {
  const ScreenInfo& screen = world().screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Camera::aspect() const {
  const Vec2 screen = screenSize();
  return screen.x > 0 && screen.y > 0 ? screen.x / screen.y : 1.0f;
}

Vec2 Camera::halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

Vec3 Camera::ScreenToWorldPoint(Vec2 screenPixels) const {
  const Vec3 centre = gameObject().position();
  const Vec2 screen = screenSize();
  if (screen.x <= 0 || screen.y <= 0) return centre;
  const Vec2 half = halfExtents();
  // Pixels become -1..1, then world units: on an 800x600 screen with orthographicSize 5, half.x is
  // 6.67, so pixel x 600 lands 3.33 right of centre.
  return {centre.x + (screenPixels.x / screen.x * 2 - 1) * half.x,
          centre.y + (screenPixels.y / screen.y * 2 - 1) * half.y, centre.z};
}

CameraView Camera::view() const { return {gameObject().position().xy(), screenSize(), halfExtents()}; }

Ray Camera::ScreenPointToRay(Vec2 screenPixels) const {
  return {ScreenToWorldPoint(screenPixels), {0, 0, 1}};
}

}  // namespace engine
