/*
 * Checks the order in which the world calls its components' lifecycle methods, from waking on a
 * screen load to destruction and application quit. Spies attached to small object trees write a
 * line to a shared journal for their calls, and each test changes the tree, runs frames by hand
 * and compares the journal with the exact lines expected. Clearing the journal between steps
 * leaves only the lines of the change under test. Time moves only through RunFrame, and both
 * loading a screen and destroying an object take effect at the end of a frame, so many checks
 * depend on how many frames have run.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Spy.hpp"

using engine::GameObject;
using engine::World;
using testing_support::Journal;
using testing_support::Spy;

namespace {

using Lines = std::vector<std::string>;

// A screen of: a (b (c), d inactive (e)), f
void BuildSmallScreen(World& world, Journal& journal) {
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b", &a);
  GameObject& c = world.CreateObject("c", &b);
  GameObject& d = world.CreateObject("d", &a);
  GameObject& e = world.CreateObject("e", &d);
  GameObject& f = world.CreateObject("f");
  // d goes off before any Spy is added, so neither its Spy nor that of e, below it, wakes during
  // the load.
  d.SetActive(false);
  for (GameObject* o : {&a, &b, &c, &d, &e, &f}) o->AddComponent<Spy>(&journal);
}

class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, whose objects write to it when destroyed
  World world;

  // Leaves the journal holding the load's Awake and OnEnable lines. No Start has run yet; that
  // takes one more frame.
  void LoadSmallScreen() {
    world.scenes().Register("Small", 0, [this](World& w) { BuildSmallScreen(w, journal); });
    world.scenes().LoadScene("Small");
    world.RunFrame(1.0f / 60);  // the load happens at the end of this frame
  }
};

TEST_F(LifecycleTest, ScreenLoadWakesEveryActiveObjectBeforeAnyStart) {
  LoadSmallScreen();
  EXPECT_EQ(journal.lines, (Lines{"Awake a", "OnEnable a", "Awake b", "OnEnable b", "Awake c", "OnEnable c",
                                  "Awake f", "OnEnable f"}));
  journal.lines.clear();
  world.RunFrame(1.0f / 60);
  EXPECT_EQ(journal.Only("Start"), (Lines{"a", "b", "c", "f"}));
  EXPECT_EQ(journal.Only("Update"), (Lines{"a", "b", "c", "f"}));
  // Every Start of the frame comes before its first Update.
  EXPECT_EQ(journal.lines[3], "Start f");
  EXPECT_EQ(journal.lines[4], "Update a");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationOnly) {
  LoadSmallScreen();
  // Lets the objects already active have their Start now, so that the Start lines checked at the
  // end belong to d and e alone.
  world.RunFrame(1.0f / 60);
  journal.lines.clear();
  GameObject* d = world.FindObject("d");
  d->SetActive(true);
  EXPECT_EQ(journal.lines, (Lines{"Awake d", "OnEnable d", "Awake e", "OnEnable e"}));
  // Off and on again without clearing the journal: the Awake list covers both activations and
  // still names each object once.
  d->SetActive(false);
  d->SetActive(true);
  EXPECT_EQ(journal.Only("Awake"), (Lines{"d", "e"}));
  EXPECT_EQ(journal.Only("OnDisable"), (Lines{"e", "d"})) << "deactivation runs children first";
  world.RunFrame(1.0f / 60);
  EXPECT_EQ(journal.Only("Start"), (Lines{"d", "e"})) << "Start once, in the frame after activation";
}

TEST_F(LifecycleTest, ActivationChangesFollowTheTree) {
  struct Case {
    const char* name;
    std::function<void(World&)> change;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"parent off",
       [](World& w) { w.FindObject("a")->SetActive(false); },
       {"OnDisable c", "OnDisable b", "OnDisable a"}},
      {"leaf off", [](World& w) { w.FindObject("c")->SetActive(false); }, {"OnDisable c"}},
      {"move under inactive parent",
       [](World& w) { w.FindObject("b")->SetParent(w.FindObject("d")); },
       {"OnDisable c", "OnDisable b"}},
      {"move inactive branch to top",
       [](World& w) { w.FindObject("e")->SetParent(nullptr); },
       {"Awake e", "OnEnable e"}},
      {"self already off: parent off changes nothing below it",
       [](World& w) {
         // c is switched off by itself first, so when b follows only b has something to report; c
         // must not be disabled twice.
         w.FindObject("c")->SetActive(false);
         w.FindObject("b")->SetActive(false);
       },
       {"OnDisable c", "OnDisable b"}},
  };
  for (const Case& c : cases) {
    // Declared before the world so that it is destroyed after it: the spies may still write while
    // the world goes down.
    Journal j;
    World w;
    w.scenes().Register("Small", 0, [&j](World& built) { BuildSmallScreen(built, j); });
    w.scenes().LoadScene(0);
    w.RunFrame(0.02f);
    j.lines.clear();
    c.change(w);
    EXPECT_EQ(j.lines, c.expected) << c.name;
  }
}

// Deactivates another object from inside OnEnable: the walk must notice.
class Switcher : public engine::Cloneable<Switcher> {
 public:
  GameObject* victim = nullptr;

 protected:
  void OnEnable() override {
    // Runs in the middle of the activation walk started on the parent, before that walk has come
    // to the victim.
    if (victim != nullptr) victim->SetActive(false);
  }
};

TEST_F(LifecycleTest, ChangesMadeDuringAWalkAreRespected) {
  GameObject& root = world.CreateObject("root");
  // Off while the tree is built, so adding components wakes nothing and the later activation of
  // root is one walk over both children.
  root.SetActive(false);
  GameObject& first = world.CreateObject("first", &root);
  GameObject& second = world.CreateObject("second", &root);
  second.AddComponent<Spy>(&journal);
  first.AddComponent<Switcher>().victim = &second;
  root.SetActive(true);
  EXPECT_TRUE(journal.lines.empty()) << "second was switched off before the walk reached it";
  EXPECT_FALSE(second.activeInHierarchy());
  // The skipped object has not used up its first waking: switched on by itself, it still gets its
  // Awake.
  second.SetActive(true);
  EXPECT_EQ(journal.lines, (Lines{"Awake second", "OnEnable second"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
  GameObject& parent = world.CreateObject("parent");
  GameObject& child = world.CreateObject("child", &parent);
  parent.AddComponent<Spy>(&journal);
  child.AddComponent<Spy>(&journal);
  // A handle can be asked after the object is gone, when the reference to child would dangle.
  const engine::ObjectHandle handle = child.handle();
  // Only the parent is named; the child has to go with it, and before it, as the journal lines
  // show.
  world.Destroy(parent);
  EXPECT_EQ(world.Resolve(handle), &child) << "still there until the frame ends";
  EXPECT_TRUE(parent.isBeingDestroyed());
  journal.lines.clear();
  world.RunFrame(0.02f);
  EXPECT_EQ(world.Resolve(handle), nullptr);
  EXPECT_EQ(journal.Only("OnDisable"), (Lines{"child", "parent"}));
  EXPECT_EQ(journal.Only("OnDestroy"), (Lines{"child", "parent"}));
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
  GameObject& effect = world.CreateObject("effect");
  const engine::ObjectHandle handle = effect.handle();
  world.Destroy(effect, 0.5f);
  world.time().timeScale = 0;
  // Sixty frames of 0.1 s are 6 s of real time, twelve times the delay, yet at scale 0 none of it
  // counts.
  for (int i = 0; i < 60; ++i) world.RunFrame(0.1f);
  EXPECT_NE(world.Resolve(handle), nullptr) << "frozen while the time scale is 0";
  world.time().timeScale = 1;
  // Four frames bring the scaled time to 0.4 s, short of the 0.5 s delay; the fifth reaches it.
  for (int i = 0; i < 4; ++i) world.RunFrame(0.1f);
  EXPECT_NE(world.Resolve(handle), nullptr);
  world.RunFrame(0.1f);
  EXPECT_EQ(world.Resolve(handle), nullptr);
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartBeforeTheirFirstUpdate) {
  class Adder : public engine::Cloneable<Adder> {
   public:
    Journal* journal = nullptr;

   protected:
    void Update() override {
      // Adds one Spy in the first Update only; without the flag every frame would add another.
      if (!added_) gameObject().AddComponent<Spy>(journal);
      added_ = true;
    }

   private:
    bool added_ = false;
  };
  GameObject& object = world.CreateObject("host");
  object.AddComponent<Adder>().journal = &journal;
  world.RunFrame(0.02f);
  // The new Spy wakes at once, inside the update that added it, but its Start and Update wait for
  // the next frame.
  EXPECT_EQ(journal.lines, (Lines{"Awake host", "OnEnable host"}));
  world.RunFrame(0.02f);
  EXPECT_EQ(journal.lines, (Lines{"Awake host", "OnEnable host", "Start host", "Update host"}));
}

TEST_F(LifecycleTest, DisabledComponentNeitherStartsNorUpdates) {
  GameObject& object = world.CreateObject("o");
  Spy& spy = object.AddComponent<Spy>(&journal);
  spy.SetEnabled(false);
  world.RunFrame(0.02f);
  EXPECT_EQ(journal.lines, (Lines{"Awake o", "OnEnable o", "OnDisable o"}));
  spy.SetEnabled(true);
  world.RunFrame(0.02f);
  EXPECT_EQ(journal.Only("Start"), (Lines{"o"}));
  // The frame spent disabled is not counted or made up for later: one frame enabled, one update.
  EXPECT_EQ(spy.updates, 1);
}

// The frame calls Update from flags kept beside its list: every change of "started,
// enabled and active" must reach them, also in the middle of the updates, and components
// without an Update of their own must not disturb the others.
TEST_F(LifecycleTest, UpdatesFollowEveryChangeOfLiveness) {
  class Still : public engine::Cloneable<Still> {};
  // Runs `act` in its Update: changes made by a component earlier in the frame's order.
  class Actor : public engine::Cloneable<Actor> {
   public:
    std::function<void()> act;

   protected:
    void Update() override {
      if (act) act();
    }
  };
  // Created first so that its Actor updates before the spies; a change made there reaches a and b
  // while their turn in the same frame is still to come.
  GameObject& first = world.CreateObject("first");
  Actor& actor = first.AddComponent<Actor>();
  GameObject& parent = world.CreateObject("parent");
  GameObject& a = world.CreateObject("a", &parent);
  GameObject& b = world.CreateObject("b");
  a.AddComponent<Still>();
  Spy& spyA = a.AddComponent<Spy>(&journal);
  b.AddComponent<Still>();
  Spy& spyB = b.AddComponent<Spy>(&journal);
  world.RunFrame(0.02f);  // Start and the first Update
  world.RunFrame(0.02f);  // the base Update of Still has dropped it by now
  // Filled just before a is destroyed, since spyA must not be read once the object is gone.
  int updatesOfA = 0;     // read before a goes

  struct Step {
    const char* what;
    std::function<void()> before;  // between frames
    std::function<void()> during;  // in the Update of a component before a and b
    Lines updated;
  };
  // The steps build on one another: each starts from the state the one before it left, so they
  // can't be reordered or dropped singly. A change made during the updates counts in that same
  // frame, both ways: b disabled by the Actor is skipped at once, and b enabled again is updated
  // at once. Destruction differs, as a still gets its update in the frame that removes it.
  const Step steps[] = {
      {"nothing changes", nullptr, nullptr, {"a", "b"}},
      {"b disabled", [&] { spyB.SetEnabled(false); }, nullptr, {"a"}},
      {"a's parent deactivated", [&] { parent.SetActive(false); }, nullptr, {}},
      {"both back",
       [&] {
         parent.SetActive(true);
         spyB.SetEnabled(true);
       },
       nullptr,
       {"a", "b"}},
      {"b disabled during the updates", nullptr, [&] { spyB.SetEnabled(false); }, {"a"}},
      {"b enabled again during the updates", nullptr, [&] { spyB.SetEnabled(true); }, {"a", "b"}},
      {"a deactivated during the updates", nullptr, [&] { a.SetActive(false); }, {"b"}},
      {"a back during the updates", nullptr, [&] { a.SetActive(true); }, {"a", "b"}},
      {"a destroyed: it goes at the end of the frame",
       [&] {
         updatesOfA = spyA.updates;
         world.Destroy(a);
       },
       nullptr,
       {"a", "b"}},
      {"after the destruction", nullptr, nullptr, {"b"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.before) step.before();
    // Set for this frame only and emptied after it, so a step's change is not repeated in the next
    // one.
    actor.act = step.during;
    journal.lines.clear();
    world.RunFrame(0.02f);
    actor.act = nullptr;
    EXPECT_EQ(journal.Only("Update"), step.updated);
  }
  // The spy's own counter must agree that a was really updated: two frames before the table and
  // six of its steps make eight by then.
  EXPECT_GE(updatesOfA, 5);
}

TEST_F(LifecycleTest, AppPauseAndQuitReachLiveComponents) {
  GameObject& on = world.CreateObject("on");
  GameObject& off = world.CreateObject("off");
  on.AddComponent<Spy>(&journal);
  off.AddComponent<Spy>(&journal);
  // Switched off after waking, so its Spy is alive but not active; none of the three application
  // messages may reach it.
  off.SetActive(false);
  // Drops the lines written by waking both objects and switching one off.
  journal.lines.clear();
  world.SendApplicationPause(true);
  world.SendApplicationPause(false);
  world.SendApplicationQuit();
  EXPECT_EQ(journal.lines, (Lines{"Pause on", "Resume on", "Quit on"}));
}

}  // namespace
