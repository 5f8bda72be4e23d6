/*
 * Plays bursts of particles in a small world and checks how many live, where they are and what
 * they hand to the draw list. The fixture makes one effect and runs a first frame; each test then
 * sets the fields it needs, calls Play and advances time with RunFor. Settings come before Play,
 * and expected values follow from speed, lifetime and elapsed time.
 */
#include <gtest/gtest.h>

#include <cmath>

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
  ParticleEffect& effect;

  // The base fixture has already built the world and the sprite by now, so the reference can be
  // bound and block is set.
  ParticleEffectTest() : effect(world.CreateObject("merge").AddComponent<ParticleEffect>()) {
    effect.sprite = block;
    effect.lifetime = 0.5f;
    world.RunFrame(kStep);  // started
  }

  void RunFor(float seconds) {
    // Rounds to whole frames: 0.5 s is 8 steps of 1/16 s.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kStep)); ++i) world.RunFrame(kStep);
  }
};

TEST_F(ParticleEffectTest, BurstLivesForItsLifetimeThenEnds) {
  effect.burstCount = 12;
  EXPECT_FALSE(effect.isPlaying());
  effect.Play();
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_EQ(effect.aliveCount(), 12);
  // Seven frames leave every particle alive, and the eighth reaches the lifetime and ends them all
  // together.
  RunFor(0.5f - kStep);
  EXPECT_EQ(effect.aliveCount(), 12);
  RunFor(kStep);
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_EQ(effect.aliveCount(), 0);
}

TEST_F(ParticleEffectTest, BurstsNeverGrowThePool) {
  effect.SetCapacity(8);
  effect.burstCount = 5;
  effect.Play();
  effect.Play();
  // Two bursts of five ask for ten, and the two beyond the capacity are dropped.
  EXPECT_EQ(effect.aliveCount(), 8);
  EXPECT_EQ(effect.capacity(), 8);
}

TEST_F(ParticleEffectTest, ParticlesMoveInWorldSpaceAtTheirSpeedAndFreezeWhenTimeStops) {
  effect.gameObject().SetLocalPosition({1, 2, 0});
  effect.minSpeed = effect.maxSpeed = 2;
  effect.Play();
  effect.gameObject().SetLocalPosition({-5, -5, 0});  // the burst does not follow
  RunFor(0.25f);
  for (const engine::Particle& p : effect.particles()) {
    // The pool also holds dead slots, whose positions mean nothing here.
    if (!p.alive) continue;
    EXPECT_NEAR(Distance(p.position, Vec3{1, 2, 0}), 0.5f, 1e-3f);
  }
  const Vec3 before = effect.particles()[0].position;
  engine::Time::SetTimeScale(0);
  // Sixteen frames are twice the lifetime, so particles that still aged would be gone.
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
  RunFor(0.25f);
  for (const engine::Particle& p : effect.particles()) {
    if (p.alive) {
      // The ring's 0.75 plus 2 units per second for 0.25 s.
      EXPECT_NEAR(Distance(p.position, Vec3{1, 2, 0}), 1.25f, 1e-3f);
    }
  }
}

TEST_F(ParticleEffectTest, SizeAndColourBlendOverTheLifetimeAndDrawOnTheEffectsLayer) {
  effect.burstCount = 3;
  effect.minSpeed = effect.maxSpeed = 0;
  effect.startSize = 0.4f;
  effect.endSize = 0.2f;
  effect.startColor = engine::Color(1, 0, 0, 1);
  effect.endColor = engine::Color(0, 0, 1, 0);
  effect.SetSortingLayer("Effects");
  effect.sortingOrder = 7;
  effect.Play();
  // Halfway through the 0.5 s lifetime: size 0.3, so corners at 0.15 either side of the centre,
  // with red and alpha both at 0.5.
  RunFor(0.25f);

  engine::DrawList list;
  engine::BuildDrawList(world, list);
  ASSERT_EQ(list.sprites().size(), 3u);
  for (const engine::SpriteDrawItem& item : list.sprites()) {
    EXPECT_EQ(item.sprite, block);
    // The place of "Effects" in the layer list set by RenderWorld, counting from zero.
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
  EXPECT_FALSE(templateEffect.isPlaying());
  auto* copy = world.Instantiate(pattern).GetComponent<ParticleEffect>();
  ASSERT_NE(copy, nullptr);
  // No frame has run since the copy was made, so its burst must start during Instantiate.
  EXPECT_EQ(copy->aliveCount(), 4);
}

}  // namespace
