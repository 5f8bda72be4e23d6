/*
 * Sets the main camera's orthographic size from the screen's pixel shape, once on waking and again
 * whenever the width or height differs from the last fit.
 */
#include "services/ScreenSettingCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"

float ScreenSettingCtrl::OrthographicSizeFor(int width, int height) {
  if (width <= 0 || height <= 0) return FixedOrthographicSize;
  const float h = static_cast<float>(height);
  const float w = static_cast<float>(width);
  // The size is half the visible height: 1080 x 2400 gives 2400 * 14.4 / 1080 * 0.5 = 16.
  if (h / w > TallestFixedHeight) return h * VisibleWidth / w * 0.5f;
  return FixedOrthographicSize;
}

void ScreenSettingCtrl::Awake() {
  engine::Camera* camera = engine::Camera::MainOf(world());
  if (camera == nullptr) {
    engine::Camera* own = gameObject().GetComponent<engine::Camera>();
    if (own != nullptr && own->isMain) camera = own;
  }
  FitTo(camera);
}

void ScreenSettingCtrl::Update() {
  const engine::ScreenInfo& screen = world().screen();
  if (screen.width == fittedWidth_ && screen.height == fittedHeight_) return;
  FitTo(engine::Camera::MainOf(world()));
}

void ScreenSettingCtrl::FitTo(engine::Camera* camera) {
  if (camera == nullptr) return;
  const engine::ScreenInfo& screen = world().screen();
  camera->orthographicSize = OrthographicSizeFor(screen.width, screen.height);
  // Recorded only after a camera was fitted, so Update keeps trying while there is none.
  fittedWidth_ = screen.width;
  fittedHeight_ = screen.height;
}
