/*
 * Drives the ActionUtil helpers on a headless host whose frames are stepped by hand, so that each
 * result can be checked frame by frame. The first tests cover the pointer query and the return of
 * pooled children; the rest cover timed effects, which run as routines belonging to an owner
 * component. An effect without a delay takes its first step inside the call that starts it, and
 * later steps come one per host frame, so the frame counts below are one less than the step
 * counts. A table of start, read and write functions lets the same checks run over effects of
 * different kinds, and separate tests then cover delays, stages, pausing and early ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "services/ActionUtil.hpp"
#include "services/PoolCtrl.hpp"
#include "services/PoolEntityCtrl.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

TEST(ActionUtilTest, ThePointerIsOverTheUiOnlyWhereAnElementCatchesIt) {
  engine::HeadlessHost host;
  GameObject& canvas = host.world().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject& panel = host.world().CreateObject("boostersPanel", &canvas);
  auto& rect = panel.AddComponent<engine::RectTransform>();
  // Anchors and pivot at zero put the panel's lower-left corner on the canvas's, so the panel
  // covers 0 to 300 both ways: (150, 150) is inside it and (540, 1500) is outside.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({300, 300});
  panel.AddComponent<engine::Image>();

  host.PointerMove({150, 150});
  EXPECT_TRUE(ActionUtil::IsPointerOverUIObject());
  host.PointerMove({540, 1500});
  EXPECT_FALSE(ActionUtil::IsPointerOverUIObject());
  panel.SetActive(false);
  // The same point as in the first check, so only the panel's being inactive can change the
  // answer.
  host.PointerMove({150, 150});
  EXPECT_FALSE(ActionUtil::IsPointerOverUIObject());
}

TEST(ActionUtilTest, WithoutAnEventSystemThePointerIsNeverOverTheUi) {
  engine::World world;  // no host: nothing routes the pointer to a UI
  // The event system is found through a static accessor, so this precondition fails if a host from
  // elsewhere is still alive.
  ASSERT_EQ(engine::EventSystem::current(), nullptr);
  EXPECT_FALSE(ActionUtil::IsPointerOverUIObject());
  ActionUtil::FixDragThreshold();  // nothing to adjust: it must simply return
}

// A block pool and a parent holding pooled blocks, an unmarked child and a pooled grandchild.
struct BoardWithChildren {
  engine::HeadlessHost host;
  PoolCtrl* pools = nullptr;
  GameObject* board = nullptr;
  std::vector<GameObject*> pooledChildren;
  GameObject* frame = nullptr;
  GameObject* pooledGrandchild = nullptr;

  BoardWithChildren() {
    GameObject& blockTemplate = host.world().CreateTemplate("Block");
    GameObject& holder = host.world().CreateObject("PoolCtrl");
    // The holder stays inactive until the pool data is filled in, so that the component becomes
    // active with its array complete.
    holder.SetActive(false);
    pools = &holder.AddComponent<PoolCtrl>();
    pools->poolDataArray = {{EntityType::Block, &blockTemplate, 4}};
    holder.SetActive(true);

    board = &host.world().CreateObject("board");
    for (int i = 0; i < 3; ++i) pooledChildren.push_back(TakeBlockUnder(*board));
    frame = &host.world().CreateObject("frame", board);
    // The fourth and last block taken. It hangs under a block that will itself be given back,
    // which shows whether the release goes deeper than one level.
    pooledGrandchild = TakeBlockUnder(*pooledChildren[0]);
  }

  GameObject* TakeBlockUnder(GameObject& parent) {
    GameObject* block = pools->GetObject(EntityType::Block);
    block->SetParent(&parent, false);
    return block;
  }
};

TEST(ActionUtilTest, SafeReleaseChildInPoolGivesBackExactlyTheMarkedDirectChildren) {
  BoardWithChildren scene;
  engine::LogCapture log;
  ActionUtil::SafeReleaseChildInPool(*scene.board);

  EXPECT_FALSE(log.Contains("Object Is Not In Pool")) << "unmarked children are not offered to the pools";

  // Three of the four blocks taken are back; the fourth is the grandchild, still in use.
  EXPECT_EQ(scene.pools->GetAvaiableCount(EntityType::Block), 3);
  for (GameObject* child : scene.pooledChildren) {
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(child->parent(), scene.board) << "a give-back leaves the parent as it was";
  }
  EXPECT_TRUE(scene.frame->activeSelf());
  // Its parent is inactive by now, so it is inactive in the hierarchy either way. Only its own
  // flag tells whether it was given back itself.
  EXPECT_TRUE(scene.pooledGrandchild->activeSelf()) << "grandchildren are not visited";
}

// ---------------------------------------------------------------------------------------
// Timed effects

// A power of two: elapsed times add up without rounding, so frame counts are exact.
constexpr float kStep = 0.125f;
// For values in the middle of an animation, where the interpolation rounds. End values are
// compared exactly instead, because an effect must land on its target and not merely near it.
constexpr float kNear = 1e-5f;

// Does nothing itself: the effects need a component to run on, and they end when its object is
// deactivated.
class Owner : public engine::Cloneable<Owner> {};

// An effects controller on its own object, a UI panel tree and a sprite on the board.
//   panel (Image, anchored at (0, 40)) -> content (nothing drawn) -> label (Text, faint red)
//                                      -> hiddenIcon (Image, inactive)
//   board at x 100 -> block (SpriteRenderer) at world x 10
struct EffectScene {
  // Members are initialised in the order they are declared, and everything below is made from this
  // host or from an object declared above it. Keep the host first and parents before their
  // children.
  engine::HeadlessHost host;
  GameObject& effects = host.world().CreateObject("effects");
  Owner& ctrl = effects.AddComponent<Owner>();
  GameObject& canvas = host.world().CreateObject("Canvas");
  GameObject& panel = host.world().CreateObject("panel", &canvas);
  engine::RectTransform& panelRect = panel.AddComponent<engine::RectTransform>();
  engine::Image& panelImage = panel.AddComponent<engine::Image>();
  GameObject& content = host.world().CreateObject("content", &panel);
  GameObject& label = host.world().CreateObject("label", &content);
  engine::Text& labelText = label.AddComponent<engine::Text>();
  GameObject& hiddenIcon = host.world().CreateObject("hiddenIcon", &panel);
  engine::Image& hiddenImage = hiddenIcon.AddComponent<engine::Image>();
  GameObject& board = host.world().CreateObject("board");
  GameObject& block = host.world().CreateObject("block", &board);
  engine::SpriteRenderer& blockSprite = block.AddComponent<engine::SpriteRenderer>();
  int calls = 0;

  EffectScene() {
    canvas.AddComponent<engine::Canvas>();
    panelRect.SetAnchoredPosition({0, 40});
    labelText.SetColor({1, 0, 0, 0.5f});
    hiddenIcon.SetActive(false);
    // The offset parent makes local and world positions differ: 100 - 90 = 10 in the world. An
    // effect that mixed up the two would start from the wrong place.
    board.SetLocalPosition({100, 0, 0});
    block.SetLocalPosition({-90, 0, 0});
    blockSprite.SetColor({1, 0.5f, 0.25f, 1});
    host.SetStep(kStep);
    host.Frame();  // effects are started during play, when a frame has already passed
  }

  // The action points back at this scene, so the scene must stay where it is and outlive any
  // effect holding the action.
  ActionUtil::Action Count() {
    return [this] { ++calls; };
  }
  // Counts the routines of the whole world, so zero means that no effect is still waiting or
  // animating.
  std::size_t running() { return host.world().routines().RunningCount(); }
};

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& where) {
  EXPECT_NEAR(actual.x, expected.x, kNear) << where;
  EXPECT_NEAR(actual.y, expected.y, kNear) << where;
  EXPECT_NEAR(actual.z, expected.z, kNear) << where;
}

// Each animated helper seen as a 3D value: alphas in x, UI positions in x and y. The
// targets are chosen so that from + (to - from) * 1 misses them by a rounding.
Vec3 Anchored(EffectScene& s) {
  return {s.panelRect.anchoredPosition().x, s.panelRect.anchoredPosition().y, 0};
}
// Drops z, and the alpha writers below keep x alone, so what is read back after a write may differ
// from the vector passed in.
void SetAnchored(EffectScene& s, Vec3 v) { s.panelRect.SetAnchoredPosition(v.xy()); }
Vec3 PanelAlpha(EffectScene& s) { return {s.panelImage.color().a, 0, 0}; }
void SetPanelAlpha(EffectScene& s, Vec3 v) { s.panelImage.SetColor(s.panelImage.color().WithAlpha(v.x)); }
Vec3 SpriteAlpha(EffectScene& s) { return {s.blockSprite.color().a, 0, 0}; }
void SetSpriteAlpha(EffectScene& s, Vec3 v) { s.blockSprite.SetColor(s.blockSprite.color().WithAlpha(v.x)); }
Vec3 BlockScale(EffectScene& s) { return s.block.localScale(); }
void SetBlockScale(EffectScene& s, Vec3 v) { s.block.SetLocalScale(v); }
Vec3 BlockPosition(EffectScene& s) { return s.block.position(); }
void SetBlockPosition(EffectScene& s, Vec3 v) { s.block.SetPosition(v); }

constexpr Vec3 kBlockTarget{3, 0.35f, 0};
// These wrappers give every effect the same signature, as the helpers order their arguments
// differently: FadeUI takes the duration before the target alpha, FadeSpriteRender the target
// first.
void FadePanel(EffectScene& s, float d) { ActionUtil::FadeUI(s.ctrl, s.panel, d, 0.1f, 0); }
void MovePanel(EffectScene& s, float d) { ActionUtil::MoveUI(s.ctrl, s.panel, {100, -40.7f}, d); }
// Only x is given, so the anchored y must stay at 40 throughout.
void MovePanelX(EffectScene& s, float d) { ActionUtil::MoveXUI(s.ctrl, s.panel, 100, d); }
void MoveBlock(EffectScene& s, float d) { ActionUtil::MoveGameObject(s.ctrl, s.block, {50, 20, 0}, d, 0); }
void ScaleBlock(EffectScene& s, float d) { ActionUtil::Scale(s.ctrl, s.block, kBlockTarget, d, s.Count()); }
void FadeBlock(EffectScene& s, float d) {
  ActionUtil::FadeSpriteRender(s.ctrl, s.blockSprite, 0.1f, d, s.Count());
}
void StageBlock(EffectScene& s, float d) {
  ActionUtil::ScaleGameObject(s.ctrl, s.block, {kBlockTarget}, {d});
}
// A count of 1 is a single run to the target with no way back, which lets this pulse share the
// checks of the one-way effects.
void PulseBlock(EffectScene& s, float d) { ActionUtil::ScaleUI(s.ctrl, s.block, kBlockTarget, d, 1); }
// No holds and no repeat: what is left is one fade in, from clear to an alpha of 0.8.
void BlinkBlock(EffectScene& s, float d) { ActionUtil::FadeInOutSprite(s.ctrl, s.block, d, 0, 0, false); }

struct EffectCase {
  const char* name;
  void (*start)(EffectScene&, float duration);
  Vec3 (*read)(EffectScene&);
  void (*write)(EffectScene&, Vec3);
  // Where the animation starts, which need not be the value before the call: FadeInOutSprite
  // starts from 0 although the sprite's alpha is 1.
  Vec3 from;
  Vec3 to;
  bool atMost;  // UI fades and slides: a step while elapsed <= duration
  bool hasPostAction;
};

// The starting values mirror what EffectScene sets up, such as the panel at (0, 40) and the block
// at world x 10, so a change there has to be made here too.
const EffectCase kEffects[] = {
    {"FadeUI", FadePanel, PanelAlpha, SetPanelAlpha, {1, 0, 0}, {0.1f, 0, 0}, true, false},
    {"MoveUI", MovePanel, Anchored, SetAnchored, {0, 40, 0}, {100, -40.7f, 0}, true, false},
    {"MoveXUI", MovePanelX, Anchored, SetAnchored, {0, 40, 0}, {100, 40, 0}, true, false},
    {"MoveGameObject", MoveBlock, BlockPosition, SetBlockPosition, {10, 0, 0}, {50, 20, 0}, false, false},
    {"Scale", ScaleBlock, BlockScale, SetBlockScale, Vec3::One(), kBlockTarget, false, true},
    {"FadeSpriteRender", FadeBlock, SpriteAlpha, SetSpriteAlpha, {1, 0, 0}, {0.1f, 0, 0}, false, true},
    {"ScaleGameObject", StageBlock, BlockScale, SetBlockScale, Vec3::One(), kBlockTarget, false, false},
    {"ScaleUI", PulseBlock, BlockScale, SetBlockScale, Vec3::One(), kBlockTarget, false, false},
    {"FadeInOutSprite", BlinkBlock, SpriteAlpha, SetSpriteAlpha, {0, 0, 0}, {0.8f, 0, 0}, false, false},
};

// A duration of four steps puts the values at 1/4, 2/4, 3/4 and 4/4 of the way. FadeUI from 1 to
// 0.1, for example, shows 0.775, 0.55, 0.325 and 0.1.
TEST(ActionUtilEffectTest, EveryEffectMovesLinearlyFromTheCallOnAndLandsExactlyOnItsTarget) {
  // A value that no effect here would write, put in after the last expected step so that a further
  // write shows.
  const Vec3 moved{-7, -7, -7};
  for (const EffectCase& c : kEffects) {
    SCOPED_TRACE(c.name);
    EffectScene s;
    c.start(s, 4 * kStep);
    // Steps 0..3, the first inside the call, each a quarter further.
    for (int step = 0; step < 4; ++step) {
      if (step > 0) s.host.Frame();
      ExpectNear(c.read(s), engine::Lerp(c.from, c.to, 0.25f * static_cast<float>(step + 1)),
                 "step " + std::to_string(step));
    }
    EXPECT_EQ(c.read(s), c.to) << "the last step is exact";
    EXPECT_EQ(s.calls, 0);

    // The at-most rule takes one more step on the frame where elapsed equals the duration.
    c.write(s, moved);
    // Read back rather than compared with the vector written, since the writers keep only some of
    // its components: an alpha of -7 reads as (-7, 0, 0).
    const Vec3 overwritten = c.read(s);
    s.host.Frame();
    EXPECT_EQ(c.read(s), c.atMost ? c.to : overwritten);
    EXPECT_EQ(s.calls, c.hasPostAction ? 1 : 0) << "the follow-up comes on the frame after the last step";
    // Spare frames in which a second follow-up call or a routine that never ends would show.
    s.host.Frames(3);
    EXPECT_EQ(s.running(), 0u);
    EXPECT_EQ(s.calls, c.hasPostAction ? 1 : 0);
  }
}

// With a duration of 0, elapsed <= duration holds once, at 0, and that one step lands on the
// target. The strict elapsed < duration never holds, so those effects write nothing and go
// straight on to their follow-up.
TEST(ActionUtilEffectTest, AtZeroDurationUiFadesAndSlidesJumpWhileTheOtherEffectsLeaveTheValue) {
  for (const EffectCase& c : kEffects) {
    SCOPED_TRACE(c.name);
    EffectScene s;
    const Vec3 before = c.read(s);
    c.start(s, 0);
    EXPECT_EQ(c.read(s), c.atMost ? c.to : before) << "inside the call";
    EXPECT_EQ(s.calls, c.hasPostAction ? 1 : 0) << "with nothing to animate the follow-up is immediate";
    s.host.Frames(2);
    EXPECT_EQ(c.read(s), c.atMost ? c.to : before);
    EXPECT_EQ(s.running(), 0u);
    EXPECT_EQ(s.calls, c.hasPostAction ? 1 : 0);
  }
}

TEST(ActionUtilEffectTest, RunActionCallsOnceWhenItsDelayOfGameTimeIsOver) {
  struct Case {
    float delay;
    int framesUntilCall;  // a wait always ends in a later frame, even a wait of nothing
  };
  // Delays are rounded up to whole frames of 0.125 s: 0.5 takes exactly 4, while 0.6 is 4.8 frames
  // and so ends in the 5th. Zero and negative delays still take one.
  const Case cases[] = {{0, 1}, {-1, 1}, {kStep, 1}, {0.5f, 4}, {0.6f, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    EffectScene s;
    ActionUtil::RunAction(s.ctrl, c.delay, s.Count());
    EXPECT_EQ(s.calls, 0) << "never inside the call";
    // Stops one frame short of the expected one, so a call that comes too early is caught as well
    // as one that comes too late.
    s.host.Frames(c.framesUntilCall - 1);
    EXPECT_EQ(s.calls, 0);
    s.host.Frame();
    EXPECT_EQ(s.calls, 1);
    s.host.Frames(10);
    EXPECT_EQ(s.calls, 1);
  }
}

TEST(ActionUtilEffectTest, PausedGameTimeHoldsEveryEffectUntilTimeRunsAgain) {
  EffectScene s;
  engine::Time::SetTimeScale(0);
  // The first step is taken inside the call with the current frame's time, so a paused frame has
  // to pass first. Without it, each effect would already move a step when started.
  s.host.Frame();
  ActionUtil::RunAction(s.ctrl, 0.25f, s.Count());
  ActionUtil::MoveUI(s.ctrl, s.panel, {100, 40}, 0.5f);
  ActionUtil::Scale(s.ctrl, s.block, {3, 3, 3}, 0.5f);
  ActionUtil::FadeUI(s.ctrl, s.label, 0.5f, 0, 0.25f);
  s.host.Frames(20);
  EXPECT_EQ(s.calls, 0);
  EXPECT_EQ(s.panelRect.anchoredPosition(), (Vec2{0, 40}));
  EXPECT_EQ(s.block.localScale(), Vec3::One());
  EXPECT_EQ(s.labelText.color().a, 0.5f);

  engine::Time::SetTimeScale(1);
  // Two frames are 0.25 s: the action's delay is just over and the half-second effects are half
  // done, giving x 50 and scale 2. The label's own delay ends in the second frame, where it takes
  // the first of four steps, from 0.5 to 0.375.
  s.host.Frames(2);
  EXPECT_EQ(s.calls, 1);
  EXPECT_FLOAT_EQ(s.panelRect.anchoredPosition().x, 50);
  EXPECT_FLOAT_EQ(s.block.localScale().x, 2);
  EXPECT_FLOAT_EQ(s.labelText.color().a, 0.375f) << "the delayed fade began in the second frame";
}

TEST(ActionUtilEffectTest, DeactivatingTheOwnerEndsItsEffectsWithNoFurtherChangeOrCall) {
  EffectScene s;
  ActionUtil::RunAction(s.ctrl, 0.5f, s.Count());
  ActionUtil::MoveUI(s.ctrl, s.panel, {100, 40}, 1);
  ActionUtil::Scale(s.ctrl, s.block, {3, 3, 3}, 1, s.Count());
  ActionUtil::FadeOutUI(s.ctrl, s.panel, 1, 0, false);
  s.host.Frame();
  const Vec2 position = s.panelRect.anchoredPosition();
  const Vec3 scale = s.block.localScale();
  const float alpha = s.panelImage.color().a;
  // Two of eight steps are done, one in the call and one in the frame: 1 + 2 * 2/8 = 1.5.
  ASSERT_EQ(scale, (Vec3{1.5f, 1.5f, 1.5f})) << "still scaling when the owner goes";

  s.effects.SetActive(false);
  // Checked before another frame runs: the routines end with the deactivation itself, not at their
  // next step.
  EXPECT_EQ(s.running(), 0u);
  // At 2.5 s this is well past every duration and delay above, so anything that had survived would
  // have shown itself.
  s.host.Frames(20);
  EXPECT_EQ(s.calls, 0);
  EXPECT_EQ(s.panelRect.anchoredPosition(), position);
  EXPECT_EQ(s.block.localScale(), scale);
  EXPECT_EQ(s.panelImage.color().a, alpha);
  EXPECT_TRUE(s.panel.activeSelf()) << "its hiding went with the owner";
}

TEST(ActionUtilEffectTest, DestroyingTheAnimatedObjectEndsItsEffectsAndDropsTheirFollowUps) {
  EffectScene s;
  ActionUtil::Scale(s.ctrl, s.block, {3, 3, 3}, 0.5f, s.Count());
  ActionUtil::FadeSpriteRender(s.ctrl, s.blockSprite, 0, 0.5f, s.Count());
  // Repeats for ever, so only the loss of its sprite can end it; the owner stays active in this
  // test.
  ActionUtil::FadeInOutSprite(s.ctrl, s.block, 0.5f, 0.25f, 0.25f, true);
  ActionUtil::MoveUI(s.ctrl, s.panel, {100, 40}, 0.5f);
  ActionUtil::FadeUI(s.ctrl, s.panel, 0.5f, 0, 0);
  ActionUtil::FadeOutUI(s.ctrl, s.panel, 0.5f, 0, false);
  s.host.world().Destroy(s.board);
  s.host.world().Destroy(s.canvas);
  s.host.Frames(10);  // freed at the end of the first; nothing may touch them after
  EXPECT_EQ(s.running(), 0u);
  EXPECT_EQ(s.calls, 0);
}

TEST(ActionUtilEffectTest, FadeUiFadesEveryGraphicOfTheTreeFromItsOwnAlphaAfterTheDelay) {
  EffectScene s;
  ActionUtil::FadeUI(s.ctrl, s.panel, 0.5f, 0, 0.5f);
  // The delay of 0.5 s is four frames. The values are checked before each frame, and the fourth
  // frame both ends the wait and takes the first step of the fade.
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_EQ(s.panelImage.color().a, 1) << "frame " << frame << " is within the delay";
    EXPECT_EQ(s.labelText.color().a, 0.5f);
    s.host.Frame();
  }
  for (int step = 1; step <= 4; ++step) {
    const float left = 1 - 0.25f * static_cast<float>(step);
    EXPECT_NEAR(s.panelImage.color().a, left, kNear) << "step " << step;
    // Each graphic fades in proportion to its own starting alpha: the label begins at 0.5 and is
    // at 0.375 after the first step, when the panel is at 0.75.
    EXPECT_NEAR(s.labelText.color().a, 0.5f * left, kNear) << "step " << step;
    EXPECT_NEAR(s.hiddenImage.color().a, left, kNear) << "inactive parts fade too";
    s.host.Frame();
  }
  EXPECT_EQ(s.labelText.color(), (engine::Color{1, 0, 0, 0}));
  EXPECT_EQ(s.panelImage.color(), (engine::Color{1, 1, 1, 0}));
}

// Two clocks run from the call: the fade takes its two steps at once, while the last argument is
// applied as the object's active state only after 0.25 + 1 = 1.25 s, which is the tenth frame.
TEST(ActionUtilEffectTest, FadeOutUiFadesAtOnceAndHidesTheObjectAfterDurationPlusDelay) {
  for (const bool activeAfterFade : {false, true}) {
    SCOPED_TRACE(activeAfterFade);
    EffectScene s;
    ActionUtil::FadeOutUI(s.ctrl, s.panel, 2 * kStep, 1, activeAfterFade);
    EXPECT_FLOAT_EQ(s.panelImage.color().a, 0.5f) << "the delay does not hold the fade back";
    EXPECT_FLOAT_EQ(s.labelText.color().a, 0.25f);
    s.host.Frame();
    EXPECT_EQ(s.panelImage.color().a, 0);
    EXPECT_EQ(s.labelText.color().a, 0);
    s.host.Frames(8);  // 1.125 s after the call
    EXPECT_TRUE(s.panel.activeSelf());
    s.host.Frame();  // 1.25 s
    EXPECT_EQ(s.panel.activeSelf(), activeAfterFade);
  }
}

TEST(ActionUtilEffectTest, OpacityAndColourReachEveryGraphicOfTheTree) {
  EffectScene s;
  // Sets the alpha outright instead of multiplying: the label goes from 0.5 to 0.25, not to 0.125.
  ActionUtil::SetUIOpacity(s.panel, 0.25f);
  EXPECT_EQ(s.panelImage.color(), (engine::Color{1, 1, 1, 0.25f}));
  EXPECT_EQ(s.labelText.color(), (engine::Color{1, 0, 0, 0.25f})) << "found below an object with no graphic";
  EXPECT_EQ(s.hiddenImage.color(), (engine::Color{1, 1, 1, 0.25f}));
  EXPECT_EQ(s.blockSprite.color().a, 1) << "outside the tree";

  const engine::Color blue{0, 0, 1, 0.75f};
  // Starts at the object that has no graphic of its own. The colour replaces the alpha too, so the
  // 0.25 set above becomes 0.75.
  ActionUtil::SetUIColor(s.content, blue);
  EXPECT_EQ(s.labelText.color(), blue);
  EXPECT_EQ(s.panelImage.color(), (engine::Color{1, 1, 1, 0.25f})) << "above the tree";
}

// The start point is read when the delay ends, not at the call. From 30 to 50 in four steps is 5 a
// frame, so the first step gives 35; from the original 10 it would have been 20.
TEST(ActionUtilEffectTest, MoveGameObjectWaitsItsDelayThenStartsFromWhereTheObjectIsThen) {
  EffectScene s;
  ActionUtil::MoveGameObject(s.ctrl, s.block, {50, 0, 0}, 4 * kStep, 2 * kStep);
  EXPECT_EQ(s.block.position(), (Vec3{10, 0, 0}));
  s.block.SetPosition({30, 0, 0});  // pushed aside while the move waits
  s.host.Frame();
  EXPECT_EQ(s.block.position(), (Vec3{30, 0, 0}));
  s.host.Frame();
  ExpectNear(s.block.position(), {35, 0, 0}, "first step, one frame's worth from where it was");
  s.host.Frames(3);
  EXPECT_EQ(s.block.position(), (Vec3{50, 0, 0}));
}

// The next stage begins on the frame right after the last step of the one before, and from the
// scale reached there: 1 to 2 in two steps, then 2 to 0.5 in four steps of 0.375. Scales and
// durations are paired by index, and the longer list's surplus is ignored.
TEST(ActionUtilEffectTest, ScaleGameObjectRunsItsStagesBackToBack) {
  using Scales = std::vector<Vec3>;
  using Durations = std::vector<float>;
  struct Case {
    const char* name;
    Scales scales;
    Durations durations;
    std::vector<float> y;  // after the call, then after each frame
  };
  const Case cases[] = {
      {"two stages",
       {{2, 2, 2}, {0.5f, 0.5f, 0.5f}},
       {2 * kStep, 4 * kStep},
       {1.5f, 2, 1.625f, 1.25f, 0.875f, 0.5f, 0.5f}},
      {"a scale without a duration is left out",
       {{2, 2, 2}, {0.5f, 0.5f, 0.5f}},
       {2 * kStep},
       {1.5f, 2, 2, 2}},
      {"a duration without a scale is left out", {{2, 2, 2}}, {2 * kStep, 4 * kStep}, {1.5f, 2, 2, 2}},
      {"nothing to do", {}, {}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EffectScene s;
    ActionUtil::ScaleGameObject(s.ctrl, s.block, c.scales, c.durations);
    for (std::size_t i = 0; i < c.y.size(); ++i) {
      if (i > 0) s.host.Frame();
      ExpectNear(s.block.localScale(), {c.y[i], c.y[i], c.y[i]}, "after frame " + std::to_string(i));
    }
    EXPECT_EQ(s.running(), 0u);
  }
}

TEST(ActionUtilEffectTest, ScaleUiPulsesBetweenItsStartAndTheTarget) {
  struct Case {
    int count;
    Vec3 end;
  };
  const Vec3 big{2, 3, 1};
  // The count is the number of runs, alternately towards the target and back, so an odd count ends
  // at the target and an even one at the start.
  const Case cases[] = {{0, Vec3::One()}, {1, big}, {2, Vec3::One()}, {3, big}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EffectScene s;
    ActionUtil::ScaleUI(s.ctrl, s.block, big, 2 * kStep, c.count);
    // Each run has two steps and the first of all is taken in the call, so this leaves frames to
    // spare for the routine to finish.
    s.host.Frames(2 * c.count + 1);
    EXPECT_EQ(s.block.localScale(), c.end);
    EXPECT_EQ(s.running(), 0u);
  }
}

TEST(ActionUtilEffectTest, FadeInOutSpriteBlinksBetweenClearAndMostlyOpaque) {
  struct Case {
    bool forever;
    std::vector<float> alpha;  // after the call, then after each frame
  };
  // Fade 0.25 s, hold 0.25 s after fading in and 0.5 s after fading out.
  const Case cases[] = {
      {false, {0.4f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f}},
      {true, {0.4f, 0.8f, 0.8f, 0.8f, 0.4f, 0, 0, 0, 0, 0, 0.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forever);
    EffectScene s;
    ActionUtil::FadeInOutSprite(s.ctrl, s.block, 2 * kStep, 2 * kStep, 4 * kStep, c.forever);
    for (std::size_t i = 0; i < c.alpha.size(); ++i) {
      if (i > 0) s.host.Frame();
      EXPECT_NEAR(s.blockSprite.color().a, c.alpha[i], kNear) << "after frame " << i;
    }
    EXPECT_EQ(s.running(), c.forever ? 1u : 0u);

    s.effects.SetActive(false);
    // The repeating case is stopped halfway through a fade, at 0.4. Left running, it would be at
    // 0.8 after 12 more frames, as its cycle is 10 frames long.
    s.host.Frames(12);
    EXPECT_NEAR(s.blockSprite.color().a, c.alpha.back(), kNear) << "stopped with its owner";
    EXPECT_EQ(s.blockSprite.color().WithAlpha(1), (engine::Color{1, 0.5f, 0.25f, 1})) << "the tint is kept";
  }
}

TEST(ActionUtilTest, FixDragThresholdGrowsTheThresholdWithTheScreenDensity) {
  struct Case {
    float dpi;
    int threshold;
    int expected;
  };
  // The expected values follow threshold * dpi / 160, cut to a whole number and never less than
  // the threshold itself: 480 gives 30, 200 gives 12.5 and so 12, and 120 would give 7.5 and so
  // stays at 10. An unknown density of 0 also leaves it alone.
  const Case cases[] = {{480, 10, 30}, {200, 10, 12}, {120, 10, 10}, {0, 10, 10}, {480, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    // A new host for each case: the call takes no arguments and writes its result back into the
    // threshold, so a shared host would carry one case into the next.
    engine::HeadlessHost host;
    host.world().screen().dpi = c.dpi;
    host.events().pixelDragThreshold = c.threshold;
    ActionUtil::FixDragThreshold();
    EXPECT_EQ(host.events().pixelDragThreshold, c.expected);
  }
}

}  // namespace
