// Building the draw list runs every frame and must not allocate once its buffers have
// grown to the screen's size. Counts the allocations made through operator new.

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "tests/render/RenderTestSupport.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

class DrawListAllocationTest : public render_test::RenderWorld {};

TEST_F(DrawListAllocationTest, RebuildingAndPlayingEffectsDoNotAllocateAfterWarmUp) {
  const char* layers[] = {"BlockBg", "BlockDigit", "Background", "NoSuchLayer"};
  for (int i = 0; i < 60; ++i) {
    engine::SpriteRenderer& renderer = AddSprite("cell");
    renderer.SetSortingLayer(layers[i % 4]);
    renderer.sortingOrder = i % 3;
    renderer.gameObject().SetLocalRotationZ(static_cast<float>(i));
  }
  auto& effect = world.CreateObject("merge").AddComponent<engine::ParticleEffect>();
  effect.sprite = block;
  effect.burstCount = 20;
  world.RunFrame(1.0f / 60);

  engine::DrawList list;
  effect.Play();
  engine::BuildDrawList(world, list);  // warm-up: buffers grow, the unknown layer is logged
  effect.Clear();

  long allocations = 0;
  std::size_t drawn = 0;
  for (int frame = 0; frame < 120; ++frame) {
    world.RunFrame(1.0f / 60);
    {
      const testing_support::AllocationCounter counter;
      if (frame % 40 == 0) effect.Play();
      engine::BuildDrawList(world, list);
      allocations += counter.Count();
    }
    drawn = std::max(drawn, list.sprites().size());
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(drawn, 80u);
}

}  // namespace
