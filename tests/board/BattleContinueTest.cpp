// Game over as a whole: the continue offer, what a continue clears, the limit on paid
// continues across games, and the final panel.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/Setting.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

using engine::Prefs;

class BattleContinueTest : public BattleFixture {
 protected:
  // Fills rows 0 to `deepest` of a column with blocks no neighbour merges with.
  void Column(int col, int deepest) {
    // Values alternate like a chessboard: column 0 reads 2, 4, 2, 4 and column 1 reads 4, 2, 4, 2,
    // so blocks next to each other in a row or a column always differ.
    for (int row = 0; row <= deepest; ++row) Place(row, col, (row + col) % 2 == 0 ? 2 : 4);
  }

  // Ends the running game by moving the board instead of playing on, and returns once the offer or
  // the final panel has had time to open. It can be called again after a continue.
  void LoseTheGame() {
    WaitForTurnEnd();  // after a continue the release of the start tap may shoot
    // The end of the game is judged by the deepest block, so an empty board first gets one.
    if (battle().GetHighestExistRow() < 0) Place(0, 2, 8);
    // Where a sinking board ends the game: its deepest block just past the launcher's
    // line. A continue that clears rows leaves the board there, and a record keeps it.
    const float end = BattleCtrl::BulletY + BattleCtrl::OffsetYToCheckGameOver + BattleCtrl::BlockWidth -
                      BattleCtrl::GetBlockY(battle().GetHighestExistRow());
    // The board is only ever moved down: if it already lies below the end position it stays where
    // it is. The extra 0.01 puts the block past the line and not exactly on it.
    battle().boardTrans->SetPosition({0, std::min(battle().boardTrans->position().y, end - 0.01f), 0});
    host->Frame();
    ASSERT_EQ(battle().curGameState, GameSate::GameOver);
    host->RunFor(0.6);  // the camera shake
  }

  bool Shown(const char* name) {
    const engine::GameObject* object = world().FindObject(name);
    // A name that is not found counts as not shown, and so does an active object under a hidden
    // parent.
    return object != nullptr && object->activeInHierarchy();
  }

  std::string Text(const char* name) {
    // The named object must exist and carry a Text. Unlike Shown, this does not ask whether it is
    // visible.
    return world().FindObject(name)->GetComponent<engine::Text>()->text();
  }

  std::vector<int> ColumnValues(int col) {
    std::vector<int> values;
    for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) values.push_back(Cell(row, col));
    return values;
  }
};

TEST_F(BattleContinueTest, AContinueClearsTheFourLowestRowsOrLiftsANearlyEmptyBoard) {
  // Four rows are cleared counting up from the deepest block of the whole board, not of each
  // column. With the deepest in row 7, rows 4 to 7 go: column 2 keeps rows 0 to 3, column 0 (down
  // to row 5) also keeps 0 to 3, and column 4 (down to row 2) loses nothing. With the deepest in
  // row 3 or on an empty board nothing is cleared and the board is lifted instead.
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> columns;  // column, deepest row
    std::vector<int> keptRows;                 // rows still holding blocks, per column above
    bool lifted;
  } cases[] = {
      {"deepest in row 3", {{0, 3}}, {3}, true},
      {"deepest in row 4", {{0, 4}}, {0}, false},
      {"deepest in row 7 of column 2", {{2, 7}, {0, 5}, {4, 2}}, {3, 3, 2}, false},
      {"an empty board", {}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBattle();
    StartGame();
    for (const auto& [col, deepest] : c.columns) Column(col, deepest);
    // A height that differs from the lifted one, so the check below can tell a lifted board from
    // one left in place.
    battle().boardTrans->SetPosition({0, -3.5f, 0});
    battle().Continue();
    for (std::size_t i = 0; i < c.columns.size(); ++i) {
      const int col = c.columns[i].first;
      for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) {
        EXPECT_EQ(Cell(row, col) != 0, row <= c.keptRows[i]) << "column " << col << " row " << row;
      }
    }
    EXPECT_FLOAT_EQ(battle().boardTrans->position().y, c.lifted ? BattleCtrl::BoardMoveUpMaxY : -3.5f);
    EXPECT_TRUE(battle().didUseContinue);
    EXPECT_EQ(battle().curGameState, GameSate::WaittingStart);
    EXPECT_TRUE(Shown("waittingStartTxt"));
    CloseBattle();
  }
}

TEST_F(BattleContinueTest, CoinsInTheClearedRowsGoWithTheBlocksAndLetNewCoinsCome) {
  const struct {
    int coinRow;
    bool kept;
  } cases[] = {{4, false}, {6, true}};
  // The blocks reach row 5, so rows 2 to 5 are cleared. A coin in row 4 goes with them. A coin in
  // row 6 stays, which shows that the rows are counted from the deepest block and not from a coin
  // below it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coinRow);
    LoadBattle();
    StartGame();
    Column(1, 5);
    PlaceCoin(c.coinRow, 3);
    battle().Continue();
    EXPECT_EQ(Cell(c.coinRow, 3), c.kept ? -1 : 0);
    // The mark must follow the coin: if it stayed set after the coin was cleared, no new coin
    // would be drawn.
    EXPECT_EQ(battle().hasCoinOnBoard, c.kept);
    CloseBattle();
  }
}

TEST_F(BattleContinueTest, AGameSavedAfterAContinueComesBackWithoutTheClearedRows) {
  LoadBattle();
  StartGame();
  Column(0, 6);
  ShootAt(4);  // a record of the board with all seven rows
  LoseTheGame();
  // The shot recorded seven rows, and the continue clears rows 3 to 6. The relaunched game must
  // show the later state, 2, 4, 2 in column 0, and not the earlier record.
  battle().Continue();
  host->GoToBackground();
  KillAndRelaunch();
  EXPECT_EQ(ColumnValues(0), (std::vector<int>{2, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(battle().didUseContinue);
  EXPECT_EQ(battle().curGameState, GameSate::WaittingStart);
}

TEST_F(BattleContinueTest, ACoinReviveCostsAHundredAndTheBoardWaitsForATap) {
  // Exactly the price and one coin less, the two sides of the limit.
  for (const int coins : {100, 99}) {
    SCOPED_TRACE(coins);
    LoadBattle([coins] { Prefs::SetInt("Setting_KeyCoin", coins); });
    StartGame();
    LoseTheGame();
    ASSERT_TRUE(Shown("menuContinue"));
    EXPECT_EQ(Text("coinVal"), std::to_string(coins));
    ASSERT_TRUE(Click("CoinReviveClick"));
    if (coins < MenuContinueCtrl::RevivePrice) {
      EXPECT_EQ(Setting::GetCoin(), coins);
      EXPECT_TRUE(Shown("menuContinue")) << "too few coins: the offer stays";
      EXPECT_EQ(battle().curGameState, GameSate::GameOver);
    } else {
      EXPECT_EQ(Setting::GetCoin(), 0);
      EXPECT_FALSE(Shown("menuContinue"));
      // A paid continue is counted in the stored preferences, which is what limits them across
      // games.
      EXPECT_EQ(Prefs::GetInt("gameOverCount"), 1);
      const float y = battle().boardTrans->position().y;
      host->RunFor(1);
      EXPECT_EQ(battle().boardTrans->position().y, y) << "no sinking before the start tap";
      // The press alone starts play, before any release.
      PressAt(0, 0);
      EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
    }
    CloseBattle();
  }
}

TEST_F(BattleContinueTest, EveryShowingStartsFromTheSameOfferAndAFreeContinueCostsNothing) {
  // Forty coins cannot pay for a continue, so the one that follows must be free, and the balance
  // must still be 40 afterwards.
  LoadBattle([] { Prefs::SetInt("Setting_KeyCoin", 40); });
  StartGame();
  battle().scoreVal = 96;
  LoseTheGame();
  MenuContinueCtrl& dialog = *MenuContinueCtrl::instance;
  EXPECT_EQ(dialog.scoreTxt->text(), "96");
  ASSERT_TRUE(Click("OnTouchBtn_WatchAds"));
  EXPECT_TRUE(Shown("menuContinue")) << "no advertisement, no reward: the offer stays";
  // Whatever the last showing ended with, the next one starts afresh.
  dialog.waitingPanel->SetActive(true);
  // Each part is set to the opposite of what a fresh offer shows, so the checks after the second
  // loss pass only if the showing resets them all.
  dialog.noAdsToShow->SetActive(true);
  dialog.freeAdsBtn->SetActive(true);
  dialog.filledTimerImage->SetFillAmount(0.25f);
  // The reward handler is called directly, as it would be after an advertisement was watched to
  // its end.
  dialog.OnEvent_VideoRewarded(nullptr, nullptr);
  EXPECT_FALSE(Shown("menuContinue"));
  EXPECT_EQ(battle().curGameState, GameSate::WaittingStart);
  EXPECT_EQ(Setting::GetCoin(), 40);
  EXPECT_EQ(Prefs::GetInt("gameOverCount", 0), 0) << "only paid continues count";
  PressAt(0, 0);
  LoseTheGame();
  ASSERT_TRUE(Shown("menuContinue"));
  EXPECT_FALSE(dialog.waitingPanel->activeSelf());
  EXPECT_FALSE(dialog.noAdsToShow->activeSelf());
  EXPECT_FALSE(dialog.freeAdsBtn->activeSelf());
  EXPECT_TRUE(dialog.withAdsBtn->activeSelf());
  EXPECT_FLOAT_EQ(dialog.filledTimerImage->fillAmount(), 1);
}

// The offer never runs out, and nothing on it looks like a timer: where a still bar
// once stood, a heart in the theme's colour beats, full and opaque all the while.
TEST_F(BattleContinueTest, TheOfferHasNoTimeLimitAndItsHeartBeatsInPlaceOfATimer) {
  LoadBattle();
  StartGame();
  LoseTheGame();
  const engine::Image& heart = *MenuContinueCtrl::instance->filledTimerImage;
  // Both start outside the range of the beat, so the first frame replaces them with a real scale.
  float smallest = 2, largest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    host->Frame();
    smallest = std::min(smallest, heart.gameObject().localScale().x);
    largest = std::max(largest, heart.gameObject().localScale().x);
  }
  EXPECT_LT(smallest, 1.03f);
  EXPECT_GT(largest, 1.08f) << "it beats";
  // A whole minute more without a choice: the offer must still be open and the game still over.
  host->RunFor(60);
  EXPECT_TRUE(Shown("menuContinue"));
  EXPECT_EQ(battle().curGameState, GameSate::GameOver);
  EXPECT_FLOAT_EQ(heart.fillAmount(), 1);
  EXPECT_EQ(heart.color(), ThemeCtrl::Instance()->CurTheme().continueColor);
}

// The count runs on over a restart. The first game pays once (1) and is given up, the second pays
// once more (2), and its next loss skips the offer, opens the final panel and sets the count back
// to 0. With 1000 coins the price never decides the outcome.
TEST_F(BattleContinueTest, TwoPaidContinuesAreAllAcrossGamesUntilTheFinalPanelOpens) {
  LoadBattle([] { Prefs::SetInt("Setting_KeyCoin", 1000); });
  StartGame();
  LoseTheGame();
  ASSERT_TRUE(Click("CoinReviveClick"));
  // Giving up after one paid continue: the next game allows just one more.
  TapAt(0, 0);
  LoseTheGame();
  ASSERT_TRUE(Click("CloseReviveNow"));
  EXPECT_TRUE(Shown("gameOverPanel"));
  EXPECT_EQ(Prefs::GetInt("gameOverCount"), 1);
  ASSERT_TRUE(Click("OnClickRestart"));
  // The restart goes through a loader, so the new battle exists only after some time. The tap that
  // follows acts on that new battle.
  host->RunFor(1.5);  // the restart loader
  ASSERT_NE(BattleCtrl::Instance(), nullptr);
  TapAt(0, 0);
  LoseTheGame();
  ASSERT_TRUE(Shown("menuContinue"));
  ASSERT_TRUE(Click("CoinReviveClick"));
  EXPECT_EQ(Prefs::GetInt("gameOverCount"), 2);
  TapAt(0, 0);
  LoseTheGame();
  EXPECT_FALSE(Shown("menuContinue"));
  EXPECT_TRUE(Shown("gameOverPanel"));
  EXPECT_EQ(Prefs::GetInt("gameOverCount"), 0);
}

TEST_F(BattleContinueTest, GivingUpEndsOnTheFinalPanelWithTheScoreAndTheRecord) {
  LoadBattle([] { Prefs::SetInt("Setting_KeyRecord", 5120); });
  StartGame();
  // The score is set directly and lies below the stored record, so the panel must show two
  // different numbers, 312 and the unchanged 5120.
  battle().scoreVal = 312;
  LoseTheGame();
  ASSERT_TRUE(Click("CloseReviveNow"));
  EXPECT_FALSE(Shown("menuContinue"));
  EXPECT_TRUE(Shown("gameOverPanel"));
  EXPECT_EQ(Text("finalScoreTxt"), "312");
  EXPECT_EQ(Text("finalRecordTxt"), "5120");
  EXPECT_EQ(Setting::GetSavedGameData(), std::optional<std::string>(""));
  ASSERT_TRUE(Click("OnClickHome"));
  host->Frames(2);
  EXPECT_EQ(world().scenes().activeSceneName(), "Battle") << "home is the screen at index 1";
  // A score of 0 shows that this is a new game and not the finished one, although the scene has
  // the same name.
  EXPECT_EQ(BattleCtrl::Instance()->scoreVal, 0);
}

}  // namespace
