// Banner views: they show by themselves once loaded unless hidden, and each load that
// comes on screen is paid once.

#include <gtest/gtest.h>

#include "engine/adnet/PaidValues.hpp"
#include "tests/adnet/AdnetTestSupport.hpp"

namespace {

using adnet::Format;
using adnet_test::NetworkTest;
using Lines = std::vector<std::string>;

// Handlers installed by Watch and by the tests append to one shared list, so an expected list
// checks both what was raised and in what order. The list is a fixture member, so a late callback
// would still have somewhere to record itself after its view is gone.
class BannerTest : public NetworkTest {
 protected:
  // Records what the view raises.
  void Watch(adnet::BannerView& view) {
    view.OnBannerAdLoaded = [this] { heard.push_back("loaded"); };
    view.OnBannerAdLoadFailed = [this](const adnet::AdError& e) { heard.push_back("failed: " + e.message); };
    view.OnAdPaid = [this](const adnet::AdValue& v) {
      heard.push_back("paid " + std::to_string(v.valueMicros));
    };
  }
  // Runs one frame past the latency because the paid event comes a frame after the load. With 0.5
  // s and steps of 0.125 s that is five frames: the fourth delivers the answer, the fifth the
  // payment.
  void Load(adnet::BannerView& view) {
    view.LoadAd({});
    RunFor(network.latency() + adnet_test::kStep);
  }
  Lines heard;
};

TEST_F(BannerTest, ALoadedViewShowsByItselfAndIsPaidForIt) {
  adnet::BannerView view(std::string(adnet::TestAdUnits::Banner), adnet::kBannerSize,
                         adnet::AdPosition::Bottom);
  Watch(view);
  EXPECT_EQ(view.format(), Format::Banner);
  EXPECT_FALSE(view.visible());
  // The answer waits for the network's step even when it is certain, so nothing has been heard
  // right after the call.
  view.LoadAd({});
  EXPECT_TRUE(heard.empty());
  RunFor(network.latency() + adnet_test::kStep);
  EXPECT_TRUE(view.hasAd());
  EXPECT_TRUE(view.visible());
  EXPECT_EQ(heard, (Lines{"loaded", "paid 50000"}));
  EXPECT_EQ(network.ShowingFormats(), std::vector<Format>{Format::Banner});
  EXPECT_EQ(network.LoadedFormats(), std::vector<Format>{Format::Banner});

  // Cleared so that the next expectations count only what re-showing and reloading raise.
  heard.clear();
  view.Hide();
  view.Show();
  Frames(2);
  EXPECT_TRUE(heard.empty()) << "showing the same advertisement again is not paid again";
  Load(view);
  EXPECT_EQ(heard, (Lines{"loaded", "paid 50000"})) << "a fresh advertisement on screen is";
}

TEST_F(BannerTest, AHiddenViewStaysHiddenWhenItLoadsAndIsPaidWhenShown) {
  adnet::BannerView view("unit", adnet::kBannerSize, adnet::AdPosition::Top);
  Watch(view);
  // Hiding before there is an advertisement is remembered: the load fills but does not bring the
  // view on screen, and no payment is queued until Show.
  view.Hide();
  Load(view);
  EXPECT_TRUE(view.hasAd());
  EXPECT_FALSE(view.visible());
  EXPECT_EQ(heard, Lines{"loaded"});
  EXPECT_TRUE(network.ShowingFormats().empty());
  view.Show();
  EXPECT_TRUE(view.visible());
  Frames(1);
  EXPECT_EQ(heard, (Lines{"loaded", "paid 50000"}));
}

TEST_F(BannerTest, AViewHiddenByItsLoadedHandlerWasNeverSeen) {
  adnet::BannerView view("unit", adnet::kBannerSize, adnet::AdPosition::Bottom);
  // The handler runs while the load is being delivered, before the view counts as shown. The
  // journal therefore ends at the fill line, with no paid line after it, although Load runs a
  // further frame.
  view.OnBannerAdLoaded = [&view] { view.Hide(); };
  view.OnAdPaid = [this](const adnet::AdValue&) { heard.push_back("paid"); };
  Load(view);
  EXPECT_FALSE(view.visible());
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(network.TakeJournal(), Lines{"load Banner unit: filled"});
}

TEST_F(BannerTest, ADestroyedViewDoesNothingAndItsEventsAreDropped) {
  adnet::BannerView view("unit", adnet::kMediumRectangleSize, adnet::AdPosition::Center);
  Watch(view);
  EXPECT_EQ(view.format(), Format::MRec);
  view.LoadAd({});
  // Destroyed with its load still pending, so neither the loaded nor the failed handler may run.
  // The later Show and LoadAd must leave the view as it is, not revive it.
  view.Destroy();
  RunFor(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(view.hasAd());
  view.Show();
  view.LoadAd({});
  RunFor(1);
  EXPECT_TRUE(view.destroyed());
  EXPECT_FALSE(view.visible());
  EXPECT_TRUE(heard.empty());

  // Dropping a view with its paid event still queued.
  auto dropped = std::make_unique<adnet::BannerView>("unit", adnet::kBannerSize, adnet::AdPosition::Bottom);
  dropped->OnAdPaid = [this](const adnet::AdValue&) { heard.push_back("paid"); };
  dropped->LoadAd({});
  RunFor(network.latency());  // loaded in the last of these frames; paid next frame
  ASSERT_TRUE(dropped->visible());
  // The paid handler captures the test and not the view, so it could still record if it were
  // called. An empty list shows that the queued event was dropped with its view.
  dropped.reset();
  Frames(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(network.ShowingFormats().empty());
}

TEST_F(BannerTest, MRecFillIsItsOwnAndFailuresAreReported) {
  // The size given to the constructor decides the format, and fill is kept per format. With the
  // same unit id, the MRec goes unfilled while the banner still fills.
  network.SetFill(Format::MRec, 0);
  adnet::BannerView mrec("unit", adnet::kMediumRectangleSize, adnet::AdPosition::Center);
  adnet::BannerView banner("unit", adnet::kBannerSize, adnet::AdPosition::Bottom);
  adnet::BannerView empty("", adnet::kBannerSize, adnet::AdPosition::Bottom);
  Watch(mrec);
  Load(mrec);
  EXPECT_EQ(heard, Lines{"failed: No fill."});
  EXPECT_FALSE(mrec.hasAd());
  Load(banner);
  EXPECT_TRUE(banner.visible());
  heard.clear();
  Watch(empty);
  Load(empty);
  EXPECT_EQ(heard, Lines{"failed: The ad unit id is empty."});
}

}  // namespace
