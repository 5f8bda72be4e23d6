// Building the draw list runs every frame and must not allocate once its buffers have
// grown to the screen's size. Counts the allocations made through operator new.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "tests/render/RenderTestSupport.hpp"

namespace {

bool countingAllocations = false;
long allocationCount = 0;

}  // namespace

void* operator new(std::size_t size) {
  if (countingAllocations) ++allocationCount;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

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
    countingAllocations = true;
    allocationCount = 0;
    if (frame % 40 == 0) effect.Play();
    engine::BuildDrawList(world, list);
    allocations += allocationCount;
    countingAllocations = false;
    drawn = std::max(drawn, list.sprites().size());
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(drawn, 80u);
}

}  // namespace
