// The "×N" of a chain: shown from the second merge on, reading the merge's number in the
// chain, larger the longer the chain, never over the merged block's number or its points,
// and gone soon after the chain ends with its glyphs back in the pools.

#include <algorithm>
#include <string>
#include <vector>

#include "board/ChainCounter.hpp"
#include "board/NumberCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/board/BattleFixture.hpp"
#include "tests/board/DrawnRect.hpp"

namespace {

WorldRect RectOfDigits(const NumberCtrl& number) {
  WorldRect rect{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::GameObject* digit : number.digits) {
    const WorldRect d = DrawnRect(*digit->GetComponent<engine::SpriteRenderer>());
    rect = {std::min(rect.left, d.left), std::min(rect.bottom, d.bottom), std::max(rect.right, d.right),
            std::max(rect.top, d.top)};
  }
  return rect;
}

class ChainCounterTest : public BattleFixture {
 protected:
  ChainCounter& counter() { return *battle().chainCounter; }
  // The glyphs on show, read back from their sprites: 'x' for the sign ×.
  std::string ShownGlyphs() {
    std::string shown;
    for (const engine::GameObject* glyph : counter().glyphs->digits) {
      const engine::Sprite* sprite = glyph->GetComponent<engine::SpriteRenderer>()->sprite;
      for (int i = 0; i < Assets().digits.Count(); ++i) {
        if (Assets().digits.Get(i) == sprite)
          shown += NumberSpriteSource::kGlyphs[static_cast<std::size_t>(i)];
      }
    }
    return shown;
  }
};

TEST_F(ChainCounterTest, ItGrowsWithTheChainUpToItsLargestSize) {
  EXPECT_FLOAT_EQ(ChainCounter::ScaleFor(2), ChainCounter::SmallestScale);
  for (int merges = 3; merges <= 6; ++merges)
    EXPECT_GT(ChainCounter::ScaleFor(merges), ChainCounter::ScaleFor(merges - 1)) << merges;
  for (int merges : {7, 20, 1000})
    EXPECT_FLOAT_EQ(ChainCounter::ScaleFor(merges), ChainCounter::LargestScale);
}

// A 4 shot next to a 4 whose column holds an 8, a 16 and a 64 below it: three merges
// in the top row, then the chain ends.
TEST_F(ChainCounterTest, AChainShowsItsSecondAndThirdMergesAndNeverCoversTheNumbersOrPoints) {
  LoadBattle();
  StartGame();
  Place(0, 0, 4);
  Place(1, 0, 8);
  Place(2, 0, 16);
  Place(3, 0, 64);
  SetBullet(4);
  PressAt(ColumnX(1), 0);
  ReleaseAt(ColumnX(1), 0);
  std::vector<std::string> texts;  // each text in the order it showed
  float largestAt2 = 0, largestAt3 = 0;
  std::string firstCover;
  double chainEnd = -1, gone = -1;
  while (world().time().unscaledTime < 10 && gone < 0) {
    host->Frame();
    const double now = world().time().unscaledTime;
    if (battle().curGameState != GameSate::ProcessingInput && chainEnd < 0) chainEnd = now;
    if (!counter().gameObject().activeInHierarchy()) {
      if (chainEnd >= 0) gone = now;
      continue;
    }
    const std::string shown = ShownGlyphs();
    if (texts.empty() || texts.back() != shown) texts.push_back(shown);
    const float scale = counter().gameObject().localScale().x;
    if (counter().shown() == 2) largestAt2 = std::max(largestAt2, scale);
    if (counter().shown() == 3) largestAt3 = std::max(largestAt3, scale);
    // Nothing with digits on the board (blocks and points) lies under the mark.
    const WorldRect mark = DrawnRect(*counter().backing);
    const engine::GameObject& board = *battle().boardTrans;
    for (std::size_t i = 0; i < board.childCount() && firstCover.empty(); ++i) {
      const engine::GameObject& child = *board.GetChild(i);
      const auto* number = child.GetComponent<NumberCtrl>();
      if (!child.activeInHierarchy() || number == nullptr || number->digits.empty()) continue;
      if (RectOfDigits(*number).Overlaps(mark))
        firstCover = "'" + child.name() + "' at " + std::to_string(now) + " s under " + shown;
    }
  }
  ASSERT_EQ(Cell(0, 0), 32) << "the chain ran";
  EXPECT_EQ(texts, (std::vector<std::string>{"x2", "x3"})) << "from the second merge, × and its number";
  EXPECT_GT(largestAt3, largestAt2);
  EXPECT_EQ(firstCover, "");
  ASSERT_GE(gone, 0) << "the mark went";
  EXPECT_LE(gone - chainEnd, ChainCounter::ShowDuration);
  EXPECT_TRUE(counter().glyphs->digits.empty()) << "its glyphs are back in the pools";
}

TEST_F(ChainCounterTest, ALongChainReadsInFullAndOneMergeAloneShowsNothing) {
  LoadBattle();
  StartGame();
  const BlockCtrl* block = Place(4, 2, 8);
  counter().ShowUnder(12, block->gameObject());
  EXPECT_EQ(ShownGlyphs(), "x12");
  counter().Hide();
  Place(0, 1, 8);
  SetBullet(8);
  ShootAt(1);
  ASSERT_EQ(Cell(0, 1), 16);
  EXPECT_FALSE(counter().gameObject().activeInHierarchy()) << "a single merge is no chain";
}

}  // namespace
