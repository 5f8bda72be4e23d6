// The facade: its start-up requests, the game-time gap between interstitials and the
// answers it owes the dialogs.
#include <gtest/gtest.h>

#include <string>

#include "ControllerFixture.hpp"
#include "ads/AdsShow.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace ads_test {
namespace {

using Ads::AdType;

// Each test calls Start first, then builds the facade on top of that controller, and plays the
// network by hand: setting a ready flag makes an advertisement available, and Open and Close raise
// its events.
class AdsShowTest : public ControllerFixture {
 protected:
  // Runs one frame before returning, so the facade has had its first update when a test begins to
  // measure.
  AdsShow& MakeFacade() {
    engine::GameObject& object = host.world().CreateObject("AdsShow");
    AdsShow& facade = object.AddComponent<AdsShow>();
    host.Frame();
    return facade;
  }
  // Counts the Show calls that reached the provider, whether or not Open followed. Needs Start
  // first, because hand begins as null.
  int Shown(AdType type) const {
    int count = 0;
    for (const AdType shown : hand->shown) count += shown == type ? 1 : 0;
    return count;
  }
};

TEST_F(AdsShowTest, TheAppOpenComesOneSecondAndTheBannerThreeSecondsOfGameTimeAfterTheStart) {
  Start();
  provider().ready[AdType::AppOpen] = true;
  provider().ready[AdType::Banner] = true;
  AdsShow& facade = MakeFacade();
  EXPECT_EQ(AdsShow::instance, &facade);
  host.world().time().timeScale = 0;
  host.RunFor(5);
  EXPECT_EQ(Shown(AdType::AppOpen), 0) << "the waits count game time";
  host.world().time().timeScale = 1;
  host.RunFor(0.9);
  EXPECT_EQ(Shown(AdType::AppOpen), 0);
  host.RunFor(0.2);
  EXPECT_EQ(Shown(AdType::AppOpen), 1);
  provider().Open(AdType::AppOpen);
  provider().Close(AdType::AppOpen);
  // Open and Close pass no game time, so this reaches 0.9 + 0.2 + 1.7 = 2.8 s, just short of the
  // banner's three; the next 0.3 s crosses it.
  host.RunFor(1.7);
  EXPECT_EQ(Shown(AdType::Banner), 0);
  host.RunFor(0.3);
  EXPECT_EQ(Shown(AdType::Banner), 1);
}

TEST_F(AdsShowTest, InterstitialsKeepAGameTimeGapAfterOneThatWasShownOnly) {
  Start();
  AdsShow& facade = MakeFacade();
  // Not shown: the next request is not held back.
  facade.ShowInterstitial("interstitial_loss");
  host.Frame();
  EXPECT_EQ(facade.minTimeBetweenAds, 0);
  provider().ready[AdType::Interstitial] = true;
  facade.ShowInterstitial("interstitial_loss");
  EXPECT_EQ(Shown(AdType::Interstitial), 1) << "the first one after the start comes at once";
  provider().Open(AdType::Interstitial);
  provider().Close(AdType::Interstitial);
  host.Frame();
  EXPECT_EQ(facade.minTimeBetweenAds, 60);

  // Show cleared the flag. Set again, it leaves the gap as the only thing that can hold back the
  // requests below; a refused request never reaches Show, so the flag stays set for the last one.
  provider().ready[AdType::Interstitial] = true;
  // A pause does not wear the gap down: the game clock stands still.
  host.world().time().timeScale = 0;
  host.RunFor(90);
  facade.ShowInterstitial("interstitial_pause");
  EXPECT_EQ(Shown(AdType::Interstitial), 1);
  host.world().time().timeScale = 1;
  // Leaves about half a second of the 60, which the next full second uses up. The gap left by
  // interstitial_loss holds back interstitial_pause too.
  host.RunFor(59.5);
  facade.ShowInterstitial("interstitial_pause");
  EXPECT_EQ(Shown(AdType::Interstitial), 1);
  host.RunFor(1);
  facade.ShowInterstitial("interstitial_pause");
  EXPECT_EQ(Shown(AdType::Interstitial), 2);
}

TEST_F(AdsShowTest, HidingTheSquareBannerWithoutOneShownDoesNothing) {
  Start();
  AdsShow& facade = MakeFacade();
  engine::LogCapture log;
  facade.HideBanner();
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AdsShowTest, AnUnknownRewardedPlacementGivesNoAdvertisementNoRewardAndOneWarning) {
  Start();
  AdsShow& facade = MakeFacade();
  // Capturing begins after the facade is built, so start-up lines stay out of the count.
  engine::LogCapture log;
  facade.ShowRewardedAd("rewarded_nowhere");
  int warnings = 0;
  for (const engine::LogLine& line : log.Lines()) warnings += line.level == engine::LogLevel::Warning ? 1 : 0;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(provider().shown.empty());
}

TEST_F(AdsShowTest, ACallbackThatArrivesAfterTheFacadeIsGoneIsDropped) {
  Start(/*keepAcrossScreens=*/true);
  provider().ready[AdType::Interstitial] = true;
  AdsShow& facade = MakeFacade();
  facade.ShowInterstitial("interstitial_restart");
  host.world().Destroy(facade.gameObject());
  // The request is still unanswered here. This frame lets the removal take effect before the
  // provider raises its events.
  host.Frame();
  provider().Open(AdType::Interstitial);
  provider().Close(AdType::Interstitial);
  host.Frames(2);  // the routine answers a facade that no longer exists: nothing happens
  EXPECT_EQ(AdsShow::instance, nullptr);
}

}  // namespace
}  // namespace ads_test
