/*
 * Checks the engine's object model and a few core services through small scenes whose results can
 * be worked out by hand. The object and physics tests each build their own World, so nothing
 * carries over between them. They cover how transforms combine and survive a change of parent, how
 * a copied subtree gets its references, when a handle goes stale, and which collider a ray picks.
 * The random source needs no World, and neither does the opening of web addresses, which works
 * through an opener shared by the whole program and cleared at the end of its test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Physics2D.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/World.hpp"

using engine::GameObject;
using engine::Vec3;
using engine::World;

namespace {

// Compares within 1e-4, because positions that went through sums and rotations in floats need not
// match to the last bit.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// With a plain parent the offsets add up: 1.48 + 7.23 = 8.71. Under the turned parent the child's
// (1, 0) is doubled to (2, 0) and then turned by 90 degrees to (0, 2); the inverse must lead back
// to (1, 0).
TEST(TransformTest, WorldValuesComposeThroughTheParentChain) {
  World world;
  GameObject& board = world.CreateObject("board");
  board.SetLocalPosition({0, 1.48f, 0});
  GameObject& block = world.CreateObject("block", &board);
  block.SetLocalPosition({-4.88f, 7.23f, 0});
  ExpectNear(block.position(), {-4.88f, 8.71f, 0}, "translation");

  GameObject& turned = world.CreateObject("turned");
  turned.SetLocalRotationZ(90);
  turned.SetLocalScale({2, 2, 1});
  GameObject& child = world.CreateObject("child", &turned);
  child.SetLocalPosition({1, 0, 0});
  ExpectNear(child.position(), {0, 2, 0}, "rotation and scale");
  ExpectNear(turned.InverseTransformPoint(child.position()), {1, 0, 0}, "inverse");
}

TEST(TransformTest, ReparentingKeepsWorldOrLocalValues) {
  World world;
  GameObject& board = world.CreateObject("board");
  board.SetLocalPosition({0, -3, 0});
  GameObject& bullet = world.CreateObject("bullet");
  bullet.SetLocalPosition({2.44f, -8.5f, 0});

  // The bullet stays at y = -8.5 in the world, so under a board at -3 its local y becomes -8.5 + 3
  // = -5.5.
  bullet.SetParent(&board, /*worldPositionStays=*/true);
  ExpectNear(bullet.position(), {2.44f, -8.5f, 0}, "world kept");
  ExpectNear(bullet.localPosition(), {2.44f, -5.5f, 0}, "local recomputed");

  // Now the local -5.5 is what stays, and with no parent it is the world value too: the bullet
  // jumps up by 3.
  bullet.SetParent(nullptr, /*worldPositionStays=*/false);
  ExpectNear(bullet.position(), {2.44f, -5.5f, 0}, "local kept");
}

TEST(TransformTest, CyclesAreRefused) {
  World world;
  engine::LogCapture log;
  GameObject& a = world.CreateObject("a");
  GameObject& b = world.CreateObject("b", &a);
  // The first call would put a under its own child, the second under itself. Each must leave the
  // tree as it was and log one line, hence the two lines expected below.
  a.SetParent(&b);
  a.SetParent(&a);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_EQ(log.Lines().size(), 2u);
}

class Holder : public engine::Cloneable<Holder> {
 public:
  GameObject* partner = nullptr;
  Holder* twin = nullptr;
  int value = 0;
  // Raw pointers are copied as they are, so a component has to pass each one that may point into
  // its own subtree through the map. A pointer left out here would go on pointing into the
  // original.
  void RemapReferences(const engine::CloneMap& map) override {
    map.Remap(partner);
    map.Remap(twin);
  }
};

// The original's holder points at its child and at the child's holder, the child's holder at an
// object outside. In the copy the first two must lead to the copy's own parts and the third must
// stay.
TEST(InstantiateTest, CopiesTheSubtreeAndRedirectsInnerReferences) {
  World world;
  GameObject& outside = world.CreateObject("outside");
  GameObject& original = world.CreateTemplate("Block");
  GameObject& face = world.CreateObject("face", &original);
  face.SetLocalPosition({0, 0.055f, 0});
  Holder& faceHolder = face.AddComponent<Holder>();
  Holder& holder = original.AddComponent<Holder>();
  holder.partner = &face;
  holder.twin = &faceHolder;
  holder.value = 7;
  faceHolder.partner = &outside;
  EXPECT_FALSE(face.activeInHierarchy()) << "a template is never active itself";

  GameObject& copy = world.Instantiate(original);
  EXPECT_TRUE(copy.activeInHierarchy());
  ASSERT_EQ(copy.childCount(), 1u);
  GameObject* copiedFace = copy.GetChild(0);
  Holder* copiedHolder = copy.GetComponent<Holder>();
  ASSERT_NE(copiedHolder, nullptr);
  EXPECT_EQ(copiedHolder->value, 7);
  EXPECT_EQ(copiedHolder->partner, copiedFace);
  EXPECT_EQ(copiedHolder->twin, copiedFace->GetComponent<Holder>());
  EXPECT_EQ(copiedFace->GetComponent<Holder>()->partner, &outside) << "outside references stay";
  ExpectNear(copiedFace->localPosition(), {0, 0.055f, 0}, "child local values copied");
}

// The copy becomes a child of the very object being copied, so it must not be taken for one of the
// children to copy. It gets the kid alone, and the original ends with two children, the kid and
// the copy.
TEST(InstantiateTest, CopyUnderItsOwnOriginalDoesNotRecurse) {
  World world;
  GameObject& original = world.CreateObject("o");
  world.CreateObject("kid", &original);
  GameObject& copy = world.Instantiate(original, &original);
  EXPECT_EQ(copy.childCount(), 1u);
  EXPECT_EQ(original.childCount(), 2u);
}

TEST(HandleTest, StaleHandlesResolveToNothingEvenWhenTheSlotIsReused) {
  World world;
  GameObject& first = world.CreateObject("first");
  const engine::ObjectHandle old = first.handle();
  world.Destroy(first);
  // Destruction takes effect at the end of a frame, so a frame has to run before the slot is free
  // for the next object.
  world.RunFrame(0.02f);
  GameObject& second = world.CreateObject("second");
  // With the same slot in both handles, the slot number alone cannot tell them apart; the old
  // handle must still resolve to nothing.
  EXPECT_EQ(second.handle().slot, old.slot);
  EXPECT_EQ(world.Resolve(old), nullptr);
  EXPECT_EQ(world.Resolve(second.handle()), &second);
}

TEST(Physics2DTest, RayCastPicksTheColliderUnderThePoint) {
  World world;
  GameObject& board = world.CreateObject("board");
  board.SetLocalPosition({0, 1.48f, 0});
  GameObject& block = world.CreateObject("block", &board);
  block.SetLocalPosition({-4.88f, 7.23f, 0});
  auto& box = block.AddComponent<engine::BoxCollider2D>();
  box.size = {2.4f, 2.4f};
  GameObject& coin = world.CreateObject("coin", &board);
  coin.SetLocalPosition({0, 7.23f, 0});
  coin.AddComponent<engine::CircleCollider2D>().radius = 1;
  GameObject& front = world.CreateObject("front");
  front.SetLocalPosition({0, 8.71f, -1});
  front.AddComponent<engine::CircleCollider2D>().radius = 0.2f;

  struct Case {
    engine::Vec2 point;
    const char* expected;
  };
  // The block's box reaches 1.2 each way from (-4.88, 8.71), so its right edge is at x = -3.68:
  // -3.7 hits and -3.6 misses. The point (0.8, 9.5) is about 1.12 from the coin's centre, outside
  // its radius of 1 though inside the square around it. At (0, 8.71) coin and front overlap, and
  // front wins with the lower z.
  const Case cases[] = {
      {{-4.88f, 8.71f}, "block"}, {{-3.7f, 9.9f}, "block"}, {{-3.6f, 8.71f}, nullptr},
      {{0.7f, 8.71f}, "coin"},    {{0.8f, 9.5f}, nullptr},  {{0, 8.71f}, "front"},
      {{0, -20}, nullptr},
  };
  for (const Case& c : cases) {
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(world, c.point);
    if (c.expected == nullptr) {
      EXPECT_FALSE(hit) << c.point.x << "," << c.point.y;
    } else {
      ASSERT_TRUE(hit) << c.expected;
      EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
    }
  }
  block.SetActive(false);
  EXPECT_FALSE(engine::Physics2D::Raycast(world, {-4.88f, 8.71f})) << "inactive objects are not hit";
}

TEST(RandomTest, SeededSourcesRepeatAndStayInRange) {
  engine::RandomSource a(42), b(42);
  int seen[6] = {};
  for (int i = 0; i < 6000; ++i) {
    // The upper bound is exclusive: Range(1, 7) gives 1 to 6, as on a die. Both sources must be
    // drawn from in step, or their sequences would drift apart.
    const int value = a.Range(1, 7);
    ASSERT_EQ(value, b.Range(1, 7));
    ASSERT_GE(value, 1);
    ASSERT_LT(value, 7);
    ++seen[value - 1];
  }
  // 6000 draws over six values make 1000 each on average; 150 leaves room for chance.
  for (int count : seen) EXPECT_NEAR(count, 1000, 150);
  // An empty range gives its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    const float f = a.Value();
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
}

TEST(ApplicationTest, OnlyAbsoluteWebAddressesReachThePlatform) {
  std::vector<std::string> opened;
  engine::Application::SetUrlOpener(
      [](const std::string& url, void* user) {
        // The opener has no captures, so the list reaches it through the user pointer given at
        // registration.
        static_cast<std::vector<std::string>*>(user)->push_back(url);
      },
      &opened);
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"https://twofold.example/privacy", true},
      {"HTTPS://twofold.example", true},
      {"http://twofold.example/privacy", false},
      {"https://twofold.example:8080/a?b=c#d", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"//twofold.example", false},
      {"twofold.example", false},
      {"https://twofold.example/a b", false},
      {"https://twofold.example/\n--flag", false},
      {"https://evil\"host", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // A fresh capture for each address, so that the count is that of this call: one line for a
    // refusal, none for an address passed on.
    engine::LogCapture log;
    EXPECT_EQ(engine::Application::OpenURL(c.url), c.opens) << c.url;
    EXPECT_EQ(log.Lines().size(), c.opens ? 0u : 1u) << c.url;
  }
  EXPECT_EQ(opened.size(), 3u);
  // The opener outlives this test but the list does not, so it must be taken out before the list
  // goes.
  engine::Application::SetUrlOpener(nullptr, nullptr);
}

}  // namespace
