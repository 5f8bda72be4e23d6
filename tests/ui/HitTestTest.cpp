/*
 * Checks which graphic the event system finds at a screen point, and in what order it lists the
 * ones stacked there. The probing tests build a screen, alter its elements and query it directly,
 * without running a frame. The last test instead queues pointer moves and runs whole frames,
 * recording what game code is told during its own update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "tests/ui/UiTestSupport.hpp"

namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::Image;
using engine::Vec2;
using ui_test::UiScreen;

// "back" (100..500) and "front" (300..700) overlap around the probe point.
constexpr Vec2 kOverlap{400, 400};
// Inside "back" but left of "front", which starts at 300.
constexpr Vec2 kBackOnly{150, 150};

// Members are built in declaration order after the base, so the canvas exists before the first
// element and `holder` before the `front` it parents. Creating `holder` after `back` is also what
// puts `front` on top.
struct Overlapping : UiScreen {
  Image& back = ImageAt("back", {100, 100, 400, 400});
  GameObject& holder = Element("holder", {0, 0, 1080, 1920});
  Image& front = ImageAt("front", {300, 300, 400, 400}, &holder);
};

// `change` runs on a fresh screen before the probe. An empty `topAtOverlap` means that nothing is
// hit, as TopNameAt returns "" then.
struct HitCase {
  const char* what;
  std::function<void(Overlapping&)> change;
  const char* topAtOverlap;
};

TEST(HitTestTest, TheTopmostGraphicThatCatchesThePointerWins) {
  const HitCase cases[] = {
      {"later in the tree is on top", [](Overlapping&) {}, "front"},
      {"raycastTarget off", [](Overlapping& s) { s.front.raycastTarget = false; }, "back"},
      {"disabled graphic", [](Overlapping& s) { s.front.SetEnabled(false); }, "back"},
      {"inactive object", [](Overlapping& s) { s.front.gameObject().SetActive(false); }, "back"},
      {"inactive parent", [](Overlapping& s) { s.holder.SetActive(false); }, "back"},
      {"group lets raycasts through",
       [](Overlapping& s) { s.holder.AddComponent<CanvasGroup>().blocksRaycasts = false; }, "back"},
      {"disabled group has no effect",
       [](Overlapping& s) {
         auto& group = s.holder.AddComponent<CanvasGroup>();
         group.blocksRaycasts = false;
         // The group still says not to block, so "front" can win only if a disabled group's
         // settings are ignored.
         group.SetEnabled(false);
       },
       "front"},
      {"invisible still catches",
       [](Overlapping& s) {
         // Hidden in two ways at once, by group alpha and by its own colour; neither may take it
         // out of hit testing.
         s.holder.AddComponent<CanvasGroup>().SetAlpha(0);
         s.front.SetColor(engine::Color::Clear());
       },
       "front"},
      {"reordered siblings", [](Overlapping& s) { s.back.gameObject().SetAsLastSibling(); }, "back"},
      {"texts do not catch by default",
       [](Overlapping& s) {
         // Covers the whole canvas and is created last, so it would win here if texts caught the
         // pointer.
         s.Element("label", {0, 0, 1080, 1920}).AddComponent<engine::Text>().SetText("x");
       },
       "front"},
      {"canvas sorted on top",
       [](Overlapping& s) {
         auto& popup = s.world.CreateObject("popup").AddComponent<engine::Canvas>();
         popup.sortingOrder = 1;
         s.Element("cover", {0, 0, 1080, 1920}, &popup.gameObject()).AddComponent<Image>();
         popup.gameObject().SetAsLastSibling();
         s.canvas.gameObject().SetAsLastSibling();  // tree order alone would put it below
       },
       "cover"},
      {"canvas sorted below",
       [](Overlapping& s) {
         // Created after the screen's canvas, so tree order alone would put "wall" on top; the
         // negative sorting order has to outweigh that.
         auto& backdrop = s.world.CreateObject("backdrop").AddComponent<engine::Canvas>();
         backdrop.sortingOrder = -1;
         s.Element("wall", {0, 0, 1080, 1920}, &backdrop.gameObject()).AddComponent<Image>();
       },
       "front"},
      {"disabled canvas", [](Overlapping& s) { s.canvas.SetEnabled(false); }, ""},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.what);
    Overlapping screen;
    c.change(screen);
    EXPECT_EQ(screen.TopNameAt(kOverlap), c.topAtOverlap);
  }
}

TEST(HitTestTest, RaycastAllListsEveryHitTopmostFirst) {
  Overlapping screen;
  std::vector<engine::RaycastResult> hits;
  screen.events.RaycastAll(kOverlap, hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].graphic, &screen.front);
  EXPECT_EQ(hits[1].graphic, &screen.back);
  EXPECT_EQ(hits[0].canvas, &screen.canvas);

  // The same vector is passed again without clearing. Its size going from 2 to 1 to 0 shows that
  // each call replaces the old results.
  screen.events.RaycastAll(kBackOnly, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].graphic, &screen.back);
  screen.events.RaycastAll({900, 900}, hits);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(screen.TopNameAt({500, 500}), "front") << "edges count as inside";
}

TEST(HitTestTest, TurnedAndScaledElementsAreHitWhereTheyAreDrawn) {
  UiScreen screen(540, 960);                                    // half scale: canvas units are two pixels
  // Probes are in pixels, so this bar spans x 100 to 300 and y 0 to 50 on screen.
  GameObject& bar = screen.Element("bar", {200, 0, 400, 100});  // pivot at its bottom-left corner
  bar.AddComponent<Image>();
  // Turned about its pivot, the bar covers pixels x 50 to 100 and y 0 to 200. That takes in (75,
  // 150) and leaves out (150, 25), which the unturned bar would have covered.
  bar.SetLocalRotationZ(90);  // now stands up from (200, 0), to its left
  EXPECT_EQ(screen.TopNameAt({75, 150}), "bar");
  EXPECT_EQ(screen.TopNameAt({150, 25}), "");
  bar.SetLocalRotationZ(0);
  // Half the width about the left pivot gives pixels x 100 to 200, so 190 hits and 210 misses.
  bar.SetLocalScale({0.5f, 1, 1});
  EXPECT_EQ(screen.TopNameAt({190, 25}), "bar");
  EXPECT_EQ(screen.TopNameAt({210, 25}), "");
  // The bar shrinks to a line at pixel x = 100, and the probe lies exactly on that line.
  bar.SetLocalScale({0, 1, 1});
  EXPECT_EQ(screen.TopNameAt({100, 25}), "") << "a squashed element catches nothing";
}

// Asks during its Update whether the pointer is over the UI.
class PointerProbe : public engine::Cloneable<PointerProbe> {
 public:
  std::vector<bool> seen;

 protected:
  // Needs a current event system, so one must exist before the first frame runs.
  void Update() override { seen.push_back(engine::EventSystem::current()->IsPointerOverUI()); }
};

TEST(HitTestTest, GameUpdatesSeeThisFramesPointer) {
  // Built by hand rather than with UiScreen, whose event system would exist before the probe could
  // be created.
  engine::World world;
  auto& probe = world.CreateObject("probe").AddComponent<PointerProbe>();  // updates before any UI exists
  engine::EventSystem events(world);
  auto& canvas = world.CreateObject("Canvas").AddComponent<engine::Canvas>();
  ui_test::PlaceAt(world.CreateObject("button", &canvas.gameObject()), {100, 100, 100, 100})
      .gameObject()
      .AddComponent<Image>();
  EXPECT_EQ(engine::EventSystem::current(), &events);

  const Vec2 pointerPath[] = {{150, 150}, {900, 900}, {120, 180}};
  for (const Vec2 p : pointerPath) {
    world.input().QueuePointerMove(p);
    world.RunFrame(1.0f / 60);
  }
  // One entry per frame, each matching the move queued just before it. An answer lagging one frame
  // behind would give true and false in the last two places.
  EXPECT_EQ(probe.seen, (std::vector<bool>{true, false, true}));
}

}  // namespace
