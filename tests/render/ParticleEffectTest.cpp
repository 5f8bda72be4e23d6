/*
 * Plays bursts of particles, steps the world in fixed frames and measures what is alive, where it
 * is and what it draws. The fixture holds one effect with a lifetime of half a second, and has
 * already run a frame; a test sets its fields, calls Play, lets RunFor pass the time and then
 * reads the pool. Directions come from a random stream held by the world, so the movement tests
 * measure distances, which hold for any direction. The seed test builds whole worlds of its own to
 * control that stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "tests/render/RenderTestSupport.hpp"

namespace {

using engine::ParticleEffect;
using engine::Vec3;
using render_test::ExpectNear;

constexpr float kStep = 1.0f / 16;  // exact in binary, so lifetimes end on a known frame

class ParticleEffectTest : public render_test::RenderWorld {
 protected:
  // Refers to a component inside `world`. The base class builds `world` and `block` before this
  // member is bound, so the constructor can use both.
  ParticleEffect& effect;

  ParticleEffectTest() : effect(world.CreateObject("merge").AddComponent<ParticleEffect>()) {
    effect.sprite = block;
    effect.lifetime = 0.5f;
    world.RunFrame(kStep);  // started
  }

  void RunFor(float seconds) {
    // Turns seconds into whole frames: 0.25 s is 4 frames and 1 s is 16. A time shorter than half
    // a frame runs none.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) world.RunFrame(kStep);
  }
};

TEST_F(ParticleEffectTest, BurstLivesForItsLifetimeThenEnds) {
  effect.burstCount = 12;
  EXPECT_FALSE(effect.isPlaying());
  effect.Play();
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_EQ(effect.aliveCount(), 12);
  // The lifetime is 8 frames of 1/16 s. After 7 the burst is 0.4375 s old and whole; the eighth
  // brings it to 0.5 s, and an age equal to the lifetime already counts as over.
  RunFor(0.5f - kStep);
  EXPECT_EQ(effect.aliveCount(), 12);
  RunFor(kStep);
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_EQ(effect.aliveCount(), 0);
}

TEST_F(ParticleEffectTest, BurstsNeverGrowThePool) {
  // Two bursts of 5 ask for 10 places in a pool of 8. The count must stop at 8, whichever
  // particles give way.
  effect.SetCapacity(8);
  effect.burstCount = 5;
  effect.Play();
  effect.Play();
  EXPECT_EQ(effect.aliveCount(), 8);
  EXPECT_EQ(effect.capacity(), 8);
}

TEST_F(ParticleEffectTest, ParticlesMoveInWorldSpaceAtTheirSpeedAndFreezeWhenTimeStops) {
  effect.gameObject().SetLocalPosition({1, 2, 0});
  // Equal bounds take the chance out of the speed, so in 0.25 s at 2 units per second each
  // particle covers 0.5 units.
  effect.minSpeed = effect.maxSpeed = 2;
  effect.Play();
  effect.gameObject().SetLocalPosition({-5, -5, 0});  // the burst does not follow
  RunFor(0.25f);
  for (const engine::Particle& p : effect.particles()) {
    // The pool also holds places without a living particle, and their positions mean nothing here.
    if (!p.alive) continue;
    EXPECT_NEAR(Distance(p.position, Vec3{1, 2, 0}), 0.5f, 1e-3f);
  }
  const Vec3 before = effect.particles()[0].position;
  // The burst is 0.25 s old at this point. One more second would be far past its lifetime if time
  // still ran, so staying alive and in place shows that neither age nor movement advances.
  engine::Time::SetTimeScale(0);
  RunFor(1);
  EXPECT_TRUE(effect.isPlaying());
  ExpectNear(effect.particles()[0].position, before);
}

TEST_F(ParticleEffectTest, AnEmitRadiusStartsTheBurstOnARingMovingOutwards) {
  effect.gameObject().SetLocalPosition({1, 2, 0});
  effect.burstCount = 10;
  effect.emitRadius = 0.75f;
  effect.minSpeed = effect.maxSpeed = 2;
  effect.Play();
  for (const engine::Particle& p : effect.particles()) {
    if (p.alive) {
      EXPECT_NEAR(Distance(p.position, Vec3{1, 2, 0}), 0.75f, 1e-4f) << "nothing on the centre";
    }
  }
  // Moving straight outwards adds 2 × 0.25 = 0.5 to the ring's 0.75, which makes 1.25. A particle
  // moving sideways along the ring would end at only about 0.9, so the distance checks the
  // direction as well as the speed.
  RunFor(0.25f);
  for (const engine::Particle& p : effect.particles()) {
    if (p.alive) {
      EXPECT_NEAR(Distance(p.position, Vec3{1, 2, 0}), 1.25f, 1e-3f);
    }
  }
}

TEST_F(ParticleEffectTest, SizeAndColourBlendOverTheLifetimeAndDrawOnTheEffectsLayer) {
  effect.burstCount = 3;
  // Without speed the particles stay on the effect's position, the origin, so their corners depend
  // on size alone.
  effect.minSpeed = effect.maxSpeed = 0;
  effect.startSize = 0.4f;
  effect.endSize = 0.2f;
  effect.startColor = engine::Color(1, 0, 0, 1);
  effect.endColor = engine::Color(0, 0, 1, 0);
  effect.SetSortingLayer("Effects");
  effect.sortingOrder = 7;
  effect.Play();
  // This is half the lifetime, so every blend is at its middle: size 0.3, which puts the corners
  // at ±0.15, and red and alpha both at 0.5.
  RunFor(0.25f);

  engine::DrawList list;
  engine::BuildDrawList(world, list);
  ASSERT_EQ(list.sprites().size(), 3u);
  for (const engine::SpriteDrawItem& item : list.sprites()) {
    EXPECT_EQ(item.sprite, block);
    // "Effects" is the fifth name the fixture gives to SortingLayers, and layers count from 0.
    EXPECT_EQ(item.sortingLayer, 4);
    EXPECT_EQ(item.sortingOrder, 7);
    EXPECT_NEAR(item.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(item.color.a, 0.5f, 1e-4f);
    ExpectNear(item.worldCorners[0], {-0.15f, -0.15f, 0});
    ExpectNear(item.worldCorners[2], {0.15f, 0.15f, 0});
  }

  effect.SetEnabled(false);
  effect.SetEnabled(true);
  EXPECT_FALSE(effect.isPlaying()) << "disabling clears the effect";
}

TEST_F(ParticleEffectTest, CopiesOfATemplateCanPlayWhenTheyAppear) {
  engine::GameObject& pattern = world.CreateTemplate("particle");
  auto& templateEffect = pattern.AddComponent<ParticleEffect>();
  templateEffect.playOnEnable = true;
  templateEffect.burstCount = 4;
  // The flag must not set off the template itself, only its copies.
  EXPECT_FALSE(templateEffect.isPlaying());
  // No frame runs between the copy and the count, so the burst has to start during Instantiate.
  auto* copy = world.Instantiate(pattern).GetComponent<ParticleEffect>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->aliveCount(), 4);
}

// Where the particles of one burst of a fresh effect go, in a world whose effect stream
// starts from `effectSeed`.
std::vector<engine::Vec2> FirstBurstIn(std::uint64_t effectSeed) {
  engine::World world;
  // Seeded before the effect is created, so the result depends on the seed alone even if adding
  // the component already draws from the stream.
  world.effectSeeds().Seed(effectSeed);
  auto& effect = world.CreateObject("merge").AddComponent<ParticleEffect>();
  effect.burstCount = 6;
  world.RunFrame(kStep);
  effect.Play();
  // The velocities are copied out because the particles go away with the local world.
  std::vector<engine::Vec2> velocities;
  for (const engine::Particle& p : effect.particles()) {
    if (p.alive) velocities.push_back(p.velocity);
  }
  return velocities;
}

// Compares without a tolerance: the same seed must give the very same floats. Lists of different
// length count as different.
bool SameVelocities(const std::vector<engine::Vec2>& a, const std::vector<engine::Vec2>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  }
  return true;
}

TEST(ParticleEffectSeedTest, TheWorldsEffectStreamDecidesEachBurst) {
  const std::vector<engine::Vec2> first = FirstBurstIn(5);
  ASSERT_EQ(first.size(), 6u);
  EXPECT_TRUE(SameVelocities(FirstBurstIn(5), first)) << "the same stream, the same burst";
  EXPECT_FALSE(SameVelocities(FirstBurstIn(6), first)) << "another stream, another burst";
}

TEST_F(ParticleEffectTest, CopiesOfOneEffectBurstEachTheirOwnWay) {
  engine::GameObject& pattern = world.CreateTemplate("sparks");
  pattern.AddComponent<ParticleEffect>().burstCount = 6;
  // Each call makes a new copy and plays it at once. Both copies share one world and one stream,
  // so they differ only if each takes its own numbers from it.
  auto bursts = [this, &pattern] {
    auto& copy = *world.Instantiate(pattern).GetComponent<ParticleEffect>();
    copy.Play();
    std::vector<engine::Vec2> velocities;
    for (const engine::Particle& p : copy.particles()) {
      if (p.alive) velocities.push_back(p.velocity);
    }
    return velocities;
  };
  const std::vector<engine::Vec2> a = bursts(), b = bursts();
  ASSERT_EQ(a.size(), 6u);
  EXPECT_FALSE(SameVelocities(a, b)) << "copies do not burst in lockstep";
}

}  // namespace
