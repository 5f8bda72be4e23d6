/*
 * Sets up small boards by hand, brings one block to rest on them and checks what the merges leave
 * behind: cells, score, coins, banner, congratulation and speeds. No bullet is flown; the landed
 * block is put into blocksNeedCheckMerge and MergeBoard resolves the turn from there. Most checks
 * wait until the turn is over, while the chain test steps frame by frame to watch the queue
 * itself.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/MenuCtrl.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

using engine::Prefs;

// Row 0 is the top row, under the ceiling. A value of 0 means an empty cell and -1 a coin.
struct Cell3 {
  int row, col, value;
};

class BattleMergeTest : public BattleFixture {
 protected:
  // Puts `landed` on the board as a shot that just came to rest and resolves it.
  void Land(Cell3 landed) {
    BlockCtrl* block = Place(landed.row, landed.col, landed.value);
    battle().curGameState = GameSate::ProcessingInput;
    // The block must be queued before MergeBoard runs, because with an empty queue MergeBoard ends
    // the turn at once.
    battle().blocksNeedCheckMerge.push_back(block);
    battle().MergeBoard();
    WaitForTurnEnd();
  }
  // Lists cells row by row and left to right, so the expected lists in the cases must be written
  // in that same order.
  std::vector<Cell3> Occupied() {
    std::vector<Cell3> cells;
    for (int r = 0; r < BattleCtrl::MaxRowNum; ++r) {
      for (int c = 0; c < BattleCtrl::ColNum; ++c) {
        if (Cell(r, c) != 0) cells.push_back({r, c, Cell(r, c)});
      }
    }
    return cells;
  }
  // Cell3 has no equality operator, so boards are compared as text, which also makes a mismatch
  // readable.
  static std::string Describe(const std::vector<Cell3>& cells) {
    std::string text;
    for (const Cell3& c : cells)
      text +=
          "(" + std::to_string(c.row) + "," + std::to_string(c.col) + ")=" + std::to_string(c.value) + " ";
    return text;
  }
};

TEST_F(BattleMergeTest, NeighbourRulesPickTheSurvivorAndCloseTheColumns) {
  struct Case {
    const char* name;
    std::vector<Cell3> before;
    Cell3 landed;
    std::vector<Cell3> after;
    int score;
  };
  // Each absorbed block doubles the survivor, and the score grows by the final value. With matches
  // left, right and above, the landed 4 becomes 4 * 2 * 2 * 2 = 32; with one below and one above,
  // three 4s make 16, not 12. In the first case the 8 leaves column 0, so the 4 under it rises
  // from row 2 to row 1.
  const std::vector<Case> cases = {
      {"left: the left block moves onto the landed one, its column closes up",
       {{0, 0, 2}, {1, 0, 8}, {2, 0, 4}, {0, 1, 32}},
       {1, 1, 8},
       {{0, 0, 2}, {0, 1, 32}, {1, 0, 4}, {1, 1, 16}},
       16},
      {"above only: the landed block moves up into the one above", {{0, 2, 8}}, {1, 2, 8}, {{0, 2, 16}}, 16},
      {"left, right and above: all three onto the landed block, which rises a row",
       {{0, 1, 64}, {0, 2, 4}, {0, 3, 128}, {1, 1, 4}, {1, 3, 4}},
       {1, 2, 4},
       {{0, 1, 64}, {0, 2, 32}, {0, 3, 128}},
       32},
      {"below and above without a side match: both into the block above, the rest rises two rows",
       {{0, 0, 4}, {2, 0, 4}, {3, 0, 2}},
       {1, 0, 4},
       {{0, 0, 16}, {1, 0, 2}},
       16},
      {"an equal coin never merges", {}, {0, 1, 8}, {{0, 0, -1}, {0, 1, 8}}, 0},
      {"column 4 merges to the left", {{0, 3, 2}}, {0, 4, 2}, {{0, 4, 4}}, 4},
  };
  for (const Case& c : cases) {
    LoadBattle();
    StartGame();
    for (const Cell3& cell : c.before) Place(cell.row, cell.col, cell.value);
    // The coin gets the landed block's number, so only its being a coin can prevent the merge. It
    // is placed by the word "coin" in the case's name, which has to stay there.
    if (std::string(c.name).find("coin") != std::string::npos) PlaceCoin(0, 0)->curNumber = 8;
    Land(c.landed);
    EXPECT_EQ(Describe(Occupied()), Describe(c.after)) << c.name;
    EXPECT_EQ(battle().scoreVal, c.score) << c.name;
    EXPECT_EQ(battle().scoreTxt->text(), std::to_string(c.score)) << c.name;
    CloseBattle();
  }
}

TEST_F(BattleMergeTest, AChainQueuesTheSurvivorBeforeTheBlocksThatRose) {
  LoadBattle();
  StartGame();
  for (const Cell3& cell : {Cell3{0, 0, 2}, Cell3{1, 0, 8}, Cell3{2, 0, 4}, Cell3{0, 1, 32}}) {
    Place(cell.row, cell.col, cell.value);
  }
  BlockCtrl* landed = Place(1, 1, 8);
  // Taken before the merge, while the 4 is still in row 2; once the 8 above it leaves, it sits in
  // row 1.
  BlockCtrl* risen = battle().board[2][0];
  battle().curGameState = GameSate::ProcessingInput;
  battle().blocksNeedCheckMerge.push_back(landed);
  battle().MergeBoard();
  std::vector<std::vector<BlockCtrl*>> seen;
  // Steps frame by frame instead of calling WaitForTurnEnd, so that each distinct content of the
  // queue is recorded before the turn uses it up.
  while (battle().curGameState == GameSate::ProcessingInput) {
    std::vector<BlockCtrl*> queue(battle().blocksNeedCheckMerge.begin(), battle().blocksNeedCheckMerge.end());
    if (seen.empty() || seen.back() != queue) seen.push_back(queue);
    host->Frame();
  }
  const std::vector<BlockCtrl*> expected{landed, risen};
  // The pair may appear at any point of the turn, so the whole record is searched; a queue with
  // the same blocks in reverse order does not match.
  EXPECT_NE(std::find(seen.begin(), seen.end(), expected), seen.end());
}

TEST_F(BattleMergeTest, ANewHighValueAbove128ShowsTheBannerOncePerGame) {
  LoadBattle();
  StartGame();
  const int coins = Prefs::GetInt("Setting_KeyCoin");
  Place(0, 0, 64);
  Land({0, 1, 64});
  EXPECT_EQ(Prefs::GetInt("MILESTONE"), 0) << "128 never shows it";
  Place(0, 3, 128);
  Land({0, 4, 128});
  EXPECT_EQ(Prefs::GetInt("MILESTONE"), 256);
  EXPECT_TRUE(battle().blockCombo->activeSelf());
  host->RunFor(2.2);
  EXPECT_FALSE(battle().blockCombo->activeSelf()) << "the banner shrinks away after a second";
  // Counted from before the first merge, so making the 128 must have paid nothing.
  EXPECT_EQ(Prefs::GetInt("Setting_KeyCoin"), coins + 20);
  Place(1, 3, 128);
  Land({1, 2, 128});
  EXPECT_FALSE(battle().blockCombo->activeSelf()) << "a second 256 shows nothing";
}

// A restored board may hold the largest block there is; merging past it stays at it
// instead of wrapping to a negative value.
TEST_F(BattleMergeTest, MergesStopAtTheLargestBlock) {
  constexpr int kLargest = SavedGame::MaxBlockValue;
  const struct {
    const char* name;
    int value;
    // Three blocks of half the largest value would make twice the largest, so the limit must also
    // hold when one merge doubles more than once.
    std::vector<Cell3> neighbours;
  } cases[] = {{"two of the largest", kLargest, {{0, 0, kLargest}}},
               {"three just below it", kLargest / 2, {{0, 0, kLargest / 2}, {0, 2, kLargest / 2}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBattle();
    StartGame();
    for (const Cell3& n : c.neighbours) Place(n.row, n.col, n.value);
    Land({0, 1, c.value});
    EXPECT_EQ(Cell(0, 1), kLargest);
    EXPECT_GT(battle().scoreVal, 0);
    CloseBattle();
  }
}

TEST_F(BattleMergeTest, CongratulationsDoubleTheThresholdAndSpeedTheGameUp) {
  struct Step {
    int value;
    float boardSpeed;
    float shootSpeed;
  };
  LoadBattle();
  StartGame();
  // Two blocks of each value merge into the next power of two: 1024 makes 2048, which is also the
  // threshold expected afterwards. The third step repeats the second's speeds, since they stop
  // rising after two congratulations.
  const Step steps[] = {{1024, 0.38f, 55}, {2048, 0.46f, 70}, {4096, 0.46f, 70}};
  for (const Step& s : steps) {
    for (int r = 0; r < BattleCtrl::MaxRowNum; ++r) {
      // Removes the big block left by the previous step, which equals the next step's value and
      // would join its merge.
      for (int c = 0; c < BattleCtrl::ColNum; ++c) battle().RemoveSelected(r, c);
    }
    Place(0, 0, s.value);
    Land({0, 1, s.value});
    EXPECT_EQ(battle().curGameState, GameSate::Pause) << s.value;
    EXPECT_TRUE(MenuCtrl::Instance()->menuCongrats->gameObject().activeSelf());
    EXPECT_EQ(battle().congratsThreshold, s.value * 2);
    EXPECT_FLOAT_EQ(battle().boardMoveDownSpeed, s.boardSpeed);
    EXPECT_FLOAT_EQ(battle().shootSpeed, s.shootSpeed);
    ASSERT_TRUE(Click("OnClickOK"));
    EXPECT_EQ(battle().curGameState, GameSate::WaittingStart);
    // Closing the congratulation leads to WaittingStart, so a tap is needed before the game plays
    // on.
    TapAt(0, 0);
  }
  EXPECT_EQ(battle().congratsNum, 3);
}

TEST_F(BattleMergeTest, TheSinkingSpeedFollowsTheScoreUntilACongratulation) {
  LoadBattle();
  StartGame();
  // The two 8s merge into 16 and score 16, which brings the total to exactly 3750.
  battle().scoreVal = 3750 - 16;
  Place(0, 0, 8);
  Land({0, 1, 8});
  EXPECT_NEAR(battle().boardMoveDownSpeed, 0.315f, 1e-5);
}

TEST_F(BattleMergeTest, AStreakOfThreeMergesPaysTenCoins) {
  struct Case {
    std::vector<Cell3> column;
    Cell3 landed;
    // Used only in the failure message; the coins are what is checked.
    int merges;
    int coins;
  };
  const Case cases[] = {
      {{{0, 0, 16}, {1, 0, 8}, {2, 0, 4}}, {3, 0, 4}, 3, 10},
      {{{0, 0, 2}, {1, 0, 8}, {2, 0, 4}}, {3, 0, 4}, 2, 0},
  };
  for (const Case& c : cases) {
    LoadBattle();
    StartGame();
    const int coins = Prefs::GetInt("Setting_KeyCoin");
    for (const Cell3& cell : c.column) Place(cell.row, cell.col, cell.value);
    Land(c.landed);
    host->RunFor(0.6);
    EXPECT_EQ(Prefs::GetInt("Setting_KeyCoin") - coins, c.coins) << c.merges << " merges";
    // The count starts over with each turn, so merges of separate turns do not add up to a streak.
    EXPECT_EQ(battle().mergecount, 0);
    CloseBattle();
  }
}

TEST(BlockColorTest, EveryValueFindsItsColourEntry) {
  struct Case {
    int value, entries, index;
  };
  // The value 2 to the power n takes entry n - 1, held at the last entry: 128 is 2 to the 7th and
  // gives 6, while 4096 gives 11 with twelve entries but 10 with eleven.
  for (const Case c : {Case{2, 11, 0}, Case{4, 11, 1}, Case{128, 11, 6}, Case{2048, 11, 10},
                       Case{4096, 11, 10}, Case{8192, 11, 10}, Case{4096, 12, 11}, Case{1 << 30, 11, 10}}) {
    EXPECT_EQ(BlockCtrl::ColorIndexOf(c.value, c.entries), c.index) << c.value;
  }
}

}  // namespace
