/*
 * Builds draw lists from small worlds and checks what is in them, in which order and at which
 * corners. BuildDrawList() reads the world's objects and main camera and fills a list that the
 * tests then inspect. The list is a fixture member used for several builds in a row, so these
 * tests also depend on each build replacing the previous contents. Tests that vary the scene case
 * by case create a local world for each case, so that objects from one do not show up in the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ScreenOverlay.hpp"
#include "tests/render/RenderTestSupport.hpp"

namespace {

using engine::DrawList;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;
using render_test::ExpectNear;
using render_test::RenderWorld;

class DrawListTest : public RenderWorld {
 protected:
  DrawList list;

  // Rebuilds the list on every call, so changes made to the world since the last call are
  // included. Names come from the sprites, which the sorting test names after their objects.
  std::vector<std::string> DrawnNames() {
    engine::BuildDrawList(world, list);
    std::vector<std::string> names;
    for (const engine::SpriteDrawItem& item : list.sprites()) names.push_back(item.sprite->name());
    return names;
  }
};

TEST_F(DrawListTest, SpritesSortByLayerThenOrderThenTreeOrder) {
  struct Entry {
    const char* name;
    const char* parent;
    const char* layer;
    int order;
  };
  // A parent must come before its child, since it is looked up by name while the objects are being
  // created. The layers put Background below BlockBg and BlockDigit, and within Background order
  // -1 comes before the two entries of order 5.
  const Entry entries[] = {
      {"digit", nullptr, "BlockDigit", 0}, {"backdrop", nullptr, "Background", 5},
      {"cellA", nullptr, "BlockBg", 0},    {"far", nullptr, "Background", -1},
      {"cellB", nullptr, "BlockBg", 0},    {"misspelt", nullptr, "Backgruond", 100},
      {"shade", "digit", "Background", 5},
  };
  // Must be in place before the first build, as that is when the unknown layer is reported.
  engine::LogCapture log;
  for (const Entry& e : entries) {
    engine::Texture& texture = library.AddTexture(e.name, 1, 1);
    GameObject* parent = e.parent != nullptr ? world.FindObject(e.parent) : nullptr;
    SpriteRenderer& renderer = AddSprite(e.name, parent);
    renderer.sprite = &library.AddSprite(e.name, texture);
    renderer.SetSortingLayer(e.layer);
    renderer.sortingOrder = e.order;
  }
  // An unknown layer draws as the first one; "shade" ties with "backdrop" and comes first in the tree.
  EXPECT_EQ(DrawnNames(),
            (std::vector<std::string>{"misspelt", "far", "shade", "backdrop", "cellA", "cellB", "digit"}));
  EXPECT_EQ(log.CountContaining("Unknown sorting layer 'Backgruond'"), 1u);

  // The two cells tie on layer and order, so moving one in the tree is enough to swap them.
  world.FindObject("cellA")->SetAsLastSibling();
  EXPECT_EQ(DrawnNames(),
            (std::vector<std::string>{"misspelt", "far", "shade", "backdrop", "cellB", "cellA", "digit"}));
  EXPECT_EQ(log.CountContaining("Unknown sorting layer"), 1u) << "logged once per name";

  // The existing renderers are left alone: the next build must apply the new layer order to them.
  // The misspelt layer still falls back to the first one, now Default, and so stays in front of
  // the rest of the list.
  engine::SortingLayers::Set({"Default", "BlockDigit", "BlockBg", "Background"});
  EXPECT_EQ(DrawnNames(),
            (std::vector<std::string>{"misspelt", "digit", "cellB", "cellA", "far", "shade", "backdrop"}));
}

// Orders that fit in 16 bits sort as one packed number; wider ones take the long way.
// Both must give the same order, negative values included.
TEST_F(DrawListTest, SortingOrdersOfAnySizeSortTheSameWay) {
  // The first set touches both ends of the signed 16-bit range, -32768 and 32767; the second goes
  // beyond it on both sides.
  const std::vector<std::vector<int>> orderSets = {{3, -2, 0, -32768, 32767, 1},
                                                   {3, -2, 0, -70000, 70000, 1}};
  for (const std::vector<int>& orders : orderSets) {
    // A new world for each set keeps the sprites of the first out of the second. It needs a camera
    // of its own, because without a main camera no sprites are placed.
    engine::World fresh;
    fresh.screen() = world.screen();
    fresh.CreateObject("Main Camera").AddComponent<engine::Camera>().orthographicSize = 5;
    for (const int order : orders) {
      auto& renderer = fresh.CreateObject("o").AddComponent<SpriteRenderer>();
      renderer.sprite = block;
      renderer.sortingOrder = order;
    }
    engine::BuildDrawList(fresh, list);
    std::vector<int> drawnOrders;
    for (const engine::SpriteDrawItem& item : list.sprites()) drawnOrders.push_back(item.sortingOrder);
    // The values in a set are all different, so sorting them gives one possible answer and tree
    // order plays no part.
    std::vector<int> sortedOrders = orders;
    std::sort(sortedOrders.begin(), sortedOrders.end());
    EXPECT_EQ(drawnOrders, sortedOrders);
  }
}

// One placement of the sprite and the corners expected from it. The pivot is a fraction of the
// sprite's size, with (0, 0) at the bottom-left, and an empty drawSize keeps the natural size.
struct CornerCase {
  const char* what;
  Vec2 pivot;
  Vec3 position;
  float rotation;
  Vec3 parentScale;
  std::optional<Vec2> drawSize;
  std::array<Vec2, 4> corners;  // world x, y: bottom-left, bottom-right, top-right, top-left
};

// The sprite is 1 × 0.5 world units.
const CornerCase kCornerCases[] = {
    {"centre pivot",
     {0.5f, 0.5f},
     {2, 3, 0},
     0,
     {1, 1, 1},
     {},
     {{{1.5f, 2.75f}, {2.5f, 2.75f}, {2.5f, 3.25f}, {1.5f, 3.25f}}}},
    {"corner pivot", {0, 0}, {0, 0, 0}, 0, {1, 1, 1}, {}, {{{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}}}},
    {"top-right pivot", {1, 1}, {1, 1, 0}, 0, {1, 1, 1}, {}, {{{0, 0.5f}, {1, 0.5f}, {1, 1}, {0, 1}}}},
    {"quarter turn",
     {0.5f, 0.5f},
     {0, 0, 0},
     90,
     {1, 1, 1},
     {},
     {{{0.25f, -0.5f}, {0.25f, 0.5f}, {-0.25f, 0.5f}, {-0.25f, -0.5f}}}},
    {"parent scale",
     {0.5f, 0.5f},
     {0, 0, 0},
     0,
     {2, 3, 1},
     {},
     {{{-1, -0.75f}, {1, -0.75f}, {1, 0.75f}, {-1, 0.75f}}}},
    {"stretched to a cell",
     {0.5f, 0.5f},
     {1, 1, 0},
     0,
     {1, 1, 1},
     Vec2{4, 4},
     {{{-1, -1}, {3, -1}, {3, 3}, {-1, 3}}}},
};

// In the quarter turn, the bottom-left corner starts at (-0.5, -0.25) from the pivot, and turning
// by 90 degrees maps (x, y) to (-y, x), giving (0.25, -0.5). Corners therefore keep their identity
// as the sprite turns: the first is still the sprite's own bottom-left, not the lowest one on
// screen. In the stretched case a 4 × 4 size around (1, 1) reaches from -1 to 3.
TEST_F(DrawListTest, CornersFollowPivotRotationScaleAndSize) {
  for (const CornerCase& c : kCornerCases) {
    SCOPED_TRACE(c.what);
    engine::World local;
    // A height of 1000 pixels showing 2 × 5 units gives a round 100 pixels per unit for the screen
    // corners below.
    local.screen() = engine::ScreenInfo{1000, 1000, 0};
    local.CreateObject("Main Camera").AddComponent<engine::Camera>().orthographicSize = 5;
    // All cases share one texture and differ in the pivot, so each needs a sprite of its own.
    const engine::Sprite& sprite = library.AddSprite(c.what, block->texture(), c.pivot);
    GameObject& parent = local.CreateObject("board");
    parent.SetLocalScale(c.parentScale);
    GameObject& object = local.CreateObject("block", &parent);
    object.SetPosition(c.position);
    object.SetLocalRotationZ(c.rotation);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = &sprite;
    renderer.drawSize = c.drawSize;

    engine::BuildDrawList(local, list);
    // Stops the test here if nothing was drawn, since the next line reads the first item.
    ASSERT_EQ(list.sprites().size(), 1u);
    const engine::SpriteDrawItem& item = list.sprites()[0];
    for (int i = 0; i < 4; ++i) {
      // Rotation is about z and the sprite is flat, so all four corners keep the object's z.
      ExpectNear(item.worldCorners[i], {c.corners[i].x, c.corners[i].y, c.position.z});
      // 100 pixels per unit, world origin at the screen centre.
      ExpectNear(item.screenCorners[i], {500 + 100 * c.corners[i].x, 500 + 100 * c.corners[i].y}, 1e-2f);
    }
  }
}

// The change is applied to a scene that would otherwise draw one sprite, so a count of 0 has a
// single cause.
struct SkipCase {
  const char* what;
  std::function<void(engine::World&, SpriteRenderer&)> change;
  std::size_t drawn;
};

TEST_F(DrawListTest, OnlyVisibleSpritesAreDrawn) {
  // The faint case marks the boundary: an alpha of 0.01 is still drawn, while an alpha of 0 is
  // skipped.
  const SkipCase cases[] = {
      {"visible", [](engine::World&, SpriteRenderer&) {}, 1},
      {"faint but visible",
       [](engine::World&, SpriteRenderer& r) { r.SetColor(engine::Color(1, 1, 1, 0.01f)); }, 1},
      {"inactive object", [](engine::World&, SpriteRenderer& r) { r.gameObject().SetActive(false); }, 0},
      {"inactive parent",
       [](engine::World&, SpriteRenderer& r) { r.gameObject().parent()->SetActive(false); }, 0},
      {"disabled renderer", [](engine::World&, SpriteRenderer& r) { r.SetEnabled(false); }, 0},
      {"no sprite", [](engine::World&, SpriteRenderer& r) { r.sprite = nullptr; }, 0},
      {"transparent", [](engine::World&, SpriteRenderer& r) { r.SetColor(engine::Color::Clear()); }, 0},
      {"template",
       [](engine::World& w, SpriteRenderer& r) { r.gameObject().SetParent(&w.CreateTemplate("t")); }, 0},
  };
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::World local;
    local.CreateObject("Main Camera").AddComponent<engine::Camera>();
    // The parent is there for the case that deactivates it, which shows that a renderer is hidden
    // by an inactive ancestor even when its own object is active.
    GameObject& parent = local.CreateObject("parent");
    auto& renderer = local.CreateObject("block", &parent).AddComponent<SpriteRenderer>();
    renderer.sprite = block;
    c.change(local, renderer);
    engine::BuildDrawList(local, list);
    EXPECT_EQ(list.sprites().size(), c.drawn);
  }
}

TEST_F(DrawListTest, TheMainCameraGivesTheClearColourAndWithoutOneNoSpriteIsPlaced) {
  AddSprite("block");
  camera->clearColor = engine::Color(0.1f, 0.2f, 0.3f);
  engine::BuildDrawList(world, list);
  // An assertion, because the next line dereferences the optional.
  ASSERT_TRUE(list.clearColor().has_value());
  EXPECT_EQ(*list.clearColor(), engine::Color(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(list.sprites().size(), 1u);

  camera->SetEnabled(false);
  engine::BuildDrawList(world, list);
  // The clear colour is absent, not black, so a reader of the list can tell that there is no
  // camera. The sprite from the previous build must be gone as well.
  EXPECT_FALSE(list.clearColor().has_value());
  EXPECT_TRUE(list.sprites().empty());
}

// Stands in for a canvas: one UI item carrying the object's name.
class NamedOverlay : public engine::Cloneable<NamedOverlay, engine::ScreenOverlay> {
 public:
  // Leaves one item per overlay, so the order of the UI items shows the order in which the
  // overlays were visited.
  void AppendDrawItems(DrawList& list) const override { list.AddUiItem().text = gameObject().name(); }
};

TEST_F(DrawListTest, OverlaysFollowTheirSortingOrderThenTreeOrder) {
  const std::pair<const char*, int> overlays[] = {
      {"hud", 0}, {"back", -1}, {"menu", 0}, {"popup", 2}, {"off", 9}};
  for (const auto& [name, order] : overlays)
    world.CreateObject(name).AddComponent<NamedOverlay>().sortingOrder = order;
  // It has the highest order, so it would come last in the list if inactive overlays were
  // included.
  world.FindObject("off")->SetActive(false);
  // Among the overlays of order 0 this puts hud after menu. It also puts hud after popup in the
  // tree, yet popup still comes last because its order of 2 is compared first.
  world.FindObject("hud")->SetAsLastSibling();

  engine::BuildDrawList(world, list);
  std::vector<std::string> names;
  for (const engine::UiDrawItem& item : list.uiItems()) names.emplace_back(item.text);
  EXPECT_EQ(names, (std::vector<std::string>{"back", "menu", "hud", "popup"}));
}

}  // namespace
