/*
 * Checks how an orthographic camera maps between screen pixels and world units, and which camera
 * counts as the main one. The mapping tests place a camera in a world of known screen size and
 * compare both directions with points worked out by hand, then with each other. Selection depends
 * on the enabled and active state of cameras and on which world is current, so the last test
 * changes these step by step.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "tests/render/RenderTestSupport.hpp"

namespace {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;
using engine::World;
using render_test::ExpectNear;

// Screen points are in pixels from the bottom-left corner. orthographicSize is half the visible
// height in world units, and world points take the camera's z.
struct KnownPoint {
  const char* what;
  int screenWidth, screenHeight;
  float orthographicSize;
  Vec3 cameraPosition;
  Vec2 screen;
  Vec3 world;
};

// Battle screen framing: 12.8 on 16:9 shows 25.6 × 14.4 units; 15.6 on 1080 × 2340 keeps the width.
const KnownPoint kKnownPoints[] = {
    {"top edge", 1080, 1920, 12.8f, {0, 1.48f, -10}, {540, 1920}, {0, 14.28f, -10}},
    {"bottom-left", 1080, 1920, 12.8f, {0, 1.48f, -10}, {0, 0}, {-7.2f, -11.32f, -10}},
    {"centre", 1080, 1920, 12.8f, {0, 1.48f, -10}, {540, 960}, {0, 1.48f, -10}},
    {"right edge", 1080, 1920, 12.8f, {0, 0, 0}, {1080, 960}, {7.2f, 0, 0}},
    {"tall phone top-right", 1080, 2340, 15.6f, {0, 0, -10}, {1080, 2340}, {7.2f, 15.6f, -10}},
    {"square quarter", 1000, 1000, 5, {2, -1, 0}, {250, 750}, {-0.5f, 1.5f, 0}},
};

// In the square case 1000 pixels show 10 units, or 100 pixels per unit. Pixel (250, 750) is (-2.5,
// 2.5) units from the centre, and the camera at (2, -1) makes that (-0.5, 1.5).
TEST(CameraTest, ScreenPointsMapToKnownWorldPoints) {
  for (const KnownPoint& c : kKnownPoints) {
    SCOPED_TRACE(c.what);
    World world;
    world.screen() = engine::ScreenInfo{c.screenWidth, c.screenHeight, 0};
    engine::GameObject& object = world.CreateObject("Main Camera");
    object.SetLocalPosition(c.cameraPosition);
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographicSize = c.orthographicSize;
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
    // The tolerance is in pixels here, and wider because a tiny error in world units is multiplied
    // by the pixels per unit.
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 1e-2f);
  }
}

TEST(CameraTest, ScreenAndWorldRoundTrip) {
  World world;
  world.screen() = engine::ScreenInfo{1536, 2048, 0};
  engine::GameObject& object = world.CreateObject("Main Camera");
  object.SetLocalPosition({3, -2, -10});
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = 12.8f;
  // The last point lies outside the screen: the mapping must extend beyond the edges and not
  // clamp.
  for (const Vec2 p : {Vec2{0, 0}, Vec2{1536, 2048}, Vec2{17.5f, 1999}, Vec2{-40, 3000}}) {
    ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(p)), p, 1e-2f);
  }
  const engine::Ray ray = camera.ScreenPointToRay({768, 0});
  // The middle of the bottom edge lies 12.8 below the camera's y of -2, hence -14.8.
  ExpectNear(ray.origin, {3, -14.8f, -10});
  ExpectNear(ray.direction, {0, 0, 1});
}

TEST(CameraTest, MainIsTheFirstEnabledCameraMarkedMainOfTheCurrentWorld) {
  World world;
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& overlay = world.CreateObject("overlay").AddComponent<Camera>();
  overlay.isMain = false;
  Camera& first = world.CreateObject("first").AddComponent<Camera>();
  Camera& second = world.CreateObject("second").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &first);

  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &second);
  second.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first.SetEnabled(true);
  EXPECT_EQ(Camera::main(), &first);

  World other;  // the newest world is current and has no camera of its own
  EXPECT_EQ(Camera::main(), nullptr);
  // MainOf() asks a given world, so it still finds the camera after another world has become
  // current.
  EXPECT_EQ(Camera::MainOf(world), &first);
}

}  // namespace
