// The provider over the ad network: its loading bookkeeping, the ad units it uses, the
// reward signal of rewarded advertisements and the paid values it reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdMobProvider.hpp"
#include "engine/headless/HeadlessHost.hpp"

namespace {

using Ads::AdType;
using Ads::Providers::AdMobProvider;

// Drives a real AdMobProvider against the headless host's ad network and checks both the events it
// raises and the state it reports. Begin sets fill and latency, initialises the provider and
// subscribes a recorder to its events. ShowLoaded then takes a kind from request to screen and
// empties the record first, so a test sees just what followed the show. Loading takes host time,
// so the tests advance the host between a request and its result. The fixture tests inherit one
// rig each, while the reward table builds a fresh one per case.
struct ProviderRig {
  // Every kind filled after `latency`; the provider initialised (one frame later).
  void Begin(bool testMode, double latency = 0.5) {
    // Begin offers an advertisement for every format, so a test that wants a failed load has to
    // switch its own format off after calling Begin.
    host.ads().SetFillAll(1);
    host.ads().SetLatency(latency);
    provider.Initialize(testMode, false, "key", "app-open", "banner", "interstitial", "rewarded", "ri",
                        "mrec");
    // Load is the one event recorded with its ad unit. The other handlers pass an empty unit, so
    // their entries stay short, such as "show Rewarded".
    provider.OnLoad.Add([this](AdType type, const std::string& unit) { Note("load", type, unit); });
    provider.OnError.Add([this](AdType type, const std::string&, const std::string& message) {
      Note("error " + message, type, "");
    });
    provider.OnShow.Add([this](AdType type, const std::string&) { Note("show", type, ""); });
    provider.OnClose.Add([this](AdType type, const std::string&) { Note("close", type, ""); });
    provider.OnEarnReward.Add([this](AdType type, const std::string&) { Note("reward", type, ""); });
    provider.OnPaid.Add(
        [this](AdType type, const std::string&, const Ads::Revenue&) { Note("paid", type, ""); });
    // The handlers are attached before this frame, in which initialisation completes.
    host.Frame();
    ASSERT_TRUE(provider.IsInitialized);
  }
  // "load", Interstitial and "twofold-test/interstitial" become "load Interstitial
  // twofold-test/interstitial". An empty unit leaves no trailing space, which matters because the
  // tests compare whole strings.
  void Note(const std::string& what, AdType type, const std::string& unit) {
    events.push_back(what + " " + std::string(Ads::AdTypeName(type)) + (unit.empty() ? "" : " " + unit));
  }
  // Loads one and puts it on screen.
  void ShowLoaded(AdType type) {
    provider.Request(type);
    // One second outlasts Begin's default latency of 0.5 s. A rig begun with a latency above one
    // second would fail the assertion below.
    host.RunFor(1);
    ASSERT_TRUE(provider.IsReady(type));
    events.clear();
    provider.Show(type);
    host.Frame();
  }

  engine::HeadlessHost host;
  AdMobProvider provider;
  std::vector<std::string> events;
};

class AdMobProviderTest : public ::testing::Test, public ProviderRig {};

TEST_F(AdMobProviderTest, ASecondRequestWhileTheFirstLoadsDoesNothing) {
  Begin(true);
  provider.Request(AdType::Interstitial);
  provider.Request(AdType::Interstitial);
  EXPECT_TRUE(provider.IsLoading(AdType::Interstitial));
  // Both requests fall inside the 0.5 s latency with no frame between them. One entry here and one
  // load event below show that the second started nothing.
  EXPECT_EQ(provider.RequestingAdTypes.size(), 1u);
  host.RunFor(1);
  EXPECT_EQ(events, std::vector<std::string>{"load Interstitial twofold-test/interstitial"});
  EXPECT_FALSE(provider.IsLoading(AdType::Interstitial));
  EXPECT_TRUE(provider.IsReady(AdType::Interstitial));
}

TEST_F(AdMobProviderTest, TestModeUsesTheNetworksTestUnitsButAKindStillNeedsItsOwnIdentifier) {
  // Begin is bypassed because it gives every kind an identifier, and this test needs some kinds
  // without one.
  host.ads().SetFillAll(1);
  provider.Initialize(true, false, "", "app-open", "", "interstitial", "rewarded", "", "");
  // Read without running a frame: Initialize fills this list itself and leaves out the kinds that
  // were given no identifier.
  EXPECT_EQ(provider.InitializedAdTypes,
            (std::vector<AdType>{AdType::AppOpen, AdType::Interstitial, AdType::Rewarded}));
  EXPECT_EQ(provider.AdUnitFor(AdType::Rewarded), "twofold-test/rewarded");
  provider.Request(AdType::Banner);
  EXPECT_FALSE(provider.IsLoading(AdType::Banner)) << "no identifier, no request";
  host.RunFor(1);
  EXPECT_FALSE(provider.IsReady(AdType::Banner));
  EXPECT_EQ(provider.bannerView(), nullptr);
  // The mode is consulted at each AdUnitFor call, so flipping it after initialisation switches
  // Rewarded to the configured unit at once.
  provider.IsTest = false;
  EXPECT_EQ(provider.AdUnitFor(AdType::Rewarded), "rewarded");
}

TEST_F(AdMobProviderTest, ALoadThatFindsNoAdvertisementEndsWithAnErrorAndIsNotRetried) {
  Begin(false);
  host.ads().SetFill(adnet::Format::Interstitial, 0);
  provider.Request(AdType::Interstitial);
  // With a latency of 0.5 s, a retry straight after the failure would fail again at about 1 s and
  // add a second error to the list.
  host.RunFor(2);
  EXPECT_EQ(events, std::vector<std::string>{"error No fill. Interstitial"});
  EXPECT_FALSE(provider.IsLoading(AdType::Interstitial));
  EXPECT_FALSE(provider.IsReady(AdType::Interstitial));
}

TEST_F(AdMobProviderTest, ABannerThatFinishesLoadingAfterItWasShownIsHiddenAgain) {
  Begin(false);
  provider.Request(AdType::Banner);
  provider.Show(AdType::Banner);  // the view exists, nothing is loaded in it yet
  host.RunFor(1);
  ASSERT_NE(provider.bannerView(), nullptr);
  EXPECT_TRUE(provider.bannerView()->hasAd());
  // The finished load puts the view out of sight even though Show came first, so the caller has to
  // call Show again once the banner is loaded.
  EXPECT_FALSE(provider.bannerView()->visible());
  EXPECT_EQ(events.front(), "load Banner banner");
  provider.Show(AdType::Banner);
  EXPECT_TRUE(provider.bannerView()->visible());
  provider.Hide(AdType::Banner);
  EXPECT_FALSE(provider.bannerView()->visible());
  provider.Destroy(AdType::Banner);
  EXPECT_NE(provider.bannerView(), nullptr) << "the reference stays";
  // After Destroy a null check on bannerView() is not enough to tell whether the banner can be
  // used; destroyed() has to be asked as well.
  EXPECT_TRUE(provider.bannerView()->destroyed());
}

// In live mode the reward is raised together with the paid event, just ahead of it, so an
// advertisement that is not paid gives none. In test mode the close raises it even when nothing
// was paid.
TEST(AdMobProviderRewards, TheRewardSignalIsThePaidEventAndInTestModeAlsoTheClose) {
  struct Case {
    bool testMode;
    adnet::RewardTiming::When when;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {false,
       adnet::RewardTiming::When::BeforeClose,
       {"show Rewarded", "reward Rewarded", "paid Rewarded", "close Rewarded"}},
      {false, adnet::RewardTiming::When::Never, {"show Rewarded", "close Rewarded"}},
      {true, adnet::RewardTiming::When::Never, {"show Rewarded", "close Rewarded", "reward Rewarded"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.testMode ? "test mode" : "live");
    ProviderRig t;
    t.Begin(c.testMode);
    t.host.ads().SetRewardTiming({c.when, 0});
    t.ShowLoaded(AdType::Rewarded);
    // The extra half second puts the close after the countdown. In the first case the reward and
    // paid events have arrived by then.
    t.host.RunFor(adnet::Network::kRewardedCountdown + 0.5);
    ASSERT_TRUE(t.host.ads().Close());
    t.host.Frames(2);
    EXPECT_EQ(t.events, c.events);
  }
}

TEST_F(AdMobProviderTest, AnAppOpenAdvertisementLoadsQuietlyAndIsLoadedAgainWhenItCloses) {
  Begin(false);
  provider.Show(AdType::AppOpen);  // nothing held: nothing happens
  host.Frame();
  EXPECT_TRUE(host.ads().ShowingFormats().empty());
  provider.Request(AdType::AppOpen);
  host.RunFor(1);
  EXPECT_TRUE(events.empty()) << "no load event for app-open advertisements";
  EXPECT_TRUE(provider.IsReady(AdType::AppOpen));
  // Ready and loading are both true here, unlike for an interstitial, whose loading mark ends with
  // the load. IsLoading therefore does not mean that there is nothing to show.
  EXPECT_TRUE(provider.IsLoading(AdType::AppOpen)) << "until it opens";
  provider.Show(AdType::AppOpen);
  host.Frame();
  ASSERT_TRUE(host.ads().Close());
  host.Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"show AppOpen", "paid AppOpen", "close AppOpen"}));
  EXPECT_FALSE(provider.holdsAppOpenAd());
  // The close both drops the held advertisement and starts the next load, without a call from the
  // test.
  EXPECT_TRUE(provider.IsLoading(AdType::AppOpen)) << "the next one is on its way at once";
  host.RunFor(1);
  EXPECT_TRUE(provider.IsReady(AdType::AppOpen));
}

TEST(AdMobProviderRevenue, PaidMicroUnitsBecomeCurrencyUnits) {
  // 1,500,000 micro-units divided by 1,000,000 give 1.5, which a double holds exactly, so the
  // plain equality below is sound. The ad unit also serves as the placement.
  const Ads::Revenue revenue = AdMobProvider::GetRevenue("unit-7", {1500000, "EUR"});
  EXPECT_EQ(revenue.value, 1.5);
  EXPECT_EQ(revenue.currencyCode, "EUR");
  EXPECT_EQ(revenue.provider, "admob");
  EXPECT_EQ(revenue.adUnit, "unit-7");
  EXPECT_EQ(revenue.placement, "unit-7");
  EXPECT_TRUE(revenue.countryCode.empty());
  EXPECT_TRUE(revenue.network.empty());
}

}  // namespace
