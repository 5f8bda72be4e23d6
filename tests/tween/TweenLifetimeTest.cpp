// When tweens start, complete and die: first advance, zero length, links, kills,
// stale handles.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "tests/tween/TweenTestSupport.hpp"

using engine::Ease;
using engine::GameObject;
using engine::PlayableHandle;
using engine::SequenceHandle;
using engine::TweenHandle;
using engine::Vec3;
using tween_test::kStep;
using Lines = std::vector<std::string>;

namespace {

// The base fixture is constructed first, so its world already exists when the initializer of
// `block` runs. Tweens made through TweenOf keep a reference to the float they drive, so `value`
// lives here, where it outlasts the frames a test runs.
class TweenLifetime : public tween_test::TweenFixture {
 protected:
  float value = 0;
  GameObject& block = world.CreateObject("block");
};

// Makes a tween in its first Update, as game code does.
class StartsTweenInUpdate : public engine::Cloneable<StartsTweenInUpdate> {
 public:
  // The tween made later reads and writes through this pointer, so the float must outlive the
  // tween, not just the component. The pointer must be set before the first Update, since nothing
  // checks it for null.
  explicit StartsTweenInUpdate(float* target = nullptr) : target_(target) {}
  void Update() override {
    // Without this guard each later Update would start another tween on the same float.
    if (made_) return;
    made_ = true;
    // Copying the pointer to a local keeps `this` out of the lambdas, so the tween does not depend
    // on the component staying alive.
    float* target = target_;
    engine::Tweens::To([target] { return *target; }, [target](float v) { *target = v; }, 1.0f, 1)
        .SetEase(Ease::Linear);
  }

 private:
  float* target_;
  bool made_ = false;
};

// One frame of 0.125 s on a linear tween from 0 to 1 over 1 s gives exactly 0.125, which is kStep.
// A tween that waited for the next frame would still read 0.
TEST_F(TweenLifetime, MadeInAnUpdateAdvancesInThatFramesTweenPhase) {
  block.AddComponent<StartsTweenInUpdate>(&value);
  Frames(1);  // Start, then the first Update makes the tween, then the tween phase advances it
  EXPECT_FLOAT_EQ(value, kStep);
}

// The first tween is one step long, so it ends in the first frame and its callback makes the
// second while the manager is still stepping. The second must then stay at 0 until its own first
// frame, which brings it to 0.125.
TEST_F(TweenLifetime, MadeInACallbackFirstAdvancesInTheNextFrame) {
  float second = 0;
  TweenOf(value, 1, kStep).OnComplete([&] { TweenOf(second, 1, 1).SetEase(Ease::Linear); });
  Frames(1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(second, 0) << "not started in the update that made it";
  Frames(1);
  EXPECT_FLOAT_EQ(second, kStep);
}

// Each case builds something of no length and must end with `value` at 5 and one "done" in the
// log, whether a setter or a callback wrote the 5.
TEST_F(TweenLifetime, ZeroLengthCompletesAtTheNextUpdateNeverInsideTheCall) {
  struct Case {
    const char* name;
    std::function<PlayableHandle()> make;
  };
  // The factories run inside the loop, after `value` and the log are reset, so each tween starts
  // from 0.
  const std::vector<Case> cases = {
      {"tween", [this] { return TweenOf(value, 5, 0).OnComplete(Note("done")); }},
      {"empty sequence",
       [this] {
         return tweens.Sequence().OnComplete([this] {
           value = 5;
           log.push_back("done");
         });
       }},
      {"sequence of a callback",
       [this] { return tweens.Sequence().AppendCallback([this] { value = 5; }).OnComplete(Note("done")); }},
      {"sequence of a zero tween",
       [this] { return tweens.Sequence().Append(TweenOf(value, 5, 0)).OnComplete(Note("done")); }},
      {"delayed call", [this] {
         return tweens.DelayedCall(0, [this] {
           value = 5;
           log.push_back("done");
         });
       }}};
  for (const Case& c : cases) {
    value = 0;
    log.clear();
    const PlayableHandle handle = c.make();
    // Completion inside the making call would come before OnComplete is chained on, so that
    // callback would be lost. Both the log and the value must therefore be untouched until a frame
    // runs.
    EXPECT_TRUE(log.empty()) << c.name;
    EXPECT_EQ(value, 0) << c.name;
    world.RunFrame(0);  // even a frame of no time
    EXPECT_EQ(log, Lines{"done"}) << c.name;
    EXPECT_EQ(value, 5) << c.name;
    EXPECT_FALSE(handle.IsActive()) << c.name;
  }
}

// The tween lasts 1 s and the change comes at 0.5 s. The nine frames that follow cover 1.125 s,
// enough for a surviving tween to finish. Killed tweens must leave the log empty, and a
// deactivated object must still be moved to the end.
TEST_F(TweenLifetime, LinkedObjectDestroyedKillsSilentlyDeactivatedDoesNot) {
  struct Case {
    const char* name;
    std::function<void(GameObject& object, GameObject& parent)> change;
    bool survives;
  };
  const std::vector<Case> cases = {
      {"destroyed", [this](GameObject& o, GameObject&) { world.Destroy(o); }, false},
      {"parent destroyed", [this](GameObject&, GameObject& p) { world.Destroy(p); }, false},
      {"deactivated", [](GameObject& o, GameObject&) { o.SetActive(false); }, true},
      {"parent deactivated", [](GameObject&, GameObject& p) { p.SetActive(false); }, true},
  };
  for (const Case& c : cases) {
    log.clear();
    GameObject& parent = world.CreateObject("parent");
    GameObject& object = world.CreateObject("object", &parent);
    // A handle can be asked whether the parent still exists; the reference cannot, once the case
    // has destroyed it.
    const engine::ObjectHandle parentHandle = parent.handle();
    const TweenHandle tween = engine::DOLocalMove(object, Vec3{1, 0, 0}, 1).OnComplete(Note("complete"));
    Play(0.5f);
    c.change(object, parent);
    Frames(1);
    EXPECT_EQ(tween.IsActive(), c.survives) << c.name;
    Play(1);
    EXPECT_EQ(log, c.survives ? Lines{"complete"} : Lines{}) << c.name;
    // The object is read only where it was not destroyed, because otherwise the reference may
    // dangle.
    if (c.survives) {
      EXPECT_EQ(object.localPosition(), (Vec3{1, 0, 0})) << c.name;
    }
    // Resolve yields null in the case that already destroyed the parent, so it is not destroyed
    // twice. Clearing it here keeps one case's objects out of the next.
    if (GameObject* left = world.Resolve(parentHandle)) world.Destroy(*left);
    Frames(1);
  }
}

// The object goes at 0.25 s of a 0.5 s step, and the frames after it reach 0.75 s. The joined
// tween must still arrive at 1, and the callback must run before the sequence's own completion.
TEST_F(TweenLifetime, SequenceChildOfADestroyedObjectFallsSilentAndTheSequenceGoesOn) {
  GameObject& doomed = world.CreateObject("doomed");
  const SequenceHandle sequence = tweens.Sequence()
                                      .Append(engine::DOLocalMove(doomed, Vec3{1, 0, 0}, 0.5f))
                                      .Join(TweenOf(value, 1, 0.5f))
                                      .AppendCallback(Note("end"))
                                      .OnComplete(Note("complete"));
  Play(0.25f);
  world.Destroy(doomed);
  Play(0.5f);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(log, (Lines{"end", "complete"}));
  EXPECT_FALSE(sequence.IsActive());
}

// No SetLink is called here: the shortcuts tie their tweens to the object by themselves. Killing
// `block` takes two of three without running "rotated". Killing `other` with true jumps its scale
// to 2 on all axes, with no frame in between.
TEST_F(TweenLifetime, KillByObjectTakesOnlyItsTweens) {
  GameObject& other = world.CreateObject("other");
  engine::DOScale(block, 2, 1);
  engine::DOLocalRotateZ(block, 90, 1).OnComplete(Note("rotated"));
  engine::DOScale(other, 2, 1);
  EXPECT_EQ(tweens.Kill(block), 2u);
  EXPECT_EQ(tweens.ActiveCount(), 1u);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(tweens.Kill(other, true), 1u);
  EXPECT_EQ(other.localScale(), (Vec3{2, 2, 2}));
}

// Halfway through a linear run to 10 the value is 5. A plain kill leaves it there in silence,
// while a completing kill writes 10 and runs OnComplete. The extra second of play would expose a
// tween that was still running.
TEST_F(TweenLifetime, KillCompletesOnlyWhenAsked) {
  for (const bool complete : {false, true}) {
    value = 0;
    log.clear();
    const TweenHandle tween = TweenOf(value, 10, 1).SetEase(Ease::Linear).OnComplete(Note("complete"));
    Play(0.5f);
    tween.Kill(complete);
    Play(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, complete ? 10 : 5);
    EXPECT_EQ(log, complete ? Lines{"complete"} : Lines{});
  }
}

TEST_F(TweenLifetime, StaleHandlesDoNothing) {
  const TweenHandle old = TweenOf(value, 10, 1);
  old.Kill();
  float fresh = 0;
  const TweenHandle reuse = TweenOf(fresh, 10, 1).SetEase(Ease::Linear);  // may take the same slot
  // If any of these calls reached the new tween, the check below would fail: a kill, pause or 5 s
  // delay would leave `fresh` at 0, completing would give 10, and InBack would miss 5 at the
  // halfway point.
  old.Kill();
  old.Complete();
  old.Pause();
  old.SetDelay(5).SetLoops(3).SetEase(Ease::InBack);
  EXPECT_FALSE(old.IsActive());
  EXPECT_FALSE(old.IsPlaying());
  EXPECT_EQ(old.Duration(), 0);
  EXPECT_FALSE(old == reuse);
  Play(0.5f);
  EXPECT_FLOAT_EQ(fresh, 5) << "the new tween was not touched through the old handle";
  EXPECT_EQ(value, 0);

  // A default handle has never named a tween, and it must take calls as quietly as a stale one
  // does.
  const TweenHandle none;
  none.Kill(true);
  none.Restart();
  EXPECT_FALSE(none.IsActive());
}

// The tween appended to the sequence is not counted apart from it, so the three are the loose
// tween, the sequence and the delayed call. Completing them all runs their callbacks in the order
// they were made.
TEST_F(TweenLifetime, KillAllEndsEverythingAndCountsGoToZero) {
  TweenOf(value, 1, 1);
  tweens.Sequence().Append(TweenOf(value, 2, 1)).AppendCallback(Note("end"));
  tweens.DelayedCall(1, Note("call"));
  EXPECT_EQ(tweens.ActiveCount(), 3u);
  tweens.KillAll(true);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_EQ(log, (Lines{"end", "call"}));
}

}  // namespace

// A screen load kills whatever is not linked to a survivor, before the leaving objects
// go, so no callback of the old screen can run on its freed objects.
TEST_F(TweenLifetime, AScreenLoadKillsEverythingNotLinkedToASurvivor) {
  world.scenes().Register("Next", 0, [](engine::World& w) { w.CreateObject("next"); });
  GameObject& survivor = world.CreateObject("loader");
  world.DontDestroyOnLoad(survivor);
  // The child is not marked itself; it survives through its parent, and so must a tween linked to
  // it.
  GameObject& child = world.CreateObject("child of the loader", &survivor);
  GameObject& leaving = world.CreateObject("leaving");
  float a = 0, b = 0, c = 0;
  const TweenHandle unlinked = TweenOf(a, 1, 1).OnComplete(Note("unlinked"));
  const TweenHandle delayed = engine::Tweens::DelayedCall(0.5f, Note("delayed call"), true);
  const SequenceHandle sequence =
      engine::Tweens::Sequence().AppendInterval(0.5f).AppendCallback(Note("sequence")).SetLoops(-1);
  const TweenHandle onLeaving = TweenOf(b, 1, 1).SetLink(leaving).OnComplete(Note("on leaving"));
  const TweenHandle onSurvivor = TweenOf(c, 1, 1).SetLink(child).OnComplete(Note("on survivor"));
  const TweenHandle shortcut = engine::DOLocalMove(survivor, Vec3{1, 0, 0}, 1).OnComplete(Note("shortcut"));
  // After 0.125 s nothing has reached its end or its callback, so later silence is due to the load
  // and not to a tween that had finished.
  Frames(1);
  world.scenes().LoadScene("Next");
  Frames(1);  // the load happens at the end of this frame
  for (const PlayableHandle& gone : {PlayableHandle(unlinked), PlayableHandle(delayed),
                                     PlayableHandle(sequence), PlayableHandle(onLeaving)}) {
    EXPECT_FALSE(gone.IsActive());
  }
  EXPECT_TRUE(onSurvivor.IsActive());
  EXPECT_TRUE(shortcut.IsActive());
  // The tween still moves in the frame that ends with the load, so the value is taken afterwards
  // instead of being worked out.
  const float atLoad = a;
  // Two seconds pass the end of every 1 s tween and the 0.5 s callbacks, so anything wrongly kept
  // would show in the log.
  Play(2);
  EXPECT_EQ(log, (Lines{"on survivor", "shortcut"}));
  EXPECT_EQ(c, 1);
  EXPECT_EQ(a, atLoad) << "nothing moved after the load";
}
