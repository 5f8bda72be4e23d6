// Advertisements in a real battle: the game asks for each placement at its moment, the
// card covers a game that stands still, and every reward is paid exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BattleFixture.hpp"
#include "ads/AdsController.hpp"
#include "ads/AdsScripts.hpp"
#include "ads/AdsShow.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/BoosterController.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuGameOverCtrl.hpp"
#include "scenes/AdsSetup.hpp"
#include "services/Setting.hpp"

namespace {

using engine::Prefs;

class AdsInTheBattleTest : public BattleFixture {
 protected:
  void TearDown() override {
    AdSettings::testMode = true;
    BattleFixture::TearDown();
  }
  adnet::Network& network() { return host->ads(); }
  // The battle with every kind of advertisement on offer, loaded at once.
  void LoadFilledBattle(bool testMode = true) {
    AdSettings::testMode = testMode;
    LoadBattle([this] {
      network().SetFillAll(1);
      network().SetLatency(0);
    });
    host->Frames(3);  // the network's initialisation, then the first loads
  }
  // The same without the app-open advertisement, past the start-up requests (whose
  // routines would replace one that a test waits on).
  void LoadFilledBattlePastTheStart(bool testMode = true) {
    AdSettings::testMode = testMode;
    LoadBattle([this] {
      network().SetFillAll(1);
      network().SetFill(adnet::Format::AppOpen, 0);
      network().SetLatency(0);
    });
    host->RunFor(AdsShow::BannerWait + 0.1);
    ASSERT_FALSE(Covered());
  }
  std::string Current(Ads::AdType type) const {
    const Ads::Placement* placement = Ads::AdsController::Instance()->GetCurrentPlacement(type);
    return placement != nullptr ? placement->placement : "";
  }
  bool Covered() { return network().coversApp(); }
  // The player waits out a rewarded card's countdown and closes it.
  void WatchToTheEnd() {
    ASSERT_TRUE(Covered());
    host->RunFor(adnet::Network::kRewardedCountdown + 0.2);
    ASSERT_TRUE(network().Close());
    host->Frames(3);
  }
  void LoseTheGame() {
    Place(0, 2, 8);
    battle().boardTrans->SetPosition({0, -25, 0});
    host->Frame();
    ASSERT_EQ(battle().curGameState, GameSate::GameOver);
  }

  engine::ManualWallClock clock;
};

TEST_F(AdsInTheBattleTest, TheStartShowsTheAppOpenCardAfterASecondAndTheBottomBannerAfterThree) {
  LoadFilledBattle();
  EXPECT_FALSE(Covered());
  host->RunFor(1.0);
  ASSERT_TRUE(Covered());
  EXPECT_EQ(Current(Ads::AdType::AppOpen), "AppOpen");
  const double gameClock = world().time().time;
  host->RunFor(10);
  EXPECT_EQ(world().time().time, gameClock) << "the game stands still under the card";
  ASSERT_TRUE(network().Close());
  host->RunFor(2.1);
  EXPECT_EQ(network().ShowingFormats(), std::vector<adnet::Format>{adnet::Format::Banner});
  EXPECT_EQ(Current(Ads::AdType::Banner), "BANNER_BOTTOM");
}

TEST_F(AdsInTheBattleTest, EachInterstitialPlacementIsAskedForAtItsMomentAndHeldBackForAMinute) {
  LoadFilledBattle();
  host->RunFor(1.0);
  ASSERT_TRUE(network().Close());  // the app-open card
  clock.Advance(10);
  StartGame();

  // Pausing asks for the square banner, which this provider never has; resuming asks
  // for an interstitial.
  ASSERT_TRUE(Click("OnClickPause"));
  EXPECT_FALSE(Covered());
  ASSERT_TRUE(Click("OnClickResume"));
  host->Frame();
  ASSERT_TRUE(Covered());
  EXPECT_EQ(Current(Ads::AdType::Interstitial), "interstitial_pause");
  ASSERT_TRUE(network().Close());
  host->Frames(3);

  // Losing within the minute: no second interstitial.
  clock.Advance(30);
  LoseTheGame();
  host->Frame();
  EXPECT_FALSE(Covered());
}

TEST_F(AdsInTheBattleTest, LosingAndRestartingAskForTheirInterstitials) {
  LoadFilledBattle();
  host->RunFor(1.0);
  ASSERT_TRUE(network().Close());
  clock.Advance(10);
  StartGame();
  LoseTheGame();
  host->Frame();
  ASSERT_TRUE(Covered());
  EXPECT_EQ(Current(Ads::AdType::Interstitial), "interstitial_loss");
  ASSERT_TRUE(network().Close());
  host->RunFor(1);
  ASSERT_TRUE(Click("CloseReviveNow"));
  host->RunFor(2);
  // A minute later on the wall clock (a whole minute of game time too, for the facade).
  clock.Advance(61);
  host->RunFor(61);
  ASSERT_TRUE(Click("OnClickRestart"));
  host->Frames(4);
  ASSERT_TRUE(Covered());
  EXPECT_EQ(Current(Ads::AdType::Interstitial), "interstitial_restart");
}

TEST_F(AdsInTheBattleTest, ARewardedBoosterIsTakenOnceWhateverWhenTheRewardComes) {
  struct Case {
    const char* name;
    bool testMode;
    adnet::RewardTiming timing;
    bool taken;
  };
  const Case cases[] = {
      {"paid while on screen", false, {adnet::RewardTiming::When::BeforeClose, 0}, true},
      {"paid a second after the close", false, {adnet::RewardTiming::When::AfterClose, 1}, true},
      {"paid after the reward wait gave up", false, {adnet::RewardTiming::When::AfterClose, 3}, true},
      {"never paid", false, {adnet::RewardTiming::When::Never, 0}, false},
      {"never paid, test advertisements reward at the close",
       true,
       {adnet::RewardTiming::When::Never, 0},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadFilledBattlePastTheStart(c.testMode);
    network().SetRewardTiming(c.timing);
    ASSERT_TRUE(Click("CustomBlock(ad)"));
    WatchToTheEnd();
    host->RunFor(5);
    EXPECT_EQ(Prefs::GetInt("B1", 0), c.taken ? 1 : 0);
    EXPECT_EQ(BoosterController::instance->b1Tick->activeSelf(), c.taken);
    EXPECT_EQ(BoosterController::instance->b1VidBtn->activeSelf(), !c.taken) << "the panel stays usable";
    CloseBattle();
  }
}

TEST_F(AdsInTheBattleTest, ARevivePaidByAnAdvertisementContinuesTheGameWithoutCountingIt) {
  LoadFilledBattlePastTheStart(false);
  StartGame();
  LoseTheGame();
  host->Frame();
  ASSERT_TRUE(network().Close());  // the interstitial of the loss
  host->RunFor(1);
  ASSERT_TRUE(Click("OnTouchBtn_WatchAds"));
  WatchToTheEnd();
  host->RunFor(2);
  EXPECT_NE(battle().curGameState, GameSate::GameOver);
  EXPECT_FALSE(MenuContinueCtrl::instance->revivePanel->activeSelf());
  EXPECT_EQ(Prefs::GetInt("gameOverCount", 0), 0) << "this path does not count a continue";
}

TEST_F(AdsInTheBattleTest, TheGameOverRewardWaitingWhenANewerRequestCameGetsItsButtonBackAndStillPays) {
  LoadFilledBattlePastTheStart(false);
  network().SetRewardTiming({adnet::RewardTiming::When::AfterClose, 1.5});
  StartGame();
  LoseTheGame();
  host->Frame();
  ASSERT_TRUE(network().Close());
  host->RunFor(1);
  ASSERT_TRUE(Click("CloseReviveNow"));
  host->RunFor(2);
  MenuGameOverCtrl& dialog = *MenuCtrl::Instance()->menuGameOver;
  const int coins = Setting::GetCoin();
  ASSERT_TRUE(Click("OnTouchBtnReward"));
  host->RunFor(0.4);  // a zoom button acts once its press has played
  ASSERT_TRUE(Covered());
  host->RunFor(adnet::Network::kRewardedCountdown + 0.2);
  ASSERT_TRUE(network().Close());
  host->Frames(2);
  EXPECT_TRUE(dialog.waitting->activeSelf()) << "the reward is still awaited";
  AdsShow::instance->ShowBanner();  // replaces the waiting request
  EXPECT_FALSE(dialog.waitting->activeSelf());
  EXPECT_TRUE(dialog.rewardBtn->activeSelf());
  host->RunFor(3);
  EXPECT_EQ(Setting::GetCoin(), coins + Setting::CoinByRewardedAds) << "the reward that came is paid, once";
  EXPECT_FALSE(dialog.rewardBtnContainer->activeSelf()) << "the button goes once it has paid";
}

TEST_F(AdsInTheBattleTest, TheLevelPanelsDoubledRewardPaysTenCoinsInPlaceOfFive) {
  LoadFilledBattlePastTheStart();
  network().SetFill(adnet::Format::Interstitial, 0);
  StartGame();
  LevelManager& levels = *LevelManager::instance;
  const int before = Setting::GetCoin();
  levels.AddScore(levels.scoreToNextLevel - levels.CurrentScore());
  host->RunFor(LevelManager::LevelPanelDelay + 0.1);
  ASSERT_TRUE(levels.levelPanel->activeInHierarchy());
  ASSERT_TRUE(Click("ShowRewardedAd(3)"));
  WatchToTheEnd();
  EXPECT_TRUE(levels.isDouble);
  EXPECT_EQ(Setting::GetCoin(), before + 10);
  EXPECT_FALSE(levels.doubleBtn->activeSelf());
  ASSERT_TRUE(Click("OnLevelClickResume"));
  EXPECT_EQ(Setting::GetCoin(), before + 10);
  // Going on asks for the level's interstitial, which waits its half minute after the
  // rewarded one as after any other.
  host->Frame();
  EXPECT_FALSE(Covered());
  Ads::AdsController& ads = *Ads::AdsController::Instance();
  clock.Advance(29.9);
  EXPECT_FALSE(ads.IsReady("interstitial_newlvl"));
  clock.Advance(0.2);
  EXPECT_TRUE(ads.IsReady("interstitial_newlvl"));

  // The next level's panel pays its own five again.
  levels.AddScore(levels.scoreToNextLevel - levels.CurrentScore());
  host->RunFor(LevelManager::LevelPanelDelay + 0.1);
  ASSERT_TRUE(levels.levelPanel->activeInHierarchy());
  EXPECT_FALSE(levels.isDouble);
  EXPECT_TRUE(levels.doubleBtn->activeSelf());
  ASSERT_TRUE(Click("OnLevelClickResume"));
  EXPECT_EQ(Setting::GetCoin(), before + 15);
}

TEST_F(AdsInTheBattleTest, ARewardedPressWithNothingLoadedSaysSoAndAsksForALoad) {
  struct Case {
    const char* name;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"the direct script", [] { AdsScripts::instance->ShowRewardedAd(AdsScripts::Reward512); }},
      {"a booster through the facade", [this] { ASSERT_TRUE(Click("CustomBlock(ad)")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBattle();  // headless: nothing fills
    host->RunFor(1);
    network().TakeJournal();
    c.press();
    EXPECT_TRUE(BoosterController::instance->notiObject->activeSelf());
    EXPECT_EQ(BoosterController::instance->NotiTxt->text(), "Ad Not Available");
    host->RunFor(1);  // the load's answer comes after the network's latency
    const std::vector<std::string> journal = network().TakeJournal();
    EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [](const std::string& line) {
      return line.rfind("load Rewarded", 0) == 0;
    })) << "a new load was asked for";
    host->RunFor(2.1);
    EXPECT_FALSE(BoosterController::instance->notiObject->activeSelf());
    EXPECT_EQ(Prefs::GetInt("B1", 0), 0);
    CloseBattle();
  }
}

TEST_F(AdsInTheBattleTest, EachDirectRewardPaysTheCodeOfItsOwnShowOnce) {
  LoadFilledBattlePastTheStart();
  StartGame();
  LoseTheGame();
  host->Frame();
  ASSERT_TRUE(network().Close());
  host->RunFor(1);
  const int losses = Prefs::GetInt("gameOverCount", 0);
  AdsScripts::instance->ShowRewardedAd(AdsScripts::RewardRevive);
  WatchToTheEnd();
  host->RunFor(1);
  EXPECT_EQ(Prefs::GetInt("gameOverCount", 0), losses + 1);
  EXPECT_NE(battle().curGameState, GameSate::GameOver);
  // A second show, of another code, once the next one has loaded: only its own code.
  AdsScripts::instance->ShowRewardedAd(AdsScripts::RewardNextBlock);
  WatchToTheEnd();
  host->RunFor(1);
  EXPECT_EQ(Prefs::GetInt("gameOverCount", 0), losses + 1);
  EXPECT_EQ(Prefs::GetInt("NEXTB", 0), 1);
}

}  // namespace
