// Once warmed up, making, running and killing tweens must not touch the heap.
// Counts this thread's allocations through operator new between explicit markers.

#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/Tweens.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 64;

// A frame of the tween phase alone, so the count belongs to this library.
void TweenFrame(World& world, TweenManager& tweens) {
  world.time().Advance(kStep);
  tweens.Step(world);
}

// Tweens of every kind, some killed early, some completing, some killing others.
void Burst(World& world, TweenManager& tweens, GameObject& block, float& value, int& calls) {
  for (int i = 0; i < 20; ++i) {
    DOLocalMove(block, Vec3{1, 2, 0}, 0.1f).SetEase(Ease::OutBack);
    const TweenHandle doomed = DOScale(block, 1.3f, 0.2f).SetLoops(2, LoopType::Yoyo);
    tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.05f)
        .OnComplete([doomed, &calls] {
          ++calls;
          doomed.Kill();
        });
    tweens.Sequence()
        .Append(DOLocalRotateZ(block, 90, 0.05f))
        .AppendCallback([&calls] { ++calls; })
        .Join(DOShakePosition(block, 0.1f, 0.2f, 15, 90, true))
        .AppendInterval(0.05f);
    tweens.DelayedCall(0.02f, [&calls] { ++calls; });
    TweenFrame(world, tweens);
  }
  for (int frame = 0; frame < 40; ++frame) TweenFrame(world, tweens);
  tweens.KillAll();
}

TEST(TweenAllocation, MakingRunningAndKillingTweensAfterWarmUpDoesNotAllocate) {
  World world;
  TweenManager tweens;
  GameObject& block = world.CreateObject("block");
  float value = 0;
  int calls = 0;
  Burst(world, tweens, block, value, calls);  // warm-up: the pool grows to what a burst needs
  const int warmCalls = calls;
  long allocations = 0;
  {
    const testing_support::AllocationCounter counter;
    for (int round = 0; round < 10; ++round) Burst(world, tweens, block, value, calls);
    allocations = counter.Count();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(calls, warmCalls * 11) << "every round ran the same callbacks";
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
