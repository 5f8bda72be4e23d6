#pragma once
// A world with the ad network as its frame system, stepped 1/8 s a frame (a step that
// sums exactly, so latencies and countdowns land on frames), and recorders of what
// the network delivers.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/adnet/Network.hpp"
#include "engine/core/World.hpp"

namespace adnet_test {

inline constexpr float kStep = 0.125f;

class NetworkTest : public ::testing::Test {
 protected:
  NetworkTest() {
    world.AddFrameSystem(network);
    network.SetLatency(0.5);
    network.Seed(7);
  }
  ~NetworkTest() override { world.RemoveFrameSystem(network); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kStep);
  }
  void RunFor(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kStep - 1e-9))); }

  // Loads one advertisement and runs frames until its answer came; null when unfilled.
  std::unique_ptr<adnet::InterstitialAd> LoadInterstitial(adnet::Scope& scope) {
    std::unique_ptr<adnet::InterstitialAd> held;
    adnet::InterstitialAd::Load(
        std::string(adnet::TestAdUnits::Interstitial), {}, scope,
        [&held](std::unique_ptr<adnet::InterstitialAd> ad, auto) { held = std::move(ad); });
    RunFor(network.latency() + kStep);
    return held;
  }
  std::unique_ptr<adnet::RewardedAd> LoadRewarded(adnet::Scope& scope) {
    std::unique_ptr<adnet::RewardedAd> held;
    adnet::RewardedAd::Load(std::string(adnet::TestAdUnits::Rewarded), {}, scope,
                            [&held](std::unique_ptr<adnet::RewardedAd> ad, auto) { held = std::move(ad); });
    RunFor(network.latency() + kStep);
    return held;
  }

  engine::World world;
  adnet::Network network;
};

// What a full-screen advertisement raises, in order: "opened", "impression", "paid
// 1500000 USD", "reward coins 1", "closed", "failed: <message>".
struct EventLog {
  std::vector<std::string> lines;

  void Attach(adnet::FullScreenAd& ad) {
    ad.OnAdFullScreenContentOpened = [this] { lines.push_back("opened"); };
    ad.OnAdImpressionRecorded = [this] { lines.push_back("impression"); };
    ad.OnAdFullScreenContentClosed = [this] { lines.push_back("closed"); };
    ad.OnAdFullScreenContentFailed = [this](const adnet::AdError& e) {
      lines.push_back("failed: " + e.message);
    };
    ad.OnAdPaid = [this](const adnet::AdValue& v) {
      lines.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    };
  }
  std::function<void(const adnet::Reward&)> RewardRecorder() {
    return [this](const adnet::Reward& r) {
      lines.push_back("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
    };
  }
};

}  // namespace adnet_test
