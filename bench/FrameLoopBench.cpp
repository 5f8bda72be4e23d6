// The engine's frame loop under a load like a busy screen: 2,000 objects with an
// updating component each and 200 tweens running, driven by the headless host.
// Reports the time per frame and the heap allocations per frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

class Spinner : public engine::Cloneable<Spinner> {
 public:
  float speed = 90;

 protected:
  void Update() override {
    engine::GameObject& o = gameObject();
    o.SetLocalRotationZ(o.localRotationZ() + speed * engine::Time::deltaTime());
  }
};

void BuildLoad(engine::HeadlessHost& host, int objects, int tweens) {
  engine::World& world = host.world();
  engine::GameObject& root = world.CreateObject("board");
  std::vector<engine::GameObject*> made;
  made.reserve(static_cast<std::size_t>(objects));
  for (int i = 0; i < objects; ++i) {
    engine::GameObject& o = world.CreateObject("block", &root);
    o.SetLocalPosition({static_cast<float>(i % 5), static_cast<float>(i / 5), 0});
    o.AddComponent<Spinner>();
    made.push_back(&o);
  }
  for (int i = 0; i < tweens; ++i) {
    engine::GameObject& o = *made[static_cast<std::size_t>(i * (objects / tweens))];
    engine::DOScale(o, 1.3f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void FrameLoop(benchmark::State& state) {
  engine::HeadlessHost host;
  BuildLoad(host, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  host.Frames(120);  // warm up: Starts, pools and buffers reach their steady size
  const std::size_t before = testing_support::TotalAllocations();
  std::size_t frames = 0;
  for (auto _ : state) {
    host.Frame();
    ++frames;
  }
  const std::size_t allocations = testing_support::TotalAllocations() - before;
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
  state.counters["tweens"] = static_cast<double>(host.tweens().ActiveCount());
}

BENCHMARK(FrameLoop)->Args({2000, 200})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
