// A game in progress survives the app being sent away and killed; a finished game or a
// broken record never comes back.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "board/SavedGameRecord.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/PreferenceFormat.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/BoosterController.hpp"
#include "menus/MenuCtrl.hpp"
#include "services/Setting.hpp"
#include "tests/board/BattleFixture.hpp"
#include "tests/support/DeepJson.hpp"

namespace {

// One moment of a battle, read from the live screen and not from its record. The defaulted
// comparison goes member by member and is exact for the two floats, so a restore that loses even
// the last bit of the height or the speed makes two snapshots differ.
struct Snapshot {
  int score = 0;
  float boardY = 0;
  float speed = 0;
  int congratsNum = 0;
  int bullet = 0;
  std::array<std::array<int, BattleCtrl::ColNum>, BattleCtrl::MaxRowNum> cells{};
  bool operator==(const Snapshot&) const = default;
};

class BattleSavedGameTest : public BattleFixture {
 protected:
  Snapshot Take() {
    Snapshot s;
    s.score = battle().scoreVal;
    s.boardY = battle().boardTrans->position().y;
    s.speed = battle().boardMoveDownSpeed;
    s.congratsNum = battle().congratsNum;
    // 0 stands for an empty launcher, so a bullet lost on the way shows up as a difference and not
    // as a null dereference.
    s.bullet = battle().curBullet == nullptr ? 0 : battle().curBullet->curNumber;
    for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) {
      // Cell gives a block's value, 0 for an empty cell and -1 for a coin, so a coin that comes
      // back as a block, or not at all, makes the grids differ.
      for (int col = 0; col < BattleCtrl::ColNum; ++col) s.cells[row][col] = Cell(row, col);
    }
    return s;
  }

  // A missing entry reads as a text of its own, so a check for particular stored text can't be met
  // by an entry that isn't there.
  static std::string Stored() { return Setting::GetSavedGameData().value_or("(absent)"); }

  // Looks at the pointers and not at the numbers, so a coin left behind counts as much as a block.
  bool BoardIsEmpty() {
    for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) {
      for (int col = 0; col < BattleCtrl::ColNum; ++col) {
        if (battle().board[row][col] != nullptr) return false;
      }
    }
    return true;
  }

  bool BoostersPanelShown() { return BoosterController::instance->boostersPanel->activeSelf(); }

  // A game one merge in: 8 on 8 in column 1, then a shot of 4 into column 3.
  void PlayATurnWithAMerge() {
    StartGame();
    Place(0, 1, 8);
    Place(0, 3, 32);
    // The coin hangs in row 1, right under the 32. The merge in column 1 doesn't touch it, so it
    // is still there for the tests that compare the whole board.
    PlaceCoin(1, 3);
    SetBullet(8);
    ShootAt(1);
    // The shot lands in row 1 under the 8 and merges upwards: 8 + 8 leaves 16 in row 0. A failed
    // ASSERT returns from this helper alone; the test that called it runs on.
    ASSERT_EQ(Cell(0, 1), 16);
  }
};

TEST_F(BattleSavedGameTest, ABackgroundKillAndRelaunchBringsTheGameBack) {
  LoadBattle();
  PlayATurnWithAMerge();
  // What the record carries, and what it leaves out so that it starts afresh.
  battle().congratsNum = 1;
  // Speed and count are moved off their new-game values together, so a relaunch that merely began
  // a new game could not match the snapshot.
  battle().boardMoveDownSpeed = BattleCtrl::BoardMoveDownCongrats1Speed;
  battle().shootSpeed = 55;
  battle().congratsThreshold = 1024;
  SetBullet(4);
  ShootAt(4);  // the record is refreshed when this turn ends
  // Moved away from the 1024 expected after the relaunch, so that the check there shows the
  // threshold started afresh and was not carried over.
  battle().congratsThreshold = 2048;
  // The board sinks on for half a second after the turn has refreshed the record. The snapshots
  // can then match only if going to the background stores the height of that moment, not the one
  // from the end of the turn.
  host->RunFor(0.5);
  const Snapshot before = Take();
  ASSERT_EQ(before.cells[1][3], -1);

  host->GoToBackground();
  EXPECT_NE(Stored(), "");
  KillAndRelaunch();

  EXPECT_EQ(Take(), before);
  EXPECT_EQ(battle().curGameState, GameSate::WaittingStart);
  EXPECT_EQ(battle().shootSpeed, 40);
  EXPECT_EQ(battle().congratsThreshold, 1024) << "the next congratulation comes at 2048 again";
  EXPECT_TRUE(battle().hasCoinOnBoard) << "the coin is back and blocks new ones";
  EXPECT_FALSE(BoostersPanelShown()) << "the saved bullet is in the launcher";
  // A restored coin must hang from the board's own transform; with another parent it would stay
  // put while the rest of the board sinks.
  EXPECT_EQ(battle().board[1][3]->gameObject().parent(), battle().boardTrans);
  TapAt(0, 0);
  EXPECT_EQ(battle().curGameState, GameSate::WaittingInput) << "the start tap resumes the game";
}

// Covers the gap between a landing and its merges. The record then holds the unmerged blocks and
// names the shot that landed, and the new screen has to run the chain from that shot without any
// input.
TEST_F(BattleSavedGameTest, ARecordTakenAtALandingReplaysTheChainAndWaitsForTheStartTap) {
  LoadBattle();
  StartGame();
  Place(0, 2, 4);
  Place(1, 2, 2);
  SetBullet(2);
  // Press and release are sent by hand because the test must stop inside the turn, before the
  // chain has run.
  PressAt(ColumnX(2), 0);
  ReleaseAt(ColumnX(2), 0);
  // The frame the shot lands in: its merges have not run yet.
  while (!(battle().curGameData && battle().curGameData->shootedBullet)) host->Frame();
  // The shot is in row 2 with its own value, under the 2 in row 1 and the 4 in row 0, so neither
  // merge has been made when the game is stored.
  ASSERT_EQ(Cell(2, 2), 2);
  host->GoToBackground();
  KillAndRelaunch();

  EXPECT_EQ(battle().curGameState, GameSate::ProcessingInput) << "the chain plays again at once";
  WaitForTurnEnd();
  EXPECT_EQ(Cell(0, 2), 8) << "2 + 2 made 4, which met the 4 above";
  EXPECT_EQ(Cell(1, 2), 0);
  EXPECT_EQ(Cell(2, 2), 0);
  // The score starts at 0 and gains the value each merge makes: 4 for the first and 8 for the
  // second, 12 in all. Replaying the chain twice, or counting part of it before the kill, would
  // give another sum.
  EXPECT_EQ(battle().scoreVal, 4 + 8);
  EXPECT_EQ(battle().curGameState, GameSate::WaittingStart) << "the start prompt is still shown";
  ASSERT_TRUE(battle().curGameData);
  EXPECT_FALSE(battle().curGameData->shootedBullet) << "the finished turn refreshed the record";
}

TEST_F(BattleSavedGameTest, ComingBackWithoutAKillEmptiesTheStoreAndChangesNothing) {
  LoadBattle();
  PlayATurnWithAMerge();
  const Snapshot before = Take();
  host->GoToBackground();
  EXPECT_NE(Stored(), "");
  host->ComeToForeground();
  EXPECT_EQ(Stored(), "");
  EXPECT_EQ(Take(), before);
  // The game goes on in memory, waiting under the pause dialog for the player to look.
  EXPECT_EQ(battle().curGameState, GameSate::Pause);
  // The pause remembers the state it interrupted, which is what lets the game go on from waiting
  // for a shot.
  EXPECT_EQ(battle().prevGameState, GameSate::WaittingInput);
}

TEST_F(BattleSavedGameTest, NothingIsStoredBeforeTheFirstTurnOfTheScreen) {
  // The seeded text is no record, so the screen refuses it on loading and has no record of its own
  // until a turn ends. Going to the background therefore has nothing to write over it.
  LoadBattle([] { Setting::SetSavedGameData("left by an older screen"); });
  host->GoToBackground();
  EXPECT_EQ(Stored(), "left by an older screen") << "a save with no record leaves the text as it was";
}

TEST_F(BattleSavedGameTest, AFinishedGameIsNeverStored) {
  LoadBattle();
  PlayATurnWithAMerge();
  // Far below the height at which the top row meets the launcher, so the next frame finds the game
  // over without the test having to wait for the board to sink.
  battle().boardTrans->SetPosition({0, -20, 0});
  host->Frame();
  ASSERT_EQ(battle().curGameState, GameSate::GameOver);
  host->RunFor(0.6);
  // The dialog that offers to continue is open at this point, and the record is already given up:
  // a kill during the offer brings back no game.
  ASSERT_TRUE(MenuCtrl::Instance()->menuContinue->gameObject().activeSelf());
  host->GoToBackground();
  EXPECT_EQ(Stored(), "");
  EXPECT_FALSE(battle().curGameData);
  KillAndRelaunch();
  EXPECT_TRUE(BoardIsEmpty());
  EXPECT_EQ(battle().scoreVal, 0);
  EXPECT_TRUE(BoostersPanelShown()) << "a new game";
}

TEST_F(BattleSavedGameTest, GivingUpForgetsTheRecord) {
  LoadBattle();
  PlayATurnWithAMerge();
  // The stored text has to go at once here, since no trip to the background follows that would
  // rewrite it.
  battle().ShowGameOverDialog(false);
  EXPECT_FALSE(battle().curGameData);
  EXPECT_EQ(Stored(), "");
}

TEST_F(BattleSavedGameTest, TheStoredTextIsTheCompactRecordInItsOrder) {
  LoadBattle();
  StartGame();
  // Set before the shot, so that the refresh at the end of the turn picks it up. The 16 meets no
  // equal block and adds nothing, which leaves 96 in the text.
  battle().scoreVal = 96;
  PlaceCoin(0, 4);
  SetBullet(16);
  ShootAt(0);
  // 1.25 is exact in binary and prints short. The speed beside it is 0.3 held as a float, and
  // widening that to double gives the long 0.30000001192092896 expected below.
  battle().boardTrans->SetPosition({0, 1.25f, 0});
  host->GoToBackground();
  // The bullet's value is read from the screen because the launcher refilled itself with a random
  // one at the shot. A coin is written with the number 0, although Cell reports it as -1.
  EXPECT_EQ(Stored(),
            "{\"score\":96,\"boardPos\":1.25,\"boardMoveDownSpeed\":0.30000001192092896,\"congratsNum\":0,"
            "\"didUseContinue\":false,\"curBulletVal\":" +
                std::to_string(battle().curBullet->curNumber) +
                ",\"blocks\":[{\"row\":0,\"col\":0,\"isCoin\":false,\"curNumber\":16},"
                "{\"row\":0,\"col\":4,\"isCoin\":true,\"curNumber\":0}],\"shootedBullet\":null}");
}

TEST_F(BattleSavedGameTest, ARecordWithoutABulletLeavesThePlayButtonToMakeOne) {
  SavedGame game;
  game.score = 8;
  // Height and speed have to lie in the ranges the reader accepts, or the record would be refused
  // before the missing bullet mattered.
  game.boardPos = 1.48f;
  game.boardMoveDownSpeed = 0.3f;
  game.blocks.push_back({0, 0, false, 8});
  LoadBattle([&] { Setting::SetSavedGameData(SavedGameToText(game)); });
  EXPECT_EQ(Cell(0, 0), 8);
  EXPECT_EQ(battle().curBullet, nullptr);
  EXPECT_TRUE(BoostersPanelShown());
  ASSERT_TRUE(Click("PlayGameNow"));
  EXPECT_NE(battle().curBullet, nullptr);
}

// Records no game could write: each starts a new game with one log line, and nothing
// of the record reaches the board.
TEST_F(BattleSavedGameTest, ABrokenOrTamperedRecordStartsANewGame) {
  // The cases are raw text because a SavedGame could not hold most of them, such as a row of 0.5
  // or a score in quotes. The value 2147483648 is a power of two like a real block, but it is one
  // more than an int can hold.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"not JSON", "{\"score\":16,\"boardPos\""},
      {"truncated", "{\"score\":16,\"blocks\":[{\"row\":0,\"col\":1,\"isCoin\":false,\"curNumber\":16}"},
      {"not an object", "[1,2,3]"},
      {"null", "null"},
      {"row 20", R"({"score":4,"blocks":[{"row":20,"col":0,"isCoin":false,"curNumber":4}]})"},
      {"row -1", R"({"blocks":[{"row":-1,"col":0,"isCoin":false,"curNumber":4}]})"},
      {"column 5", R"({"blocks":[{"row":0,"col":5,"isCoin":false,"curNumber":4}]})"},
      {"half a row", R"({"blocks":[{"row":0.5,"col":0,"isCoin":false,"curNumber":4}]})"},
      {"two in one cell", R"({"blocks":[{"row":0,"col":0,"isCoin":false,"curNumber":4},)"
                          R"({"row":0,"col":0,"isCoin":true,"curNumber":0}]})"},
      {"value 3", R"({"blocks":[{"row":0,"col":0,"isCoin":false,"curNumber":3}]})"},
      {"value 1", R"({"blocks":[{"row":0,"col":0,"isCoin":false,"curNumber":1}]})"},
      {"value 2^31", R"({"blocks":[{"row":0,"col":0,"isCoin":false,"curNumber":2147483648}]})"},
      {"block without a value", R"({"blocks":[{"row":0,"col":0,"isCoin":false}]})"},
      {"bullet 6", R"({"curBulletVal":6})"},
      {"negative score", R"({"score":-16})"},
      {"score as text", R"({"score":"16"})"},
      {"huge position", R"({"boardPos":1e300})"},
      {"blocks not a list", R"({"blocks":{"row":0}})"},
      {"pending shot on a coin", R"({"blocks":[{"row":0,"col":0,"isCoin":true,"curNumber":0}],)"
                                 R"("shootedBullet":{"row":0,"col":0}})"},
      {"pending shot on nothing", R"({"blocks":[],"shootedBullet":{"row":3,"col":2}})"},
      {"pending shot off the board", R"({"shootedBullet":{"row":0,"col":9}})"},
      {"continue flag as a number", R"({"didUseContinue":1})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture has to exist before the screen loads, since the refusal is logged during
    // loading.
    engine::LogCapture log;
    LoadBattle([&] { Setting::SetSavedGameData(c.text); });
    EXPECT_EQ(log.CountContaining("Saved game not restored"), 1u);
    EXPECT_TRUE(BoardIsEmpty());
    EXPECT_EQ(battle().scoreVal, 0);
    EXPECT_EQ(battle().curBullet, nullptr);
    EXPECT_FALSE(battle().curGameData);
    EXPECT_FALSE(battle().hasCoinOnBoard);
    EXPECT_EQ(battle().curGameState, GameSate::WaittingStart);
    EXPECT_FLOAT_EQ(battle().boardMoveDownSpeed, BattleCtrl::BoardMoveDownMilestone1Speed);
    EXPECT_TRUE(BoostersPanelShown());
    CloseBattle();
  }
}

// A store file damaged into holding a record nested 100,000 levels deep: every start
// refuses the record with one warning and begins a new game, which plays and stores
// its own record in place of the damaged one.
TEST_F(BattleSavedGameTest, AStoreHoldingADeeplyNestedRecordStartsANewGameEveryTime) {
  engine::PreferenceMap values;
  // The deep value sits under a member named x with another member after it, so the reader meets
  // the nesting while it is still inside the record's outer object.
  values["Setting_KeySavedGameData"] =
      R"({"x":)" + deep_json::Nested(deep_json::Shape::Mixed, 100000) + R"(,"y":1})";
  values["Setting_KeyCoin"] = std::int32_t{75};
  std::filesystem::create_directories(folder);
  // The file is written directly, before any screen is loaded. The stream is a temporary that
  // closes at the end of this statement, so the text is on disk when the first start reads it.
  std::ofstream(folder / "prefs.json", std::ios::binary) << engine::EncodePreferences(values);
  for (const bool relaunch : {false, true}) {
    SCOPED_TRACE(relaunch ? "after a kill" : "first start");
    engine::LogCapture log;
    if (relaunch) {
      KillAndRelaunch();
    } else {
      LoadBattle();
    }
    EXPECT_EQ(log.CountContaining("Saved game not restored: the stored text nests deeper than 32 levels"),
              1u);
    EXPECT_EQ(Setting::GetCoin(), 75) << "the rest of the store is read";
    EXPECT_TRUE(BoardIsEmpty());
    EXPECT_FALSE(battle().curGameData);
    EXPECT_EQ(battle().curGameState, GameSate::WaittingStart);
    EXPECT_TRUE(BoostersPanelShown());
  }
  StartGame();
  SetBullet(8);
  ShootAt(2);
  host->GoToBackground();
  // Reads the new text back with the reader the screen relies on: one block of 8 shows that the
  // damaged text was replaced by a record that can be restored.
  const SavedGameReading reading = ReadSavedGame(Stored());
  ASSERT_TRUE(reading.game) << reading.problem;
  ASSERT_EQ(reading.game->blocks.size(), 1u);
  EXPECT_EQ(reading.game->blocks[0].curNumber, 8);
}

// A score read at the top of the int range stays there through the merge of its
// pending shot; the record follows it, and the record written back is one the reader
// takes again.
TEST_F(BattleSavedGameTest, AScoreAtTheTopOfTheIntRangeStopsThereAndIsWrittenReadably) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // The pending merge of 8 and 8 is worth 16. From kMax - 16 it lands exactly on the top, from
  // kMax - 10 it would pass it by 6, and from kMax there is no room at all. Plain int addition
  // would overflow in the last two, which is undefined behaviour.
  const struct {
    const char* name;
    int score;
  } cases[] = {{"the merge reaches the top", kMax - 16},
               {"the merge would pass it", kMax - 10},
               {"already at the top", kMax}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBattle([&] {
      // The best score starts below all three scores, so it has to rise to the top during the test
      // for the checks on it to pass.
      Setting::SetRecord(kMax - 100);
      Setting::SetSavedGameData(R"({"score":)" + std::to_string(c.score) +
                                R"(,"boardMoveDownSpeed":0.3,)"
                                R"("blocks":[{"row":0,"col":0,"isCoin":false,"curNumber":8},)"
                                R"({"row":0,"col":1,"isCoin":false,"curNumber":8}],)"
                                R"("shootedBullet":{"row":0,"col":1}})");
    });
    WaitForTurnEnd();
    EXPECT_EQ(Cell(0, 1), 16);
    EXPECT_EQ(battle().scoreVal, kMax);
    EXPECT_EQ(battle().scoreTxt->text(), std::to_string(kMax));
    EXPECT_EQ(Setting::GetRecord(), kMax);
    EXPECT_EQ(battle().recordTxt->text(), std::to_string(kMax));
    host->GoToBackground();
    const SavedGameReading reading = ReadSavedGame(Stored());
    ASSERT_TRUE(reading.game) << reading.problem;
    EXPECT_EQ(reading.game->score, kMax);
    CloseBattle();
  }
}

// Heights and speeds no game could have left: each would leave a battle that cannot go
// on (a board that never comes down to a shot, one that rises for ever, one that leaves
// the screen in a frame). Each starts a new game with a line that says which value and
// why.
TEST_F(BattleSavedGameTest, AHeightOrSpeedThatPlayNeverGivesStartsANewGameAndSaysWhich) {
  const std::string kHeights = " (-18.15 to 1.49)";
  const std::string kSpeeds = " (0.3 to 0.46)";
  const struct {
    const char* name;
    std::string members;
    std::string line;
  } cases[] = {
      {"a board far above the ceiling", R"("boardPos":1e6,"boardMoveDownSpeed":0.3)",
       "\"boardPos\" is 1e+06, where the board never is in play" + kHeights},
      {"a board above its start", R"("boardPos":1.5,"boardMoveDownSpeed":0.3)",
       "\"boardPos\" is 1.5, where the board never is in play" + kHeights},
      {"a board far below the launcher", R"("boardPos":-18.2,"boardMoveDownSpeed":0.3)",
       "\"boardPos\" is -18.2, where the board never is in play" + kHeights},
      {"a board that rises", R"("boardPos":0,"boardMoveDownSpeed":-5)",
       "\"boardMoveDownSpeed\" is -5, not a speed the board sinks at" + kSpeeds},
      {"a board that stands still", R"("boardPos":0,"boardMoveDownSpeed":0)",
       "\"boardMoveDownSpeed\" is 0, not a speed the board sinks at" + kSpeeds},
      {"a board gone in a frame", R"("boardPos":0,"boardMoveDownSpeed":3.4e38)",
       "\"boardMoveDownSpeed\" is 3.4e+38, not a speed the board sinks at" + kSpeeds},
      {"slower than any game", R"("boardPos":0,"boardMoveDownSpeed":0.29)",
       "\"boardMoveDownSpeed\" is 0.29, not a speed the board sinks at" + kSpeeds},
      {"faster than any game", R"("boardPos":0,"boardMoveDownSpeed":0.47)",
       "\"boardMoveDownSpeed\" is 0.47, not a speed the board sinks at" + kSpeeds},
      {"no speed at all", R"("boardPos":0)",
       "\"boardMoveDownSpeed\" is missing, and a board in play always sinks" + kSpeeds},
  };
  // Several cases sit just outside a limit: 1.5 against 1.49, -18.2 against -18.15, 0.29 against
  // 0.3 and 0.47 against 0.46. The other members are valid, so the height or the speed is what the
  // refusal is about.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    LoadBattle([&] {
      Setting::SetSavedGameData(
          R"({"score":64,)" + c.members +
          R"(,"curBulletVal":8,"blocks":[{"row":0,"col":2,"isCoin":false,"curNumber":64}]})");
    });
    EXPECT_EQ(log.CountContaining("Saved game not restored: " + c.line), 1u);
    // The count above proves the wording; this one proves that no second refusal was logged beside
    // it.
    EXPECT_EQ(log.CountContaining("Saved game not restored"), 1u);
    EXPECT_TRUE(BoardIsEmpty());
    EXPECT_EQ(battle().scoreVal, 0);
    EXPECT_FALSE(battle().curGameData);
    EXPECT_FLOAT_EQ(battle().boardTrans->position().y, BattleCtrl::BoardMoveUpMaxY);
    EXPECT_FLOAT_EQ(battle().boardMoveDownSpeed, BattleCtrl::BoardMoveDownMilestone1Speed);
    EXPECT_TRUE(BoostersPanelShown());
    CloseBattle();
  }
}

// Real games at the edges of play: a board sunk to the last frame before its game ends,
// at the speed of a new game and at the fastest, after two congratulations. Each comes
// back as it was.
TEST_F(BattleSavedGameTest, ARealGameSunkToItsLastFrameComesBack) {
  for (const int congratulations : {0, 2}) {
    SCOPED_TRACE(congratulations);
    engine::LogCapture log;
    LoadBattle();
    StartGame();
    for (int i = 0; i < congratulations; ++i) {
      for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) {
        for (int col = 0; col < BattleCtrl::ColNum; ++col) battle().RemoveSelected(row, col);
      }
      // The first pass makes 2048 from two 1024s and the second 4096 from two 2048s, since a
      // congratulation needs a higher value than the one before. The board is cleared first so
      // that nothing else can join the merge.
      Place(0, 0, 1024 << i);
      SetBullet(1024 << i);
      ShootAt(1);
      ASSERT_TRUE(Click("OnClickOK"));
      TapAt(0, 0);
    }
    SetBullet(2);
    ShootAt(4);  // a landing: the game has a record
    ASSERT_EQ(battle().curGameState, GameSate::WaittingInput);
    // The game-over test comes first in a frame: the board stops one frame past the line.
    while (!battle().IsGameOver()) host->Frame();
    const Snapshot before = Take();
    EXPECT_EQ(before.congratsNum, congratulations);
    EXPECT_FLOAT_EQ(before.speed, congratulations == 0 ? BattleCtrl::BoardMoveDownMilestone1Speed
                                                       : BattleCtrl::BoardMoveDownCongrats2Speed);
    EXPECT_LT(before.boardY, -13) << "the top row reached the launcher";
    host->GoToBackground();
    KillAndRelaunch();
    EXPECT_EQ(log.CountContaining("Saved game not restored"), 0u);
    // The comparison is exact, so a height just past the line must be neither clamped nor rounded
    // on its way through the text.
    EXPECT_EQ(Take(), before);
    ASSERT_TRUE(battle().curGameData);
    CloseBattle();
  }
}

// A congratulation count read at the top of the int range stays there at the next
// congratulation, and the record written back is one the reader takes again.
TEST_F(BattleSavedGameTest, ACongratulationCountAtTheTopOfTheIntRangeStopsThere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  LoadBattle([&] {
    Setting::SetSavedGameData(R"({"score":4096,"boardPos":0,"boardMoveDownSpeed":0.46,"congratsNum":)" +
                              std::to_string(kMax) +
                              R"(,"blocks":[{"row":0,"col":0,"isCoin":false,"curNumber":1024},)"
                              R"({"row":0,"col":1,"isCoin":false,"curNumber":1024}],)"
                              R"("shootedBullet":{"row":0,"col":1}})");
  });
  WaitForTurnEnd();
  ASSERT_TRUE(MenuCtrl::Instance()->menuCongrats->gameObject().activeSelf()) << "2048 was made";
  // The merge makes 2048 and so earns a congratulation, yet the count can't grow: one more would
  // overflow the int and could end up negative in the record.
  EXPECT_EQ(battle().congratsNum, kMax);
  EXPECT_FLOAT_EQ(battle().boardMoveDownSpeed, BattleCtrl::BoardMoveDownCongrats2Speed);
  host->GoToBackground();
  const SavedGameReading reading = ReadSavedGame(Stored());
  ASSERT_TRUE(reading.game) << reading.problem;
  EXPECT_EQ(reading.game->congratsNum, kMax);
}

// The inputs kept from fuzzing the reader, played through a real start of the screen:
// each restores a game that plays on, or nothing at all.
TEST_F(BattleSavedGameTest, EveryKeptFuzzInputRestoresAPlayableGameOrNothing) {
  std::size_t restored = 0, refused = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TWOFOLD_CORPUS_DIR "/saved_game")) {
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::LogCapture log;
    LoadBattle([&] { Setting::SetSavedGameData(text); });
    // The presence of a record tells the two outcomes apart. A restored game may hold a pending
    // shot, so its turn is played out before the start tap.
    if (battle().curGameData) {
      ++restored;
      EXPECT_EQ(log.CountContaining("Saved game not restored"), 0u);
      WaitForTurnEnd();
      host->RunFor(1);
      // The tap depends on the state because a replayed chain may have ended somewhere other than
      // at the start prompt.
      if (battle().curGameState == GameSate::WaittingStart) TapAt(0, 0);
      EXPECT_NE(battle().curGameState, GameSate::ProcessingInput);
    } else {
      ++refused;
      EXPECT_EQ(log.CountContaining("Saved game not restored"), 1u);
      EXPECT_TRUE(BoardIsEmpty());
      EXPECT_TRUE(BoostersPanelShown());
    }
    CloseBattle();
  }
  // These floors keep the test from passing on an empty folder, or on inputs that all go the same
  // way.
  EXPECT_GT(restored, 3u);
  EXPECT_GT(refused, 10u);
}

// Whole numbers may be spelt 16.0 or 1.6e1 and still fill an int, while a true fraction such as a
// row of 0.5 is refused. The speed, 3.3e-1, lies inside the accepted range.
TEST_F(BattleSavedGameTest, AnyJsonNumberReadsWhereANumberBelongs) {
  LoadBattle([] {
    Setting::SetSavedGameData(
        R"({"score":16.0,"boardPos":-2,"boardMoveDownSpeed":3.3e-1,"congratsNum":1,"didUseContinue":true,)"
        R"("curBulletVal":8.0,"blocks":[{"row":0.0,"col":4,"isCoin":false,"curNumber":1.6e1}]})");
  });
  EXPECT_EQ(battle().scoreVal, 16);
  EXPECT_FLOAT_EQ(battle().boardTrans->position().y, -2);
  EXPECT_FLOAT_EQ(battle().boardMoveDownSpeed, 0.33f);
  EXPECT_TRUE(battle().didUseContinue);
  EXPECT_EQ(Cell(0, 4), 16);
  EXPECT_EQ(battle().curBullet->curNumber, 8);
}

}  // namespace
