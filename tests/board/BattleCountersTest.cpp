// Counters that come from the store (or a saved game in it) may sit anywhere in the int
// range after an edit: counting on from the top holds them there, and the game goes on.
// Each is counted the way a player counts it, in a real battle; under the sanitizers a
// count that wrapped would stop the test.

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsScripts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuRateCtrl.hpp"
#include "services/Setting.hpp"
#include "services/SocialUtil.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

using engine::Prefs;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kLargestBlock = 1 << 30;

// A saved game whose landed shot merges two equal blocks when the battle starts.
std::string PendingMerge(int value, int congratsNum) {
  const std::string v = std::to_string(value);
  // It sinks at the speed of a game past its congratulations, as such a game does.
  return R"({"score":0,"boardMoveDownSpeed":0.46,"congratsNum":)" + std::to_string(congratsNum) +
         R"(,"blocks":[{"row":0,"col":0,"isCoin":false,"curNumber":)" + v +
         R"(},{"row":0,"col":1,"isCoin":false,"curNumber":)" + v + R"(}],"shootedBullet":{"row":0,"col":1}})";
}

class BattleCountersTest : public BattleFixture {
 protected:
  adnet::Network& network() { return host->ads(); }

  bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

  // The board reaches the launcher; the camera shake ends on the continue offer.
  void LoseTheGame() {
    if (battle().GetHighestExistRow() < 0) Place(0, 2, 8);
    battle().boardTrans->SetPosition({0, -25, 0});
    host->Frame();
    ASSERT_EQ(battle().curGameState, GameSate::GameOver);
    host->RunFor(0.6);
  }

  // A full bar shows the level panel 1.5 s later; resuming pays its coins.
  void LevelUpAndResume() {
    const int level = LevelManager::instance->CurrentLevel();
    MergeOnce(3);
    host->RunFor(1.6);
    ASSERT_TRUE(Shown(LevelManager::instance->levelPanel)) << "level " << level;
    ASSERT_TRUE(Click("OnLevelClickResume"));
  }

  // The player watches the direct script's rewarded card for a continue to the end.
  void ContinueForAnAdvertisement() {
    AdsScripts::instance->ShowRewardedAd(AdsScripts::RewardRevive);
    ASSERT_TRUE(network().coversApp());
    host->RunFor(adnet::Network::kRewardedCountdown + 0.2);
    ASSERT_TRUE(network().Close());
    host->Frames(3);
  }

  // A game given up on the tenth play asks for a rating; LATER, then PLAY AGAIN.
  void DeclineTheRateRequestAndPlayAgain() {
    StartGame();
    LoseTheGame();
    ASSERT_TRUE(Click("CloseReviveNow"));
    host->RunFor(1.2);  // the cover fades in, the request opens, the cover fades out
    ASSERT_TRUE(Shown(&MenuCtrl::Instance()->menuRate->gameObject()));
    ASSERT_TRUE(Click("OnClickLater"));
    host->RunFor(0.5);  // the button's zoom, then its press
    ASSERT_FALSE(Shown(&MenuCtrl::Instance()->menuRate->gameObject()));
    const engine::ObjectHandle old = battle().gameObject().handle();
    ASSERT_TRUE(Click("OnClickRestart"));
    host->RunFor(2);
    ASSERT_NE(battle().gameObject().handle(), old) << "PLAY AGAIN loads the battle screen again";
  }

  // The game goes on: a new one from the boosters panel if it got there, past the start
  // tap if it waits for one; a shot lands and the battle waits for the next.
  void BackInPlay() {
    WaitForTurnEnd();
    if (Shown(world().FindObject("PlayGameNow"))) StartGame();
    if (battle().curGameState == GameSate::WaittingStart) TapAt(0, 0);
    ASSERT_EQ(battle().curGameState, GameSate::WaittingInput);
  }

  void PlayOn() {
    BackInPlay();
    SetBullet(4);
    ShootAt(4);
    EXPECT_EQ(battle().curGameState, GameSate::WaittingInput);
    EXPECT_NE(Cell(0, 4), 0);
  }
};

TEST_F(BattleCountersTest, CountersAtTheTopOfTheIntRangeStayThereAndTheGameGoesOn) {
  const auto stored = [](const char* key) { return [key] { return Prefs::GetInt(key); }; };
  const auto continueWithCoins = [this] {
    StartGame();
    LoseTheGame();
    ASSERT_TRUE(Click("CoinReviveClick"));
  };
  const struct {
    const char* name;
    std::vector<std::pair<const char*, int>> store;
    std::string savedGame;
    bool rewardedFill;
    std::function<void()> count;
    std::function<int()> counter;
    int after;
  } cases[] = {
      {"a continue paid with coins, at the top",
       {{"gameOverCount", kMax}, {"Setting_KeyCoin", 1000}},
       "",
       false,
       continueWithCoins,
       stored("gameOverCount"),
       kMax},
      {"a continue paid with coins, one below the top",
       {{"gameOverCount", kMax - 1}, {"Setting_KeyCoin", 1000}},
       "",
       false,
       continueWithCoins,
       stored("gameOverCount"),
       kMax},
      {"a continue for an advertisement",
       {{"gameOverCount", kMax}},
       "",
       true,
       [this] {
         StartGame();
         LoseTheGame();
         ContinueForAnAdvertisement();
       },
       stored("gameOverCount"),
       kMax},
      {"the rate request shown again",
       {{"Setting_KeyPlayCount", 9}, {"SocialUtil_KeyRateDialogDisplayNum", kMax}},
       "",
       false,
       [this] { DeclineTheRateRequestAndPlayAgain(); },
       stored("SocialUtil_KeyRateDialogDisplayNum"),
       kMax},
      {"the rate request shown for the last time it can count",
       {{"Setting_KeyPlayCount", 19}, {"SocialUtil_KeyRateDialogDisplayNum", kMax - 1}},
       "",
       false,
       [this] { DeclineTheRateRequestAndPlayAgain(); },
       stored("SocialUtil_KeyRateDialogDisplayNum"),
       kMax},
      {"a congratulation after a saved game's count",
       {},
       PendingMerge(1024, kMax),
       false,
       [this] {
         WaitForTurnEnd();
         ASSERT_TRUE(Shown(&MenuCtrl::Instance()->menuCongrats->gameObject()));
         ASSERT_TRUE(Click("OnClickOK"));
       },
       [this] { return battle().congratsNum; },
       kMax},
      // Twice the largest block is past the int range; no block can reach i
      {"a merge after the congratulation at the largest block",
       {},
       PendingMerge(kLargestBlock / 2, 0),
       false,
       [this] {
         WaitForTurnEnd();
         ASSERT_TRUE(Click("OnClickOK"));
         BackInPlay();
         MergeOnce(3);
       },
       [this] { return battle().congratsThreshold; },
       kLargestBlock},
      {"a level up at the top level",
       {{"LEVEL", kMax}, {"LEVELVAL", 9}, {"STNL", 10}},
       "",
       false,
       [this] {
         StartGame();
         LevelUpAndResume();
       },
       stored("LEVEL"),
       kMax},
      {"a level up whose size is at the top",
       {{"LEVELVAL", kMax - 1}, {"STNL", kMax}},
       "",
       false,
       [this] {
         StartGame();
         LevelUpAndResume();
       },
       stored("STNL"),
       kMax},
      {"a level up whose size grows past the top",
       {{"LEVELVAL", kMax - 2}, {"STNL", kMax - 1}},
       "",
       false,
       [this] {
         StartGame();
         LevelUpAndResume();
       },
       stored("STNL"),
       kMax},
      {"a point past the top fills the bar",
       {{"LEVEL", 4}, {"LEVELVAL", kMax}, {"STNL", kMax}},
       "",
       false,
       [this] {
         StartGame();
         LevelUpAndResume();
       },
       stored("LEVEL"),
       5},
      {"a coin collected at the top of the balance",
       {{"Setting_KeyCoin", kMax - 1}},
       "",
       false,
       [this] {
         StartGame();
         PlaceCoin(0, 2);
         ShootAt(2);
         host->RunFor(1);
       },
       stored("Setting_KeyCoin"),
       kMax},
      {"a battle start at the top of the play count",
       {{"Setting_KeyPlayCount", kMax}},
       "",
       false,
       [this] { StartGame(); },
       stored("Setting_KeyPlayCount"),
       kMax},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBattle([&] {
      for (const auto& [key, value] : c.store) Prefs::SetInt(key, value);
      if (!c.savedGame.empty()) Setting::SetSavedGameData(c.savedGame);
      if (c.rewardedFill) {
        network().SetFill(adnet::Format::Rewarded, 1);
        network().SetLatency(0);
      }
    });
    host->Frames(3);  // the network's first loads
    c.count();
    EXPECT_EQ(c.counter(), c.after);
    PlayOn();
    EXPECT_EQ(c.counter(), c.after) << "after the next shot";
    CloseBattle();
  }
}

}  // namespace
