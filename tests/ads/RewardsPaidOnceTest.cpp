// Every reward the network pays for an advertisement the game showed is handed out
// exactly once: whenever the reward comes, and whatever else happens around its close
// (a load of another kind fails, the facade's own start-up request replaces the waiting
// one, the screen reloads, the player buys the continue with coins meanwhile).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BattleFixture.hpp"
#include "ads/AdsShow.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "scenes/AdsSetup.hpp"
#include "services/Setting.hpp"

namespace {

using engine::Prefs;
using When = adnet::RewardTiming::When;

struct Timing {
  const char* name;
  adnet::RewardTiming timing;
};

enum class Around { Nothing, OtherKindsUnfilled, StartUpRequest, Reload, CoinContinue };

struct AroundCase {
  const char* name;
  Around around;
};

constexpr int kStartCoins = 500;
constexpr int kColumnHeight = 8;  // a continue takes away four rows of it

class RewardsPaidOnceTest : public BattleFixture {
 protected:
  void TearDown() override {
    AdSettings::testMode = true;
    BattleFixture::TearDown();
  }
  adnet::Network& network() { return host->ads(); }

  // Real advertisements (no test-mode reward at the close), every kind but the app-open
  // one filled at once unless `othersUnfilled`, past the facade's start-up requests.
  void LoadBattleWithAds(bool othersUnfilled) {
    AdSettings::testMode = false;
    LoadBattle([&] {
      Setting::IncreaseCoin(kStartCoins - Setting::GetCoin());
      network().SetFillAll(othersUnfilled ? 0 : 1);
      network().SetFill(adnet::Format::Rewarded, 1);
      network().SetFill(adnet::Format::AppOpen, 0);
      network().SetLatency(0);
    });
    host->RunFor(AdsShow::BannerWait + 0.1);
    ASSERT_FALSE(network().coversApp());
  }
  // A column of eight different blocks, then the board reaches the launcher.
  void LoseTheGame() {
    StartGame();
    for (int row = 0; row < kColumnHeight; ++row) Place(row, 0, 2 << row);
    battle().boardTrans->SetPosition({0, -25, 0});
    host->Frame();
    ASSERT_EQ(battle().curGameState, GameSate::GameOver);
    host->Frame();
    if (network().coversApp()) {
      ASSERT_TRUE(network().Close());  // the loss's interstitial
    }
    host->RunFor(1);
  }
  void WatchToTheEnd() {
    ASSERT_TRUE(network().coversApp());
    host->RunFor(adnet::Network::kRewardedCountdown + 0.2);
    ASSERT_TRUE(network().Close());
    host->Frame();
  }
  int BlocksInColumn() {
    int blocks = 0;
    for (int row = 0; row < BattleCtrl::MaxRowNum; ++row) blocks += Cell(row, 0) > 0 ? 1 : 0;
    return blocks;
  }

  engine::ManualWallClock clock;
};

int CoinsGained() { return Setting::GetCoin() - kStartCoins; }

}  // namespace

TEST_F(RewardsPaidOnceTest, EveryRewardIsHandedOutOnceWheneverItComesAndWhateverHappensAroundIt) {
  // Continues seen on a screen that has since gone; -1 while it is still there.
  int continuesBeforeTheReload = -1;
  const auto continues = [&] {
    if (continuesBeforeTheReload >= 0) return continuesBeforeTheReload + (battle().didUseContinue ? 1 : 0);
    return (kColumnHeight - BlocksInColumn()) / 4;
  };
  // One rewarded button of the game: how to reach and press it, and how many times its
  // reward was handed out once everything has settled.
  struct Button {
    const char* name;
    std::function<void()> reach;
    std::function<void()> press;
    std::function<int()> paid;
    bool coins;  // a reward in coins, paid even once its screen has gone
  };
  const Button buttons[] = {
      {"revive", [&] { LoseTheGame(); }, [&] { ASSERT_TRUE(Click("OnTouchBtn_WatchAds")); }, continues,
       false},
      {"512 booster", [] {}, [&] { ASSERT_TRUE(Click("CustomBlock(ad)")); },
       [] { return Prefs::GetInt("B1", 0); }, false},
      {"next-block booster", [] {}, [&] { ASSERT_TRUE(Click("NextBlock(ad)")); },
       [] { return Prefs::GetInt("NEXTB", 0); }, false},
      {"+25 coins",
       [&] {
         LoseTheGame();
         ASSERT_TRUE(Click("CloseReviveNow"));
         host->RunFor(2);
       },
       [&] {
         ASSERT_TRUE(Click("OnTouchBtnReward"));
         host->RunFor(0.4);  // a zoom button acts once its press has played
       },
       [] { return CoinsGained() / Setting::CoinByRewardedAds; }, true},
      {"+10 level coins",
       [&] {
         StartGame();
         LevelManager& levels = *LevelManager::instance;
         levels.AddScore(levels.scoreToNextLevel - levels.CurrentScore());
         host->RunFor(LevelManager::LevelPanelDelay + 0.1);
         ASSERT_TRUE(levels.levelPanel->activeInHierarchy());
       },
       [&] { ASSERT_TRUE(Click("ShowRewardedAd(3)")); },
       // The panel pays its plain coins when the game goes on, 10 in their place with the reward.
       [] { return (CoinsGained() - BattleCtrl::LevelCoins) / BattleCtrl::LevelCoins; }, true},
  };
  const Timing timings[] = {
      {"reward before the close", {When::BeforeClose, 0}},
      {"reward at the close", {When::AfterClose, 0}},
      {"reward 0.5 s after the close", {When::AfterClose, 0.5}},
      {"reward 1.5 s after the close", {When::AfterClose, 1.5}},
      {"reward 3 s after the close", {When::AfterClose, 3}},
      {"no reward", {When::Never, 0}},
  };
  const AroundCase arounds[] = {
      {"nothing else", Around::Nothing},
      {"the other kinds do not fill", Around::OtherKindsUnfilled},
      {"the banner's start-up request comes", Around::StartUpRequest},
      {"the screen reloads", Around::Reload},
      {"the player continues with coins", Around::CoinContinue},
  };
  for (const Button& button : buttons) {
    for (const AroundCase& around : arounds) {
      const bool revive = std::string(button.name) == "revive";
      if (around.around == Around::CoinContinue && !revive) continue;
      for (const Timing& timing : timings) {
        SCOPED_TRACE(std::string(button.name) + ", " + around.name + ", " + timing.name);
        continuesBeforeTheReload = -1;
        LoadBattleWithAds(around.around == Around::OtherKindsUnfilled);
        button.reach();
        network().SetRewardTiming(timing.timing);
        button.press();
        WatchToTheEnd();
        const bool rewardCame = timing.timing.when != When::Never;
        // A reward at the close reaches the game in the frame after it, with the close.
        const bool rewardAtTheClose =
            timing.timing.when == When::BeforeClose || (rewardCame && timing.timing.secondsAfterClose == 0);
        // What happens right after the close, before a late reward can come.
        switch (around.around) {
          case Around::StartUpRequest: AdsShow::instance->ShowBanner(); break;
          case Around::Reload:
            host->Frames(2);  // the answer of a reward at the close
            // A level panel only ever closes by going on, which pays its plain coins.
            if (Click("OnLevelClickResume")) host->Frame();
            if (revive) continuesBeforeTheReload = continues();
            world().scenes().LoadScene(1);
            host->Frames(3);
            break;
          case Around::CoinContinue: Click("CoinReviveClick"); break;
          default: break;
        }
        host->RunFor(5);
        // The player goes on from a level panel still open.
        if (Click("OnLevelClickResume")) host->Frame();
        if (around.around == Around::CoinContinue) {
          EXPECT_EQ(button.paid(), 1) << "one continue, however it was paid";
          // The coins pay only for a continue the advertisement had not given yet.
          EXPECT_EQ(Setting::GetCoin(), kStartCoins - (rewardAtTheClose ? 0 : MenuContinueCtrl::RevivePrice));
        } else {
          const bool screenGone = around.around == Around::Reload;
          const bool expected = rewardCame && (!screenGone || button.coins || rewardAtTheClose);
          EXPECT_EQ(button.paid(), expected ? 1 : 0);
        }
        CloseBattle();
      }
    }
  }
}
