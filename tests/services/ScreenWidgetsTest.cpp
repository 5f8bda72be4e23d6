/*
 * Checks how the main camera is fitted to the screen's shape and which objects outlive a change of
 * screen. The camera tests set a screen size through the host options or directly on the world,
 * then read back the orthographic size. The scene tests request a load, run frames so that it
 * takes effect, and then look at what is left. The final test puts both together in the real
 * battle screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/render/Camera.hpp"
#include "menus/LoadSceneGame.hpp"
#include "scenes/GameAssets.hpp"
#include "scenes/Screens.hpp"
#include "services/PersistentObject.hpp"
#include "services/ScreenSettingCtrl.hpp"

namespace {

using engine::GameObject;

engine::HeadlessOptions ScreenOf(int width, int height) {
  engine::HeadlessOptions options;
  options.screenWidth = width;
  options.screenHeight = height;
  return options;
}

// The orthographic size is half the height the camera sees. At 1080 x 2340, keeping 14.4 units
// across gives 14.4 * 2340 / 1080 = 31.2 units up, so 15.6; at 16:9, 25.6 up gives 12.8.
struct ScreenCase {
  int width;
  int height;
  float orthographicSize;
};

// Taller than 16:9 keeps 14.4 units across; 16:9 itself and anything wider keep 25.6 up.
const ScreenCase kScreens[] = {
    {1080, 2340, 15.6f}, {1080, 1920, 12.8f}, {1536, 2048, 12.8f}, {720, 1600, 16.0f}, {1920, 1080, 12.8f},
};

TEST(ScreenSettingCtrlTest, FitsTheMainCameraToTheScreenWhenCreated) {
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
    engine::HeadlessHost host(ScreenOf(screen.width, screen.height));
    engine::World& world = host.world();
    auto& camera = world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    world.CreateObject("ScreenSettingCtrl").AddComponent<ScreenSettingCtrl>();
    EXPECT_NEAR(camera.orthographicSize, screen.orthographicSize, 1e-4f);
  }
}

// The overlay is created first, so a fit that simply took the first camera would change it. Its
// size is compared with that of a newly constructed camera to show it was left alone.
TEST(ScreenSettingCtrlTest, OnTheCameraObjectItFitsThatCameraAndNotACameraThatIsNotMain) {
  engine::HeadlessHost host(ScreenOf(1080, 2340));
  engine::World& world = host.world();
  auto& overlay = world.CreateObject("Overlay Camera").AddComponent<engine::Camera>();
  overlay.isMain = false;

  GameObject& object = world.CreateObject("Main Camera");
  object.SetActive(false);  // built as a screen builds it: both wake together
  auto& camera = object.AddComponent<engine::Camera>();
  object.AddComponent<ScreenSettingCtrl>();
  object.SetActive(true);
  EXPECT_NEAR(camera.orthographicSize, 15.6f, 1e-4f);
  EXPECT_EQ(overlay.orthographicSize, engine::Camera().orthographicSize);
}

// A window dragged to another shape, or a phone turned, while the screen is up.
TEST(ScreenSettingCtrlTest, TheFitFollowsTheScreenWhenItChangesShape) {
  engine::HeadlessHost host(ScreenOf(1080, 1920));
  engine::World& world = host.world();
  GameObject& object = world.CreateObject("Main Camera");
  auto& camera = object.AddComponent<engine::Camera>();
  world.CreateObject("ScreenSettingCtrl").AddComponent<ScreenSettingCtrl>();
  host.Frame();
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
    // The new size is written straight into the world, so the widget has to notice it by itself
    // during the next frame.
    world.screen().width = screen.width;
    world.screen().height = screen.height;
    host.Frame();
    EXPECT_NEAR(camera.orthographicSize, screen.orthographicSize, 1e-4f);
    // Only the width: the camera stays where it was put.
    EXPECT_EQ(object.localPosition(), engine::Vec3{});
  }
}

TEST(PersistentObjectTest, ItsObjectSurvivesLoadingAnotherScreenAndOthersDoNot) {
  engine::HeadlessHost host;
  engine::World& world = host.world();
  world.scenes().Register("First", 0, [](engine::World& w) {
    w.CreateObject("keeper").AddComponent<PersistentObject>();
    w.CreateObject("scenery");
  });
  world.scenes().Register("Second", 1, [](engine::World&) {});
  world.scenes().LoadScene("First");
  host.Frame();
  GameObject* keeper = world.FindObject("keeper");
  ASSERT_NE(keeper, nullptr);
  // Handles are kept because a pointer to a destroyed object must not be used, whereas Resolve
  // answers null for one that is gone.
  const engine::ObjectHandle keeperHandle = keeper->handle();
  const engine::ObjectHandle sceneryHandle = world.FindObject("scenery")->handle();

  // Returning to First runs its builder again and makes another keeper and another scenery.
  // Looking them up by name could find the new ones; the old handles still tell whether the
  // original objects are alive.
  for (const char* next : {"Second", "First", "Second"}) {
    SCOPED_TRACE(next);
    world.scenes().LoadScene(next);
    host.Frame();
    EXPECT_EQ(world.Resolve(keeperHandle), keeper);
    EXPECT_EQ(world.Resolve(sceneryHandle), nullptr);
  }
}

// The battle screen as the game builds it, on a phone taller than 16:9.
TEST(BattleScreenWidgetsTest, TheCameraIsFittedToATallScreenAndTheLoaderSurvivesARestart) {
  // Created before the host, and static, so the assets outlive the world whose screens are
  // registered with them.
  static const std::unique_ptr<GameAssets> assets = GameAssets::Build();
  engine::HeadlessHost host(ScreenOf(1080, 2340));
  RegisterScreens(host.world(), *assets);
  host.world().scenes().LoadScene("Battle");
  host.Frames(3);
  ASSERT_NE(engine::Camera::main(), nullptr);
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, 15.6f, 1e-4f);
  LoadSceneGame* loader = LoadSceneGame::instance;
  ASSERT_NE(loader, nullptr);

  loader->LoadGameScene();
  host.Frames(4);
  EXPECT_EQ(LoadSceneGame::instance, loader);
  // The camera is asked for again because the restart builds a new one, while the loader pointer
  // must still be the same.
  ASSERT_NE(engine::Camera::main(), nullptr);
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, 15.6f, 1e-4f) << "the new screen's camera";
}

}  // namespace
