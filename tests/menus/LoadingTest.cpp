/*
 * Checks how screens hand over to one another and what outlives the change. Scene builders for a
 * boot and a battle screen are registered with a headless host; tests trigger a load and then step
 * frame by frame, because a requested load takes effect in a later frame. Counting battle builds
 * and surviving loaders shows that a restart rebuilds the screen once and keeps the first loader.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MenusTestSupport.hpp"
#include "ads/AdsShow.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "menus/BootCtrl.hpp"
#include "menus/GameCtrl.hpp"
#include "menus/HomeCtrl.hpp"
#include "menus/LoadSceneGame.hpp"
#include "services/PersistentObject.hpp"

namespace {

using menus_test::Wake;

// A boot screen with its controller and a battle screen carrying the loader and the
// ad facade, as the game's screens do; counts how often the battle screen is built.
struct Screens {
  engine::HeadlessHost host;
  int battleBuilds = 0;

  Screens() {
    engine::SceneManager& scenes = host.world().scenes();
    scenes.Register("Boot", 0, [](engine::World& w) { w.CreateObject("boot").AddComponent<BootCtrl>(); });
    // The builder keeps a pointer to this object for the count, so a Screens must not be copied or
    // moved. It runs on every load and adds a new persistent loader, which is how duplicates arise
    // after a restart.
    scenes.Register("Battle", 1, [this](engine::World& w) {
      ++battleBuilds;
      engine::GameObject& loader = w.CreateObject("loader");
      loader.AddComponent<PersistentObject>();
      loader.AddComponent<LoadSceneGame>();
      w.CreateObject("ads").AddComponent<AdsShow>();
    });
  }
  std::size_t Loaders() const {
    // One list is shared by all roots, so the result is the total over the whole world.
    std::vector<LoadSceneGame*> found;
    for (engine::GameObject* root : const_cast<Screens*>(this)->host.world().roots()) {
      root->GetComponentsInChildren(found, true);
    }
    return found.size();
  }
  const std::string& active() { return host.world().scenes().activeSceneName(); }
};

TEST(BootCtrlTest, TheBootScreenHandsOverToTheBattleOneFrameAfterItStarts) {
  Screens s;
  s.host.world().scenes().LoadScene("Boot");
  // The first frame brings the boot screen in, the second starts its controller, and the third
  // completes the load that the controller asked for.
  s.host.Frame();
  ASSERT_EQ(s.active(), "Boot");

  s.host.Frame();  // the boot controller starts
  EXPECT_EQ(s.active(), "Boot");
  s.host.Frame();
  EXPECT_EQ(s.active(), "Battle");
  EXPECT_EQ(s.battleBuilds, 1);
}

TEST(HomeCtrlTest, PlayLoadsTheBattleScreen) {
  Screens s;
  Wake<HomeCtrl>(s.host.world(), "home", [](HomeCtrl&) {}).OnClickPlay();
  s.host.Frame();
  EXPECT_EQ(s.active(), "Battle");
}

TEST(LoadSceneGameTest, EachRestartRequestsOneInterstitialAsTheNewScreenIsLetInAndKeepsOneLoader) {
  Screens s;
  s.host.world().scenes().LoadScene("Battle");
  // One frame loads the battle screen and one more lets its components start before the loader is
  // used.
  s.host.Frames(2);
  ASSERT_NE(LoadSceneGame::instance, nullptr);
  ASSERT_EQ(s.Loaders(), 1u);
  engine::LogCapture log;

  for (int restart = 1; restart <= 2; ++restart) {
    SCOPED_TRACE(restart);
    LoadSceneGame* loader = LoadSceneGame::instance;
    loader->LoadGameScene();
    // Each variable keeps the first frame in which its event was seen, and -1 means not seen. Both
    // would be equal at -1, so the check that the request frame is at least 0 is needed before
    // comparing them.
    int requestFrame = -1, buildFrame = -1;
    for (int frame = 0; frame < 6; ++frame) {
      const int buildsBefore = s.battleBuilds;
      s.host.Frame();
      if (requestFrame < 0 && log.CountContaining("'interstitial_restart'") > 0) requestFrame = frame;
      if (buildFrame < 0 && s.battleBuilds > buildsBefore) buildFrame = frame;
    }
    EXPECT_EQ(log.CountContaining("'interstitial_restart'"), 1u);
    EXPECT_GE(requestFrame, 0);
    EXPECT_EQ(requestFrame, buildFrame) << "requested in the frame the new screen comes in";
    // The first load already counted as one build, so restart number 1 ends at 2.
    EXPECT_EQ(s.battleBuilds, restart + 1);
    EXPECT_EQ(LoadSceneGame::instance, loader) << "the first loader lives on";
    EXPECT_EQ(s.Loaders(), 1u);
    // Starts the next round from zero messages, as each round expects exactly one.
    log.Clear();
  }
}

TEST(GameCtrlTest, TheInstanceIsSetWhenCreatedAndGoesWithIt) {
  engine::HeadlessHost host;
  GameCtrl& game = Wake<GameCtrl>(host.world(), "GameCtrl", [](GameCtrl&) {});
  // Checked before any frame, so the instance has to be set on creation. It is gone after the
  // destruction and one frame.
  EXPECT_EQ(GameCtrl::Instance(), &game);
  host.world().Destroy(game.gameObject());
  host.Frame();
  EXPECT_EQ(GameCtrl::Instance(), nullptr);
}

}  // namespace
