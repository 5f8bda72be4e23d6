#pragma once
// Small building blocks for render tests: a world seen by a camera that maps one world
// unit to 100 pixels (1000 × 1000 screen, orthographic size 5, centred on the origin),
// and a library with one 100 × 50 pixel sprite (1 × 0.5 world units).

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace render_test {

inline void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RenderWorld : public ::testing::Test {
 protected:
  engine::World world;
  engine::SpriteLibrary library;
  engine::Camera* camera = nullptr;
  const engine::Sprite* block = nullptr;

  RenderWorld() {
    engine::SortingLayers::Set({"Default", "Background", "BlockBg", "BlockDigit", "Effects"});
    world.screen() = engine::ScreenInfo{1000, 1000, 0};
    camera = &world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    engine::Texture& texture = library.AddTexture("blocks", 100, 50);
    block = &library.AddSprite("block", texture);
  }

  engine::SpriteRenderer& AddSprite(const char* name, engine::GameObject* parent = nullptr) {
    auto& renderer = world.CreateObject(name, parent).AddComponent<engine::SpriteRenderer>();
    renderer.sprite = block;
    return renderer;
  }
};

}  // namespace render_test
