// The direct ad script on its own: what it loads at start, its banner views and its
// interstitial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsScripts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/store/Prefs.hpp"

namespace {

using adnet::Format;

class AdsScriptsTest : public ::testing::Test {
 protected:
  // The fill and latency settings come before the component exists, because the component sends
  // its first requests as it starts. With every request filled and no delay, three frames are
  // enough for the start-up loads to arrive before a test looks at them.
  AdsScripts& Begin() {
    host.ads().SetFillAll(1);
    host.ads().SetLatency(0);
    AdsScripts& scripts = host.world().CreateObject("AdsScripts").AddComponent<AdsScripts>();
    host.Frames(3);
    return scripts;
  }
  engine::HeadlessHost host;
};

TEST_F(AdsScriptsTest, ItSeedsTheLossCounterAndLoadsAnInterstitialABottomBannerAndARewardedOneAtStart) {
  AdsScripts& scripts = Begin();
  EXPECT_EQ(AdsScripts::instance, &scripts);
  EXPECT_TRUE(engine::Prefs::HasKey("gameOverCount"));
  // The vectors are compared whole, so an extra format, a duplicate or a different order fails
  // here as well as a missing one.
  EXPECT_EQ(host.ads().LoadedFormats(),
            (std::vector<Format>{Format::Banner, Format::Interstitial, Format::Rewarded}));
  EXPECT_EQ(host.ads().ShowingFormats(), std::vector<Format>{Format::Banner})
      << "a loaded view shows by itself";
}

TEST_F(AdsScriptsTest, MakingABannerViewAgainDropsTheOldOneFirst) {
  AdsScripts& scripts = Begin();
  const adnet::BannerView* old = scripts.bannerView2();
  ASSERT_NE(old, nullptr);
  scripts.CreateBannerView2();
  EXPECT_NE(scripts.bannerView2(), nullptr);
  EXPECT_TRUE(host.ads().ShowingFormats().empty()) << "the new view has no advertisement yet";
  // LoadAd fills the square view. MRec then stands alone in the list, since the remade second view
  // still has nothing to show.
  scripts.LoadAd();
  host.Frame();
  EXPECT_EQ(host.ads().ShowingFormats(), std::vector<Format>{Format::MRec});
  scripts.DestroyAd();
  EXPECT_EQ(scripts.bannerView(), nullptr);
  EXPECT_TRUE(host.ads().ShowingFormats().empty());
}

TEST_F(AdsScriptsTest, ShowingTheInterstitialAgainAfterItWasShownOnlyLoadsANewOne) {
  AdsScripts& scripts = Begin();
  scripts.ShowingAds();
  ASSERT_TRUE(host.ads().coversApp());
  ASSERT_TRUE(host.ads().Close());
  host.Frame();
  // The used advertisement is still held after its close, but it can't be shown twice.
  EXPECT_FALSE(scripts.interstitial()->CanShowAd());
  // Emptying the journal here makes its front entry the first thing the second ShowingAds call
  // causes.
  host.ads().TakeJournal();
  scripts.ShowingAds();
  EXPECT_FALSE(host.ads().coversApp()) << "nothing is shown by that call";
  host.Frame();
  const std::vector<std::string> journal = host.ads().TakeJournal();
  ASSERT_FALSE(journal.empty());
  // A search that may match only at position 0 is a prefix test, so the rest of the entry is free
  // to vary.
  EXPECT_EQ(journal.front().rfind("load Interstitial", 0), 0u) << journal.front();
  ASSERT_NE(scripts.interstitial(), nullptr);
  EXPECT_TRUE(scripts.interstitial()->CanShowAd());
}

}  // namespace
