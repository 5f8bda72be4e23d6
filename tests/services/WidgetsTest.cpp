/*
 * Steps the small animated widgets frame by frame with a fixed frame time, so that angles, scales
 * and positions can be worked out in advance. The Wake helpers build an object inactive, configure
 * its component and then activate it, since activation starts the animation. The shaker, spinner
 * and scaler follow scaled time and stop at time scale 0, whereas the combo and image animations
 * run on unscaled time. The GUIMover tests check geometry in world space instead of timing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/ui/Image.hpp"
#include "services/ComboAnimation.hpp"
#include "services/GUIMover.hpp"
#include "services/ImageAnimation.hpp"
#include "services/Rotater.hpp"
#include "services/Scaler.hpp"
#include "services/UIShaker.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;

engine::HeadlessHost HostWithStep(float step) {
  engine::HeadlessOptions options;
  options.step = step;
  return engine::HeadlessHost(options);
}

// Made inactive so `setUp` configures the component before it wakes, as a screen does.
template <class T, class SetUp>
T& Wake(engine::World& world, std::string_view name, SetUp&& setUp) {
  GameObject& object = world.CreateObject(name);
  object.SetActive(false);
  T& component = object.AddComponent<T>();
  std::forward<SetUp>(setUp)(component);
  object.SetActive(true);
  return component;
}

template <class T>
T& Wake(engine::World& world, std::string_view name) {
  return Wake<T>(world, name, [](T&) {});
}

// How far angle `a` is from `b`, the short way round, in degrees.
float AngleApart(float a, float b) {
  // One direction can be reported as different numbers. For 350 and 10 the difference is 340, and
  // 360 - 340 gives the short way, 20; for -180 and 180, fmod turns 360 into 0.
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360 - d);
}

void ExpectScale(const GameObject& object, float uniform, float tolerance = 1e-5f) {
  EXPECT_NEAR(object.localScale().x, uniform, tolerance);
  EXPECT_NEAR(object.localScale().y, uniform, tolerance);
  EXPECT_NEAR(object.localScale().z, uniform, tolerance);
}

// --- UIShaker ------------------------------------------------------------------------

TEST(UIShakerTest, ACycleSwingsToThirtyDegreesEachSideRestingAtBothEnds) {
  engine::HeadlessHost host = HostWithStep(0.01f);
  GameObject& badge = Wake<UIShaker>(host.world(), "badge").gameObject();

  // The default cycle: 0.3 s to -30, rest 0.3 s, 0.6 s to +30, rest 0.3 s, 0.3 s back.
  // Each swing takes a frame more than its length, so times are checked a little off.
  struct Sample {
    double at;
    float angle;
    float tolerance;
  };
  // The extra frame per swing explains the odd values. At 1.67 two swings are done, so the motion
  // is 0.02 s late and stands where 1.65 would be, half way back at 15. At 1.9 it is 0.03 s late:
  // 0.07 s into the next cycle's 0.3 s swing to -30, which is -7.
  const Sample samples[] = {{0.15, -15, 2},    {0.45, -30, 1e-4f}, {0.91, 0, 3},
                            {1.35, 30, 1e-4f}, {1.67, 15, 3.5f},   {1.9, -7, 5}};
  float lowest = 0, highest = 0;
  for (const Sample& sample : samples) {
    // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
    // frame too many. The extremes are taken on every frame, so an overshoot between samples is
    // caught too.
    while (host.world().time().unscaledTime < sample.at - 1e-6) {
      host.Frame();
      lowest = std::min(lowest, badge.localRotationZ());
      highest = std::max(highest, badge.localRotationZ());
    }
    SCOPED_TRACE(sample.at);
    EXPECT_NEAR(badge.localRotationZ(), sample.angle, sample.tolerance);
  }
  EXPECT_EQ(lowest, -30.0f);
  EXPECT_EQ(highest, 30.0f);
}

// The switch is looked at while running: turning it on needs no reactivation and adds no delay,
// and the first movement is towards -30.
TEST(UIShakerTest, SwitchedOffItStaysUprightAndSwingsOnTheFirstFrameAfterItIsSwitchedOn) {
  engine::HeadlessHost host = HostWithStep(0.05f);
  UIShaker& shaker = Wake<UIShaker>(host.world(), "badge", [](UIShaker& s) { s.enableAnimate = false; });
  host.RunFor(2);
  EXPECT_EQ(shaker.gameObject().localRotationZ(), 0.0f);

  shaker.enableAnimate = true;
  host.Frame();
  EXPECT_LT(shaker.gameObject().localRotationZ(), 0.0f);
}

TEST(UIShakerTest, DeactivationHoldsTheAngleAndTheNextActivationStartsOverFromUpright) {
  engine::HeadlessHost host = HostWithStep(0.01f);
  GameObject& badge =
      Wake<UIShaker>(host.world(), "badge", [](UIShaker& s) { s.preDelay = 0.5f; }).gameObject();
  host.RunFor(0.45);
  EXPECT_EQ(badge.localRotationZ(), 0.0f) << "still waiting out its first delay";
  // 1.55 s have now passed. Less the 0.5 s delay, that is 1.05 s into the cycle, or about 0.45 s
  // into the 0.6 s swing that began at 0.6, so the angle is near 15 and above 10 despite the extra
  // frames.
  host.RunFor(1.1);  // well into the swing from -30 to +30
  const float held = badge.localRotationZ();
  ASSERT_GT(held, 10.0f);

  badge.SetActive(false);
  host.RunFor(1);
  EXPECT_EQ(badge.localRotationZ(), held);

  badge.SetActive(true);
  host.RunFor(0.45);
  EXPECT_EQ(badge.localRotationZ(), held) << "the delay comes first again";
  // Now 0.57 s after activation, the swing is about 0.07 s old, so an angle near -7 is expected.
  // Had it started from the held angle, it would still be above 0 here.
  host.RunFor(0.12);
  EXPECT_LT(badge.localRotationZ(), 0.0f) << "a fresh quarter swing from upright";
  EXPECT_GT(badge.localRotationZ(), -10.0f);
}

// --- time scale 0 --------------------------------------------------------------------

TEST(PausedWidgetsTest, ShakerSpinnerAndScalerStandStillWhileTheTimeScaleIsZero) {
  engine::HeadlessHost host = HostWithStep(0.05f);
  engine::World& world = host.world();
  GameObject& shaker = Wake<UIShaker>(world, "shaker").gameObject();
  GameObject& spinner = Wake<Rotater>(world, "spinner").gameObject();
  GameObject& pulse = Wake<Scaler>(world, "pulse", [](Scaler& s) {
                        s.fromScale = Vec3::One();
                        s.toScale = {1.1f, 1.1f, 1.1f};
                      }).gameObject();
  host.RunFor(0.2);
  const float shakerAngle = shaker.localRotationZ();
  const float spinnerAngle = spinner.localRotationZ();
  const Vec3 scale = pulse.localScale();
  // These must have moved already, or standing still during the pause would prove nothing.
  ASSERT_NE(shakerAngle, 0.0f);
  ASSERT_NE(spinnerAngle, 0.0f);
  ASSERT_NE(scale, Vec3::One());

  engine::Time::SetTimeScale(0);
  host.RunFor(3);
  EXPECT_EQ(shaker.localRotationZ(), shakerAngle);
  EXPECT_EQ(spinner.localRotationZ(), spinnerAngle);
  EXPECT_EQ(pulse.localScale(), scale);

  engine::Time::SetTimeScale(1);
  host.Frame();
  EXPECT_NE(spinner.localRotationZ(), spinnerAngle) << "and moves on when the game does";
}

// --- Rotater -------------------------------------------------------------------------

TEST(RotaterTest, TurnsClockwiseBySpeedTimesFrameTimeAndStaysWithinOneTurn) {
  engine::HeadlessHost host = HostWithStep(0.25f);
  GameObject& spinner = Wake<Rotater>(host.world(), "spinner").gameObject();
  const float expected[] = {-90, -180, -270, 0, -90};
  for (const float angle : expected) {
    host.Frame();
    EXPECT_NEAR(spinner.localRotationZ(), angle, 1e-3f);
  }
  spinner.GetComponent<Rotater>()->speed = -40;  // a negative speed turns the other way
  host.Frame();
  EXPECT_NEAR(spinner.localRotationZ(), -80, 1e-3f);
}

// --- Scaler --------------------------------------------------------------------------

TEST(ScalerTest, ReachesTheTargetScaleAfterOneDurationAndHeadsBackToTheStart) {
  engine::HeadlessHost host = HostWithStep(0.25f);
  Scaler& scaler = Wake<Scaler>(host.world(), "pulse", [](Scaler& s) {
    s.fromScale = Vec3::One();
    s.toScale = {1.1f, 1.1f, 1.1f};
    s.duration = 1;
  });
  GameObject& pulse = scaler.gameObject();
  // The change is linear: a quarter of the duration covers a quarter of the 0.1 difference, which
  // gives 1.025.
  host.Frame();
  EXPECT_TRUE(scaler.enableAnimate) << "switched on when it starts";
  ExpectScale(pulse, 1.025f);
  host.Frames(3);  // 1 s
  ExpectScale(pulse, 1.1f, 0);
  host.Frames(2);  // holds the peak one more frame, then turns
  ExpectScale(pulse, 1.075f);
  // Three frames bring 1.075 down to 1.0 and the fourth is the hold at that end, so the scale is
  // still exactly 1.0.
  host.Frames(4);
  ExpectScale(pulse, 1.0f, 0);

  scaler.SetEnableAnimate(false);
  const Vec3 stopped = pulse.localScale();
  host.RunFor(1);
  EXPECT_EQ(pulse.localScale(), stopped);
}

// --- ComboAnimation and ImageAnimation -----------------------------------------------

TEST(ComboAnimationTest, PopsToItsScaleOnUnscaledTimeAndThenRemovesItsObject) {
  engine::HeadlessHost host = HostWithStep(0.1f);
  engine::Time::SetTimeScale(0);
  GameObject& combo = Wake<ComboAnimation>(host.world(), "combo").gameObject();
  // Taken while the object exists: once it has been removed, the combo reference must not be used
  // and only the handle can be asked.
  const engine::ObjectHandle handle = combo.handle();

  // Out-quad progress is 1 - (1 - t)², which is 0.75 at t = 0.5. Time scale is 0 here, so movement
  // at all shows that unscaled time is used.
  host.RunFor(0.5);
  ExpectScale(combo, 1.15f, 1e-4f);  // out-quad: three quarters of the way at half time
  host.RunFor(0.4);
  ASSERT_NE(host.world().Resolve(handle), nullptr);
  host.Frame();  // the pop ends in this frame's tweens; the object goes at its end
  EXPECT_EQ(host.world().Resolve(handle), nullptr);
}

TEST(ImageAnimationTest, PulsesScaleAndAlphaBackAndForthAndKeepsGoingWhilePaused) {
  engine::HeadlessHost host = HostWithStep(0.25f);
  engine::Time::SetTimeScale(0);
  GameObject& glow = host.world().CreateObject("glow");
  // Both components have to be in place before the object wakes, because the animation works on
  // the Image beside it. The Wake helper adds a single component, so this is done by hand.
  glow.SetActive(false);
  auto& image = glow.AddComponent<engine::Image>();
  glow.AddComponent<ImageAnimation>();
  glow.SetActive(true);

  // Frames are counted from the sample before, so the samples fall at 0.5, 1, 2 and 3 s. Alpha
  // runs from 1 to 0.2: at 0.5 s it is 1 - 0.75 * 0.8 = 0.4.
  struct Sample {
    int frames;
    float scale;
    float alpha;
  };
  // One second each way; half way out-quad has done three quarters of the change.
  const Sample samples[] = {{2, 1.15f, 0.4f}, {2, 1.2f, 0.2f}, {4, 1, 1}, {4, 1.2f, 0.2f}};
  for (const Sample& sample : samples) {
    host.Frames(sample.frames);
    SCOPED_TRACE(host.world().time().unscaledTime);
    ExpectScale(glow, sample.scale, 1e-4f);
    EXPECT_NEAR(image.color().a, sample.alpha, 1e-4f);
  }
}

// --- GUIMover ------------------------------------------------------------------------

TEST(GUIMoverTest, PlacesTheObjectAtTheRadiusAwayFromThePlayerFacingBack) {
  // The marker goes guiRadius beyond the mover, on the line from the player through it, with its
  // up axis pointing back. In the diagonal case the direction (3, 4) has length 5, so the unit
  // vector is (0.6, 0.8); twice that added to (3, 4) gives (4.2, 5.6). When the two points nearly
  // coincide there is no usable direction, so the marker is put on the mover itself.
  struct Case {
    const char* what;
    Vec3 player;
    Vec3 self;
    float radius;
    Vec3 placed;
    float upAngle;  // degrees; NaN: the angle is left as it was
  };
  // NaN compares unequal even to itself, so the check below has to recognise it with isnan; it
  // then expects the starting angle of 25.
  const float kept = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"diagonal", {0, 0, 0}, {3, 4, 0}, 2, {4.2f, 5.6f, 0}, 143.130102f},
      {"straight above", {1, -5, 0}, {1, 1, 0}, 2, {1, 3, 0}, 180},
      {"to the left, default radius", {5, 2, 0}, {2, 2, 0}, 2, {0, 2, 0}, -90},
      {"on the player", {2, 2, 0}, {2, 2, 0}, 2, {2, 2, 0}, kept},
      {"a hair from the player", {2.000004f, 2, 0}, {2, 2, 0}, 2, {2, 2, 0}, kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::HeadlessHost host;
    engine::World& world = host.world();
    GameObject& player = world.CreateObject("player");
    player.SetPosition(c.player);
    GameObject& marker = world.CreateObject("marker");
    marker.SetLocalRotationZ(25);
    GUIMover& mover = Wake<GUIMover>(world, "mover", [&](GUIMover& m) {
      m.playerObject = &player;
      m.guiObject = &marker;
      m.guiRadius = c.radius;
    });
    mover.gameObject().SetPosition(c.self);
    host.Frame();
    EXPECT_NEAR(marker.position().x, c.placed.x, 1e-4f);
    EXPECT_NEAR(marker.position().y, c.placed.y, 1e-4f);
    EXPECT_NEAR(AngleApart(marker.rotationZ(), std::isnan(c.upAngle) ? 25 : c.upAngle), 0, 1e-3f);
  }
}

// The holder is shifted and turned 90 degrees, so writing the results as local values would put
// the marker in the wrong place. With the player at 4 and the mover at 2, away means downwards, so
// the marker lands at 1.
TEST(GUIMoverTest, FollowsEveryFrameInWorldSpaceAndDoesNothingWithoutItsObjects) {
  engine::HeadlessHost host;
  engine::World& world = host.world();
  GameObject& player = world.CreateObject("player");
  GameObject& holder = world.CreateObject("holder");
  holder.SetPosition({10, 0, 0});
  holder.SetLocalRotationZ(90);
  GameObject& marker = world.CreateObject("marker", &holder);
  GUIMover& mover = Wake<GUIMover>(world, "mover", [&](GUIMover& m) {
    m.playerObject = &player;
    m.guiObject = &marker;
    m.guiRadius = 1;
  });
  mover.gameObject().SetPosition({0, 2, 0});
  host.Frame();
  EXPECT_NEAR(marker.position().y, 3, 1e-4f);
  EXPECT_NEAR(marker.position().x, 0, 1e-4f);
  EXPECT_NEAR(AngleApart(marker.rotationZ(), 180), 0, 1e-3f) << "a turned parent is taken into account";

  player.SetPosition({0, 4, 0});
  host.Frame();
  EXPECT_NEAR(marker.position().y, 1, 1e-4f);

  // The player moves as well, because a mover still at work would now place the marker at 3 again.
  mover.guiObject = nullptr;
  player.SetPosition({0, 0, 0});
  host.Frame();  // nothing to place: no crash, and the marker stays
  EXPECT_NEAR(marker.position().y, 1, 1e-4f);
}

}  // namespace
