// Shortcuts on objects and on component-like types, and the camera shake.

#include <functional>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "tests/tween/TweenTestSupport.hpp"

using engine::Color;
using engine::GameObject;
using engine::TweenHandle;
using engine::Vec2;
using engine::Vec3;

namespace {

// Shapes of the render and UI types the component shortcuts accept.
struct FakeSprite {
  GameObject* owner;
  Color tint{0.2f, 0.4f, 0.6f, 1};
  Color color() const { return tint; }
  void SetColor(Color c) { tint = c; }
  GameObject& gameObject() const { return *owner; }
};
// Unlike the other two fakes this has no gameObject(), so the shortcuts must also compile for a
// type without one.
struct FakeGroup {
  float opacity = 0.5f;
  float alpha() const { return opacity; }
  void SetAlpha(float a) { opacity = a; }
};
struct FakeRect {
  GameObject* owner;
  Vec2 anchored{10, 20};
  Vec2 anchoredPosition() const { return anchored; }
  void SetAnchoredPosition(Vec2 p) { anchored = p; }
  GameObject& gameObject() const { return *owner; }
};

class TweenShortcuts : public tween_test::TweenFixture {
 protected:
  // Declared before block, whose initializer uses it: members are initialized in the order of
  // their declaration.
  GameObject& parent = world.CreateObject("parent");
  GameObject& block = world.CreateObject("block", &parent);

  TweenShortcuts() {
    // Moved off the origin so that a child's world and local positions differ, and a shortcut
    // working in the wrong space shows up.
    parent.SetLocalPosition({5, 0, 0});
    block.SetLocalPosition({1, 2, 3});
  }
};

// Each case makes its tween twice: once on a target that is played to the end and read, once on an
// object that is destroyed early, whose tween must end with it.
TEST_F(TweenShortcuts, ObjectShortcutsReachTheirTargetAndLinkToTheObject) {
  struct Case {
    const char* name;
    std::function<TweenHandle(GameObject&)> make;
    std::function<Vec3(const GameObject&)> read;
    Vec3 expected;
  };
  // DOMove and DOLocalMove share the end point (7, 1, 0) but are read back in different spaces.
  // Under the parent at x 5 one position cannot satisfy both, so swapping the two would fail.
  const std::vector<Case> cases = {
      {"DOMove (world)",
       [](GameObject& o) {
         return engine::DOMove(o, {7, 1, 0}, 0.5f);
       },
       [](const GameObject& o) { return o.position(); },
       {7, 1, 0}},
      {"DOLocalMove",
       [](GameObject& o) {
         return engine::DOLocalMove(o, {7, 1, 0}, 0.5f);
       },
       [](const GameObject& o) { return o.localPosition(); },
       {7, 1, 0}},
      {"DOLocalMoveY keeps x and z",
       [](GameObject& o) { return engine::DOLocalMoveY(o, -4, 0.5f); },
       [](const GameObject& o) { return o.localPosition(); },
       {1, -4, 3}},
      {"DOScale",
       [](GameObject& o) {
         return engine::DOScale(o, Vec3{2, 3, 1}, 0.5f);
       },
       [](const GameObject& o) { return o.localScale(); },
       {2, 3, 1}},
      {"DOScale uniform",
       [](GameObject& o) { return engine::DOScale(o, 1.3f, 0.5f); },
       [](const GameObject& o) { return o.localScale(); },
       {1.3f, 1.3f, 1.3f}},
      {"DOLocalRotateZ",
       [](GameObject& o) { return engine::DOLocalRotateZ(o, 90, 0.5f); },
       [](const GameObject& o) {
         // The angle is a single number, put in x to fit the Vec3 that all cases are compared by.
         return Vec3{o.localRotationZ(), 0, 0};
       },
       {90, 0, 0}},
  };
  for (const Case& c : cases) {
    GameObject& target = world.CreateObject("target", &parent);
    // Three different non-zero coordinates, so that DOLocalMoveY has an x of 1 and a z of 3 to
    // preserve.
    target.SetLocalPosition({1, 2, 3});
    c.make(target);
    Play(0.5f);
    EXPECT_EQ(c.read(target), c.expected) << c.name;

    GameObject& doomed = world.CreateObject("doomed", &parent);
    const TweenHandle linked = c.make(doomed);
    // The handle outlives the object here and is asked only after a frame has run.
    world.Destroy(doomed);
    Frames(1);
    EXPECT_FALSE(linked.IsActive()) << c.name << " is linked";
    world.Destroy(target);
  }
}

TEST_F(TweenShortcuts, ComponentShortcutsWorkOnAnyMatchingType) {
  FakeSprite sprite{&block};
  FakeGroup group;
  FakeRect rect{&block};
  engine::DOColor(sprite, Color{1, 0, 0, 1}, 0.5f);
  engine::DOGroupFade(group, 1, 0.5f);
  engine::DOAnchorPos(rect, Vec2{-10, 0}, 0.5f);
  Play(0.5f);
  EXPECT_EQ(sprite.tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(group.opacity, 1);
  EXPECT_EQ(rect.anchored, (Vec2{-10, 0}));

  // The second round starts from the first one's results: alpha goes from 1 to 0.25 on a red
  // sprite, and y from 0 to 5 with x at -10. A shortcut that wrote the other channels or x would
  // disturb these values.
  engine::DOFade(sprite, 0.25f, 0.5f);
  engine::DOAnchorPosY(rect, 5, 0.5f);
  Play(0.5f);
  EXPECT_EQ(sprite.tint, (Color{1, 0, 0, 0.25f})) << "fading leaves the colour";
  EXPECT_EQ(rect.anchored, (Vec2{-10, 5})) << "only y moves";
}

TEST_F(TweenShortcuts, ComponentShortcutsLinkToTheComponentsObject) {
  GameObject& owner = world.CreateObject("owner");
  FakeSprite sprite{&owner};
  FakeGroup group;
  const TweenHandle color = engine::DOFade(sprite, 0, 1);
  const TweenHandle fade = engine::DOGroupFade(group, 1, 1);  // no object: not linked
  world.Destroy(owner);
  Frames(1);
  EXPECT_FALSE(color.IsActive());
  // Also shows that one frame is too short to finish a tween of 1 s, so the sprite's tween ended
  // through its link and not by completing.
  EXPECT_TRUE(fade.IsActive());
}

TEST_F(TweenShortcuts, ShakeStaysWithinStrengthAndEndsExactlyAtTheStart) {
  const Vec3 start = block.localPosition();
  const float strength = 0.2f;
  bool done = false;
  // The callback holds a reference to done, which the loop below waits on.
  engine::DOShakePosition(block, 0.5f, strength, 15, 90, true).OnComplete([&done] { done = true; });
  float farthest = 0;
  while (!done) {
    // 1/64 is exact in binary, so 32 frames add up to exactly 0.5 s with no rounding.
    world.RunFrame(1.0f / 64);
    const Vec3 offset = block.localPosition() - start;
    EXPECT_EQ(offset.z, 0) << "shakes in the xy plane only";
    // Keeps the largest offset over all frames, since a single frame may catch the block near its
    // start.
    farthest = std::max(farthest, offset.Length());
  }
  // Leaves room for float rounding: with a strength of 0.2 the offset may reach 0.20002.
  EXPECT_LE(farthest, strength * 1.0001f);
  EXPECT_GT(farthest, strength / 4) << "it did shake";
  // Compared exactly: any remainder would add up over repeated shakes and let the block drift.
  EXPECT_EQ(block.localPosition(), start);
}

TEST_F(TweenShortcuts, ShakeLeavesTheGamesRandomSequenceAlone) {
  engine::RandomSource expected;  // what the world's untouched source gives
  expected.Seed(1234);
  // Both sources get the same seed, so a single number drawn from the world's source by a shake
  // would shift its sequence and break the comparison below.
  world.random().Seed(1234);
  for (int i = 0; i < 3; ++i) engine::DOShakePosition(block, 0.5f, 1, 10, 90, false);
  // Runs past the end of the 0.5 s shakes, so numbers drawn while they play would be noticed as
  // well as those drawn when they are made.
  Play(1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(world.random().NextU32(), expected.NextU32());
}

TEST_F(TweenShortcuts, ShakeRepeatsWithTheSameSeedAndSeeksBothWays) {
  const auto path = [this] {
    // Seeded before the shake is made in each run, so both runs draw from the same point of the
    // tweens' own sequence.
    tweens.random().Seed(77);
    const TweenHandle shake = engine::DOShakePosition(block, 1, 1, 10, 45, false);
    std::vector<Vec3> positions;
    for (const float at : {0.1f, 0.35f, 0.6f, 0.85f}) {
      shake.Goto(at);
      positions.push_back(block.localPosition());
    }
    // Revisits two earlier times in reverse, so positions 4 and 5 pair with positions 2 (0.6) and
    // 0 (0.1).
    for (const float at : {0.6f, 0.1f}) {
      shake.Goto(at);
      positions.push_back(block.localPosition());
    }
    shake.Kill(true);  // back at rest for the next run
    return positions;
  };
  const std::vector<Vec3> first = path();
  // The second run must start from the same place, or its positions would differ even with equal
  // random numbers.
  EXPECT_EQ(block.localPosition(), (Vec3{1, 2, 3}));
  EXPECT_EQ(path(), first);
  EXPECT_EQ(first[4], first[2]) << "backwards to 0.6 shows what forwards showed";
  EXPECT_EQ(first[5], first[0]);
  // Rules out a shake that never moves, which would pass all the equalities above.
  EXPECT_NE(first[0], first[1]);
}

}  // namespace
