#pragma once
// An orthographic camera looking along +z from its object's world position (the
// object's rotation is not used). It shows orthographicSize world units above and
// below its centre; the width follows the screen's aspect (width / height in pixels).
// Screen points are pixels with the origin at the bottom-left corner, y up, and the
// screen's (width, height) at the top-right corner.
//
// Camera::main() is the first camera marked isMain that is enabled on an active
// object, in the order they became enabled, among the cameras of the current world.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class World;

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

// A camera's map from world to screen as it stands, for placing many points at once.
struct CameraView {
  Vec2 centre;
  Vec2 screen;  // pixels
  Vec2 half;    // world units from the centre to the screen's edges

  Vec2 WorldToScreen(Vec3 world) const {
    if (half.x == 0 || half.y == 0) return {screen.x * 0.5f, screen.y * 0.5f};
    return {((world.x - centre.x) / half.x + 1) * 0.5f * screen.x,
            ((world.y - centre.y) / half.y + 1) * 0.5f * screen.y};
  }
};

class Camera : public Cloneable<Camera> {
 public:
  Color clearColor = Color::Black();
  float orthographicSize = 5;
  bool isMain = true;

  static Camera* main();
  static Camera* MainOf(const World& world);

  // Screen width / height; 1 while the screen has no area.
  float aspect() const;
  // z of the result is the camera's own z.
  Vec3 ScreenToWorldPoint(Vec2 screenPixels) const;
  Vec2 WorldToScreenPoint(Vec3 world) const { return view().WorldToScreen(world); }
  CameraView view() const;
  // Starts on the camera plane under the screen point and points into the screen (+z).
  Ray ScreenPointToRay(Vec2 screenPixels) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 screenSize() const;
  Vec2 halfExtents() const;
};

}  // namespace engine
