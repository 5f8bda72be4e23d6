// What a merge shows while a chain runs: the "+N" points, the pop, the glass ring, the
// sparks and the streak mark, watched frame by frame as they are drawn.

#include <algorithm>
#include <string>
#include <vector>

#include "board/MergeFeedbackBounds.hpp"
#include "board/NumberCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/board/BattleFixture.hpp"
#include "tests/board/DrawnRect.hpp"

namespace {

class MergeFeedbackTest : public BattleFixture {
 protected:
  // A 4 shot next to a 4 whose column holds an 8 and a 16 below it: three merges in
  // the top row, each after the first column closed up: +8 and +16 in the second cell,
  // then +32 in the first.
  // `eachFrame` runs on every frame of the turn.
  template <class Check>
  void PlayChainInTheTopRow(Check&& eachFrame) {
    LoadBattle();
    StartGame();
    Place(0, 0, 4);
    Place(1, 0, 8);
    Place(2, 0, 16);
    SetBullet(4);
    PressAt(ColumnX(1), 0);
    ReleaseAt(ColumnX(1), 0);
    while (battle().curGameState == GameSate::ProcessingInput && world().time().unscaledTime < 30) {
      host->Frame();
      eachFrame();
    }
    ASSERT_EQ(Cell(0, 0), 32) << "the chain ran";
  }

  // The "+N" points on show: the board's children with digits that are not blocks.
  std::vector<WorldRect> PointRects() {
    std::vector<WorldRect> rects;
    const engine::GameObject& board = *battle().boardTrans;
    for (std::size_t i = 0; i < board.childCount(); ++i) {
      const engine::GameObject& child = *board.GetChild(i);
      const auto* number = child.GetComponent<NumberCtrl>();
      if (!child.activeInHierarchy() || number == nullptr || child.GetComponent<BlockCtrl>() != nullptr)
        continue;
      WorldRect rect{1e9f, 1e9f, -1e9f, -1e9f};
      for (const engine::GameObject* digit : number->digits) {
        const WorldRect d = DrawnRect(*digit->GetComponent<engine::SpriteRenderer>());
        rect = {std::min(rect.left, d.left), std::min(rect.bottom, d.bottom), std::max(rect.right, d.right),
                std::max(rect.top, d.top)};
      }
      if (!number->digits.empty()) rects.push_back(rect);
    }
    return rects;
  }
};

TEST_F(MergeFeedbackTest, PointsOnShowTogetherNeverOverprintEachOther) {
  std::size_t mostAtOnce = 0;
  std::string firstOverlap;
  PlayChainInTheTopRow([&] {
    const std::vector<WorldRect> rects = PointRects();
    mostAtOnce = std::max(mostAtOnce, rects.size());
    for (std::size_t a = 0; a < rects.size() && firstOverlap.empty(); ++a) {
      for (std::size_t b = a + 1; b < rects.size() && firstOverlap.empty(); ++b) {
        if (!rects[a].Overlaps(rects[b])) continue;
        firstOverlap = "at " + std::to_string(world().time().unscaledTime) + " s: y " +
                       std::to_string(rects[a].bottom) + ".." + std::to_string(rects[a].top) + " and " +
                       std::to_string(rects[b].bottom) + ".." + std::to_string(rects[b].top);
      }
    }
  });
  EXPECT_GE(mostAtOnce, 2u) << "the chain's points were on show together";
  EXPECT_EQ(firstOverlap, "") << "two points overprint each other";
}

TEST_F(MergeFeedbackTest, PopRingSparksAndStreakMarkStayUnderTheDisplay) {
  // The highest each reached (for the pop: above the block's own top at rest, which at
  // the board's highest may already touch the display).
  float popAboveRest = 0, ring = -100, sparks = -100, mark = -100;
  PlayChainInTheTopRow([&] {
    for (int col = 0; col < BattleCtrl::ColNum; ++col) {
      const BlockCtrl* block = battle().board[0][col];
      if (block == nullptr) continue;
      const engine::GameObject& object = block->gameObject();
      const float restTop = object.position().y + block->spriteRendererAbove->size().y * 0.5f;
      const float top = DrawnRect(*block->spriteRendererAbove).top;
      if (top > merge_bounds::kHudLineY) popAboveRest = std::max(popAboveRest, top - restTop);
      for (std::size_t i = 0; i < object.childCount(); ++i) {
        const engine::GameObject& child = *object.GetChild(i);
        if (child.name() == "glassEffect")
          ring = std::max(ring, DrawnRect(*child.GetComponent<engine::SpriteRenderer>()).top);
        const auto* burst = child.GetComponent<engine::ParticleEffect>();
        if (burst == nullptr) continue;
        for (const engine::Particle& p : burst->particles()) {
          if (p.alive) sparks = std::max(sparks, p.position.y + burst->SizeOf(p) * 0.5f);
        }
      }
    }
    const engine::GameObject& marks = *battle().comboTransform;
    for (std::size_t i = 0; i < marks.childCount(); ++i)
      mark = std::max(mark, DrawnRect(*marks.GetChild(i)->GetComponent<engine::SpriteRenderer>()).top);
  });
  const float line = merge_bounds::kHudLineY + 1e-3f;
  EXPECT_LE(popAboveRest, 1e-3f) << "the pop grew into the display";
  // Each was seen (far above the board's bottom) and stayed under the line.
  EXPECT_GT(ring, 5.0f);
  EXPECT_LE(ring, line);
  EXPECT_GT(sparks, 5.0f);
  EXPECT_LE(sparks, line);
  EXPECT_GT(mark, 5.0f) << "the second and third merges show the streak mark";
  EXPECT_LE(mark, line);
}

TEST_F(MergeFeedbackTest, TheStreakMarkFlaresWhereTheMergeIsAndGoesWithThePop) {
  double firstSeen = -1, firstGone = -1;
  float markOnBoardY = 0;
  PlayChainInTheTopRow([&] {
    const bool shown = battle().comboTransform->childCount() > 0;
    const double now = world().time().unscaledTime;
    if (shown && firstSeen < 0) {
      firstSeen = now;
      markOnBoardY = battle().comboTransform->GetChild(0)->position().y - battle().boardTrans->position().y;
    }
    if (!shown && firstSeen >= 0 && firstGone < 0) firstGone = now;
  });
  ASSERT_GE(firstSeen, 0);
  ASSERT_GE(firstGone, 0);
  // Over the second merge's survivor in the top row, not at a fixed place on the board.
  EXPECT_NEAR(markOnBoardY, BattleCtrl::GetBlockY(0), 1e-3f);
  EXPECT_LE(firstGone - firstSeen, 2 * BattleCtrl::BlockScaleDuration + 0.05);
}

}  // namespace
