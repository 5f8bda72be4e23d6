// Loads and initialisation: fill, latency on the network's clock, errors, the order of
// delivery, and the lifetime rule (a receiver that is gone hears nothing).

#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "tests/adnet/AdnetTestSupport.hpp"

namespace {

using adnet::Format;
using adnet_test::NetworkTest;

class LoadTest : public NetworkTest {
 protected:
  // The answers of `count` interstitial loads asked at once: true = filled.
  std::vector<bool> Answers(int count) {
    std::vector<bool> answers(static_cast<std::size_t>(count));
    std::vector<int> done(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      adnet::InterstitialAd::Load("unit", {}, scope, [&answers, &done, i](auto ad, auto error) {
        EXPECT_NE(ad == nullptr, !error.has_value()) << "exactly one of the two is set";
        answers[static_cast<std::size_t>(i)] = ad != nullptr;
        ++done[static_cast<std::size_t>(i)];
      });
    }
    RunFor(network.latency() + adnet_test::kStep);
    for (int d : done) EXPECT_EQ(d, 1);
    return answers;
  }

  adnet::Scope scope;
};

TEST_F(LoadTest, FillNeverAlwaysAndAtARateThatTheSeedRepeats) {
  network.SetFill(Format::Interstitial, 0);
  EXPECT_EQ(Answers(20), std::vector<bool>(20, false));
  network.SetFill(Format::Interstitial, 1);
  EXPECT_EQ(Answers(20), std::vector<bool>(20, true));

  // Fill 0 and 1 draw nothing from the random source: after them a seeded network
  // answers as a fresh one with that seed.
  network.SetFill(Format::Interstitial, 0.5);
  const std::vector<bool> afterCertainOnes = Answers(40);
  network.Seed(7);
  const std::vector<bool> fresh = Answers(40);
  EXPECT_EQ(afterCertainOnes, fresh);
  const auto filled = std::count(fresh.begin(), fresh.end(), true);
  EXPECT_GT(filled, 10);
  EXPECT_LT(filled, 30);
  network.Seed(8);
  EXPECT_NE(Answers(40), fresh);
}

TEST_F(LoadTest, TheAnswerArrivesAfterTheLatencyOfTheNetworkClockNotOfGameTime) {
  network.SetLatency(1.0);
  world.time().timeScale = 0;  // the game paused: the network's clock runs on unscaled time
  bool answered = false;
  adnet::RewardedAd::Load("unit", {}, scope, [&answered](auto, auto) { answered = true; });
  Frames(7);  // 0.875 s
  EXPECT_FALSE(answered);
  EXPECT_DOUBLE_EQ(network.clock(), 0.875);
  network.StepCovered(adnet_test::kStep);  // the clock also runs while a card covers the app
  EXPECT_FALSE(answered) << "nothing is delivered while covered";
  Frames(1);
  EXPECT_TRUE(answered);
}

TEST_F(LoadTest, ALoadAlreadyUnderWayKeepsItsAnswerAndItsLatency) {
  network.SetFill(Format::Rewarded, 1);
  std::unique_ptr<adnet::RewardedAd> held;
  adnet::RewardedAd::Load("unit", {}, scope, [&held](auto ad, auto) { held = std::move(ad); });
  network.SetFill(Format::Rewarded, 0);
  network.SetLatency(10);
  Frames(4);
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->CanShowAd());
  EXPECT_EQ(held->responseInfo(), "test advertisement from the Twofold test network");
  EXPECT_EQ(held->adUnitId(), "unit");
  EXPECT_EQ(held->format(), Format::Rewarded);
}

TEST_F(LoadTest, FailedLoadsSayWhy) {
  struct Case {
    const char* adUnitId;
    double fill;
    int code;
    const char* message;
  };
  for (const Case& c : {Case{"", 1, 1, "The ad unit id is empty."}, Case{"unit", 0, 3, "No fill."}}) {
    network.SetFillAll(c.fill);
    std::optional<adnet::AdError> error;
    bool gotAd = false;
    adnet::AppOpenAd::Load(c.adUnitId, adnet::ScreenOrientation::Portrait, {}, scope,
                           [&](auto ad, auto e) { gotAd = ad != nullptr, error = e; });
    RunFor(network.latency() + adnet_test::kStep);
    ASSERT_TRUE(error.has_value()) << c.message;
    EXPECT_FALSE(gotAd);
    EXPECT_EQ(error->code, c.code);
    EXPECT_EQ(error->message, c.message);
  }
}

TEST_F(LoadTest, NothingRunsInsideTheCallThatCausedItAndCallbacksRunInTheOrderQueued) {
  network.SetLatency(0);
  std::vector<std::string> order;
  adnet::InterstitialAd::Load("a", {}, scope, [&](auto, auto) { order.push_back("interstitial"); });
  adnet::MobileAds::Initialize(scope, [&](const adnet::InitializationStatus& status) {
    order.push_back("initialized");
    ASSERT_EQ(status.adapterStatusMap.count("TwofoldTestNetwork"), 1u);
    EXPECT_EQ(status.adapterStatusMap.at("TwofoldTestNetwork").state, adnet::AdapterStatus::State::Ready);
    // Queued during the network's step: waits for the next one.
    adnet::RewardedAd::Load("b", {}, scope,
                            [&](auto, auto) { order.push_back("rewarded, one frame later"); });
  });
  adnet::AppOpenAd::Load("c", adnet::ScreenOrientation::Portrait, {}, scope,
                         [&](auto, auto) { order.push_back("app open"); });
  EXPECT_TRUE(order.empty());
  EXPECT_FALSE(network.initialized());
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"interstitial", "initialized", "app open"}));
  EXPECT_TRUE(network.initialized());
  Frames(1);
  EXPECT_EQ(order.back(), "rewarded, one frame later");
}

TEST_F(LoadTest, ASecondRequestWhileLoadingIsAnotherLoad) {
  std::vector<std::unique_ptr<adnet::InterstitialAd>> ads;
  for (int i = 0; i < 2; ++i) {
    adnet::InterstitialAd::Load("unit", {}, scope, [&ads](auto ad, auto) { ads.push_back(std::move(ad)); });
  }
  RunFor(1);
  ASSERT_EQ(ads.size(), 2u);
  EXPECT_NE(ads[0], nullptr);
  EXPECT_NE(ads[1], nullptr);
  EXPECT_NE(ads[0].get(), ads[1].get());
}

// A component-like owner: its scope dies with it, and its callbacks capture it.
struct Owner {
  adnet::Scope scope;
  std::vector<std::string> heard;
};

TEST_F(LoadTest, CallbacksOfAReceiverThatIsGoneAreDropped) {
  auto owner = std::make_unique<Owner>();
  Owner* raw = owner.get();
  adnet::InterstitialAd::Load("unit", {}, owner->scope, [raw](auto, auto) { raw->heard.push_back("load"); });
  adnet::MobileAds::Initialize(owner->scope, [raw](const auto&) { raw->heard.push_back("init"); });
  owner.reset();
  RunFor(1);  // under ASan a call that reached the owner would be a use after free
  EXPECT_EQ(network.TakeJournal(), std::vector<std::string>{}) << "nothing was delivered";

  // One callback destroys a receiver whose callback is due in the same step.
  network.SetLatency(0);
  auto first = std::make_unique<Owner>();
  auto second = std::make_unique<Owner>();
  Owner* secondRaw = second.get();
  adnet::MobileAds::Initialize(first->scope, [&second](const auto&) { second.reset(); });
  adnet::MobileAds::Initialize(second->scope,
                               [secondRaw](const auto&) { secondRaw->heard.push_back("init"); });
  Frames(1);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(network.TakeJournal(), std::vector<std::string>{"initialized"}) << "the second one was dropped";
}

TEST_F(LoadTest, AnAdDroppedInItsOwnHandlerIsSafe) {
  auto ad = LoadInterstitial(scope);
  ASSERT_NE(ad, nullptr);
  int closed = 0;
  ad->OnAdFullScreenContentClosed = [&ad, &closed] {
    ad.reset();  // as a provider does: drop it, then load the next one
    ++closed;
  };
  ad->Show();
  EXPECT_TRUE(network.Close());
  Frames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ad, nullptr);
  EXPECT_FALSE(network.coversApp());
}

TEST(LoadWithoutNetworkTest, AReceiverMadeWithNoNetworkCurrentIsInert) {
  ASSERT_FALSE(adnet::Network::HasCurrent());
  const engine::LogCapture log;
  adnet::Scope scope;
  EXPECT_EQ(scope.receiverId(), 0u);
  EXPECT_TRUE(log.Contains("no network is current"));
  bool called = false;
  adnet::InterstitialAd::Load("unit", {}, scope, [&called](auto, auto) { called = true; });
  adnet::BannerView banner("unit", adnet::kBannerSize, adnet::AdPosition::Bottom);
  banner.LoadAd({});
  banner.Hide();
  banner.Show();
  adnet::MobileAds::SetRequestConfiguration({true});
  EXPECT_FALSE(called);
  EXPECT_FALSE(banner.visible());
}

}  // namespace
