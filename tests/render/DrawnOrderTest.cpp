// The world's kept list of what draws (sprites, particle effects, screen overlays) must
// hold exactly what a walk of the tree finds, in the walk's order, whatever happened to
// the tree since the last read.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/ScreenOverlay.hpp"
#include "tests/render/RenderTestSupport.hpp"

namespace {

using engine::Component;
using engine::GameObject;
using engine::ParticleEffect;
using engine::ScreenOverlay;
using engine::SpriteRenderer;
using engine::World;

// The walk below picks an overlay by its type alone, so an empty AppendDrawItems is enough for
// this one to be listed.
class Backdrop : public engine::Cloneable<Backdrop, ScreenOverlay> {
 public:
  void AppendDrawItems(engine::DrawList&) const override {}
};

// A component that draws nothing, among those that do.
class Marker : public engine::Cloneable<Marker> {};

// The walk the draw list made every frame before the world kept the list.
void WalkForDrawn(const GameObject& object, std::vector<const Component*>& out) {
  // Returning here skips the children too, so nothing below an inactive object is listed.
  if (!object.activeInHierarchy()) return;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    const Component& component = object.GetComponentAt(i);
    if (!component.isActiveAndEnabled()) continue;
    if (dynamic_cast<const SpriteRenderer*>(&component) != nullptr ||
        dynamic_cast<const ParticleEffect*>(&component) != nullptr ||
        dynamic_cast<const ScreenOverlay*>(&component) != nullptr)
      out.push_back(&component);
  }
  // An object's own components go in before those of its children, and children follow in index
  // order. For the small tree of the fixture that gives a's sprite, b's sprite, b's particle
  // effect, c's backdrop and d's sprite.
  for (std::size_t i = 0; i < object.childCount(); ++i) WalkForDrawn(*object.GetChild(i), out);
}

std::vector<const Component*> WalkForDrawn(const World& world) {
  std::vector<const Component*> out;
  for (const GameObject* root : world.roots()) WalkForDrawn(*root, out);
  return out;
}

// Copies the kept list into const pointers, so that == against the walk's result checks length,
// order and identity at once.
std::vector<const Component*> Kept(const World& world) {
  const std::vector<Component*>& kept = world.DrawnInTreeOrder();
  return {kept.begin(), kept.end()};
}

// The four pointers stay null until BuildSmallTree runs, so a test that uses them calls it first.
// The random test makes its own objects instead.
class DrawnOrderTest : public render_test::RenderWorld {
 protected:
  // a (s1, b (s2, p), c (o)), d (s3)
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  GameObject* c = nullptr;
  GameObject* d = nullptr;

  // b draws through two components, and d holds a Marker before its sprite, so the order within
  // one object and the skipping of a component that draws nothing are both covered.
  void BuildSmallTree() {
    a = &world.CreateObject("a");
    a->AddComponent<SpriteRenderer>();
    b = &world.CreateObject("b", a);
    b->AddComponent<SpriteRenderer>();
    b->AddComponent<ParticleEffect>();
    c = &world.CreateObject("c", a);
    c->AddComponent<Backdrop>();
    d = &world.CreateObject("d");
    d->AddComponent<Marker>();
    d->AddComponent<SpriteRenderer>();
  }
};

TEST_F(DrawnOrderTest, EachChangeOfTheTreeKeepsTheWalksOrder) {
  BuildSmallTree();
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes run in this order on one tree, each starting from what the earlier ones left. The
  // first row puts b under d, so once d is destroyed no later row touches d or b.
  const Change changes[] = {
      {"b moved under d", [&] { b->SetParent(d); }},
      {"a made the last top-level object", [&] { a->SetAsLastSibling(); }},
      {"c deactivated", [&] { c->SetActive(false); }},
      {"the particle effect disabled", [&] { b->GetComponent<ParticleEffect>()->SetEnabled(false); }},
      {"c back", [&] { c->SetActive(true); }},
      {"the particle effect back", [&] { b->GetComponent<ParticleEffect>()->SetEnabled(true); }},
      {"a sprite added to c", [&] { c->AddComponent<SpriteRenderer>(); }},
      {"a new object under a", [&] { world.CreateObject("e", a).AddComponent<SpriteRenderer>(); }},
      {"d copied under a", [&] { world.Instantiate(*d, a); }},
      {"d destroyed",
       [&] {
         // The destruction takes effect in the frame that runs next, so the comparison sees the
         // tree without d.
         world.Destroy(*d);
         world.RunFrame(0.02f);
       }},
      {"c moved to the top level", [&] { c->SetParent(nullptr); }},
  };
  // This first read happens before any change, so each change then meets a list that has already
  // been read once.
  ASSERT_EQ(Kept(world), WalkForDrawn(world));
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    EXPECT_EQ(Kept(world), WalkForDrawn(world));
  }
}

// Leaving the list keeps its order, so only what can reorder it costs a walk.
TEST_F(DrawnOrderTest, OnlyWhatCanReorderTheListWalksTheTreeAgain) {
  BuildSmallTree();
  // The result is thrown away. The read is here so that the first walk, which fills the list, is
  // not counted against the first row.
  Kept(world);
  struct Change {
    const char* what;
    std::function<void()> make;
    bool walks;
  };
  // Later rows need earlier ones: a's sprite has to be off and c inactive before enabling and
  // activating them can bring anything back. Something that comes back needs its place among the
  // others found, hence the walk.
  const Change changes[] = {
      {"nothing", [] {}, false},
      {"a sprite disabled", [&] { a->GetComponent<SpriteRenderer>()->SetEnabled(false); }, false},
      {"an object deactivated", [&] { c->SetActive(false); }, false},
      {"an object destroyed",
       [&] {
         world.Destroy(*b);
         world.RunFrame(0.02f);
       },
       false},
      {"an object that draws nothing moved", [&] { world.CreateObject("plain", a).SetParent(d); }, false},
      {"the sprite enabled again", [&] { a->GetComponent<SpriteRenderer>()->SetEnabled(true); }, true},
      {"an object activated", [&] { c->SetActive(true); }, true},
      {"an object that draws moved", [&] { d->SetParent(a); }, true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // The counter is read before the change and again after the list has been read, so a walk
    // counts whether the change or the read made it. A row that walks must do so exactly once.
    const std::uint64_t walksBefore = world.drawnWalks();
    change.make();
    EXPECT_EQ(Kept(world), WalkForDrawn(world));
    EXPECT_EQ(world.drawnWalks() - walksBefore, change.walks ? 1u : 0u);
  }
}

// Random changes, read at random moments: several changes between two reads, and
// objects freed while their places in the list are still held, are where a kept list
// goes wrong.
TEST_F(DrawnOrderTest, RandomChangesKeepTheWalksOrder) {
  // The seed is fixed, so with the same toolchain a failing step fails again at the same number.
  std::mt19937 random(7);
  // Gives 0 to count - 1. The count must not be 0, because count - 1 would wrap to the largest
  // size_t, so callers check for empty lists first.
  auto pick = [&random](std::size_t count) {
    return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, count - 1)(random));
  };
  // Handles are kept from step to step, not pointers: a freed object no longer resolves and drops
  // out of live(), where a stored pointer would dangle. For copies of the pattern only the top
  // object is held here, not its child.
  std::vector<engine::ObjectHandle> handles;
  auto live = [&] {
    std::vector<GameObject*> objects;
    for (const engine::ObjectHandle handle : handles) {
      if (GameObject* object = world.Resolve(handle)) objects.push_back(object);
    }
    return objects;
  };
  // Adds 0 to 3 components, each of the four kinds being equally likely, so some objects draw
  // nothing and others draw through several components.
  auto addParts = [&](GameObject& object) {
    const std::size_t parts = pick(4);
    for (std::size_t i = 0; i < parts; ++i) {
      switch (pick(4)) {
        case 0: object.AddComponent<SpriteRenderer>(); break;
        case 1: object.AddComponent<ParticleEffect>(); break;
        case 2: object.AddComponent<Backdrop>(); break;
        default: object.AddComponent<Marker>(); break;
      }
    }
  };
  // The pattern has a child, so one Instantiate brings in a small subtree at once. Its parts are
  // chosen here, before the loop, and are the same for every copy.
  GameObject& pattern = world.CreateTemplate("pattern");
  addParts(pattern);
  addParts(world.CreateObject("pattern child", &pattern));

  for (int step = 0; step < 3000; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const std::vector<GameObject*> objects = live();
    GameObject* some = objects.empty() ? nullptr : objects[pick(objects.size())];
    GameObject* other = objects.empty() ? nullptr : objects[pick(objects.size())];
    // With fewer than eight live objects the step creates one, so the tree cannot die out. It also
    // means that `some` is null only in case 0, where a null parent makes a top-level object.
    switch (objects.size() < 8 ? 0 : pick(8)) {
      case 0: {
        GameObject& made = world.CreateObject("o", pick(3) == 0 ? nullptr : some);
        addParts(made);
        handles.push_back(made.handle());
        break;
      }
      case 1: some->SetActive(!some->activeSelf()); break;
      case 2:
        // An object may have been given no components, and pick needs at least one to choose from.
        if (some->componentCount() > 0) {
          Component& component = some->GetComponentAt(pick(some->componentCount()));
          component.SetEnabled(!component.enabled());
        }
        break;
      case 3:
        // Putting an object under itself or under one of its own descendants would close a ring in
        // the tree. When the draw gives such a pair, the step changes nothing.
        if (other != some && !other->IsChildOf(*some))
          some->SetParent(pick(4) == 0 ? nullptr : other, pick(2) == 0);
        break;
      case 4: some->SetAsLastSibling(); break;
      case 5: handles.push_back(world.Instantiate(pattern, some).handle()); break;
      // The object goes only when a later step runs a frame, so other changes and reads can fall
      // in between.
      case 6: world.Destroy(*some); break;
      default: world.RunFrame(0.02f); break;  // destructions take effect
    }
    // About one step in three reads the list, so unread changes pile up: three steps in a row go
    // unread with a chance of about 30% (2/3 cubed).
    if (pick(3) == 0) {
      ASSERT_EQ(Kept(world), WalkForDrawn(world));
    }
  }
}

}  // namespace
