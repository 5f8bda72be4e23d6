#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/ActionUtil.hpp"
#include "services/PoolCtrl.hpp"
#include "services/PoolEntityCtrl.hpp"

namespace {

using engine::GameObject;

TEST(ActionUtilTest, ThePointerIsOverTheUiOnlyWhereAnElementCatchesIt) {
  engine::HeadlessHost host;
  GameObject& canvas = host.world().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject& panel = host.world().CreateObject("boostersPanel", &canvas);
  auto& rect = panel.AddComponent<engine::RectTransform>();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({300, 300});
  panel.AddComponent<engine::Image>();

  host.PointerMove({150, 150});
  EXPECT_TRUE(ActionUtil::IsPointerOverUIObject());
  host.PointerMove({540, 1500});
  EXPECT_FALSE(ActionUtil::IsPointerOverUIObject());
  panel.SetActive(false);
  host.PointerMove({150, 150});
  EXPECT_FALSE(ActionUtil::IsPointerOverUIObject());
}

TEST(ActionUtilTest, WithoutAnEventSystemThePointerIsNeverOverTheUi) {
  engine::World world;  // no host: nothing routes the pointer to a UI
  ASSERT_EQ(engine::EventSystem::current(), nullptr);
  EXPECT_FALSE(ActionUtil::IsPointerOverUIObject());
}

// A block pool and a parent holding pooled blocks, an unmarked child and a pooled grandchild.
struct BoardWithChildren {
  engine::HeadlessHost host;
  PoolCtrl* pools = nullptr;
  GameObject* board = nullptr;
  std::vector<GameObject*> pooledChildren;
  GameObject* frame = nullptr;
  GameObject* pooledGrandchild = nullptr;

  BoardWithChildren() {
    GameObject& blockTemplate = host.world().CreateTemplate("Block");
    GameObject& holder = host.world().CreateObject("PoolCtrl");
    holder.SetActive(false);
    pools = &holder.AddComponent<PoolCtrl>();
    pools->poolDataArray = {{EntityType::Block, &blockTemplate, 4}};
    holder.SetActive(true);

    board = &host.world().CreateObject("board");
    for (int i = 0; i < 3; ++i) pooledChildren.push_back(TakeBlockUnder(*board));
    frame = &host.world().CreateObject("frame", board);
    pooledGrandchild = TakeBlockUnder(*pooledChildren[0]);
  }

  GameObject* TakeBlockUnder(GameObject& parent) {
    GameObject* block = pools->GetObject(EntityType::Block);
    block->SetParent(&parent, false);
    return block;
  }
};

TEST(ActionUtilTest, SafeReleaseChildInPoolGivesBackExactlyTheMarkedDirectChildren) {
  BoardWithChildren scene;
  engine::LogCapture log;
  ActionUtil::SafeReleaseChildInPool(*scene.board);

  EXPECT_FALSE(log.Contains("Object Is Not In Pool")) << "unmarked children are not offered to the pools";

  EXPECT_EQ(scene.pools->GetAvaiableCount(EntityType::Block), 3);
  for (GameObject* child : scene.pooledChildren) {
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(child->parent(), scene.board) << "a give-back leaves the parent as it was";
  }
  EXPECT_TRUE(scene.frame->activeSelf());
  EXPECT_TRUE(scene.pooledGrandchild->activeSelf()) << "grandchildren are not visited";
}

}  // namespace
