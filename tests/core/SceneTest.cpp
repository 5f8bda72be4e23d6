/*
 * Checks how scenes replace one another in a World. The fixture registers two builders, Boot and
 * Battle, and the tests ask for a load, then run a frame, since the swap happens at the frame's
 * end and not in the call. Spies on the built objects write to a shared journal, which shows what
 * was destroyed or woken. Later tests hold back an asynchronous load and drive one from a routine
 * on an object that survives the swap.
 */
#include <gtest/gtest.h>

#include "Spy.hpp"
#include "engine/core/Log.hpp"

using engine::GameObject;
using engine::World;
using testing_support::Journal;
using testing_support::Spy;

namespace {

class SceneTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, whose objects write to it when destroyed
  int battleBuilds = 0;
  World world;

  void SetUp() override {
    world.scenes().Register("Boot", 0, [this](World& w) {
      w.CreateObject("bootOnly").AddComponent<Spy>(&journal);
      GameObject& keeper = w.CreateObject("keeper");
      keeper.AddComponent<Spy>(&journal);
      // Marks this object as a survivor; its neighbour, built beside it without the mark, goes
      // with the scene.
      w.DontDestroyOnLoad(keeper);
    });
    world.scenes().Register("Battle", 1, [this](World& w) {
      ++battleBuilds;
      w.CreateObject("board").AddComponent<Spy>(&journal);
    });
  }

  void Frame() { world.RunFrame(1.0f / 60); }
};

TEST_F(SceneTest, LoadReplacesEverythingButSurvivors) {
  world.scenes().LoadScene("Boot");
  Frame();
  ASSERT_NE(world.FindObject("bootOnly"), nullptr);
  world.scenes().LoadScene("Battle");
  EXPECT_NE(world.FindObject("bootOnly"), nullptr) << "the load waits for the end of the frame";
  // Drops the entries from building Boot, so the checks below see just the frame that swaps
  // scenes.
  journal.lines.clear();
  Frame();
  EXPECT_EQ(world.FindObject("bootOnly"), nullptr);
  EXPECT_NE(world.FindObject("keeper"), nullptr);
  EXPECT_NE(world.FindObject("board"), nullptr);
  EXPECT_EQ(world.scenes().activeSceneName(), "Battle");
  EXPECT_EQ(world.scenes().activeSceneIndex(), 1);
  EXPECT_EQ(journal.Only("OnDestroy"), std::vector<std::string>{"bootOnly"});
  EXPECT_EQ(journal.Only("Awake"), std::vector<std::string>{"board"}) << "the survivor is not woken again";
}

TEST_F(SceneTest, ReloadingTheSameScreenBuildsItAfresh) {
  world.scenes().LoadScene(1);
  Frame();
  GameObject* first = world.FindObject("board");
  world.scenes().LoadScene(1);
  Frame();
  EXPECT_EQ(battleBuilds, 2);
  // A single root shows that the old board was removed and not merely joined by a second one.
  EXPECT_EQ(world.roots().size(), 1u);
  EXPECT_NE(world.FindObject("board"), nullptr);
  (void)first;
}

TEST_F(SceneTest, UnknownScreensAreRefusedWithALogLine) {
  engine::LogCapture log;
  EXPECT_FALSE(world.scenes().LoadScene("Nowhere"));
  EXPECT_FALSE(world.scenes().LoadScene(7));
  EXPECT_EQ(world.scenes().LoadSceneAsync(7), nullptr);
  // One line per refused call: an unknown name, an unknown index and an unknown index loaded
  // asynchronously, which returns null instead of false.
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(SceneTest, HeldBackLoadReportsNinetyPercentUntilAllowed) {
  world.scenes().LoadScene("Boot");
  Frame();
  auto load = world.scenes().LoadSceneAsync(1);
  ASSERT_NE(load, nullptr);
  // Has to be set before the next frame, or the load could activate without waiting.
  load->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(load->progress(), 0.0f);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  // At 0.9 the new scene's builder has not run yet and the old objects are still there.
  EXPECT_EQ(battleBuilds, 0);
  EXPECT_NE(world.FindObject("bootOnly"), nullptr);
  load->allowSceneActivation = true;
  Frame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(world.FindObject("bootOnly"), nullptr);
  EXPECT_NE(world.FindObject("board"), nullptr);
}

TEST_F(SceneTest, LoadStartedFromASurvivorsRoutineOutlivesTheOldScreen) {
  class Loader : public engine::Cloneable<Loader> {
   public:
    bool finished = false;
    engine::Routine Load() {
      auto load = world().scenes().LoadSceneAsync(1);
      load->allowSceneActivation = false;
      // The condition reads through a plain pointer; the local owner in the suspended routine
      // keeps the load alive meanwhile.
      engine::AsyncLoad* pending = load.get();
      co_await engine::WaitUntil([pending] { return pending->progress() >= 0.9f; });
      load->allowSceneActivation = true;
      co_await engine::NextFrame();
      finished = true;
    }
  };
  world.scenes().LoadScene("Boot");
  Frame();
  // The routine must sit on the survivor: on an object of the old scene it would end with the
  // swap, before setting its flag.
  Loader& loader = world.FindObject("keeper")->AddComponent<Loader>();
  loader.StartCoroutine(loader.Load());
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_TRUE(loader.finished);
  EXPECT_EQ(battleBuilds, 1);
}

}  // namespace
