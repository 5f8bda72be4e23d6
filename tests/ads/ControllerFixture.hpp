#pragma once
// An ads controller on its own in a headless world, over a provider the test drives by
// hand: the test says what is loaded and raises the network's events itself. Time of
// the delays comes from a manual wall clock.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdProvider.hpp"
#include "ads/AdsController.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/headless/HeadlessHost.hpp"

namespace ads_test {

class HandProvider : public Ads::Providers::AdProvider {
 public:
  std::map<Ads::AdType, bool> ready;
  std::vector<Ads::AdType> requested;
  std::vector<Ads::AdType> shown;

  bool IsReady(Ads::AdType type) override { return ready[type]; }
  void Request(Ads::AdType type) override { requested.push_back(type); }
  void Show(Ads::AdType type) override {
    shown.push_back(type);
    ready[type] = false;
  }
  void Open(Ads::AdType type) { OnShow.Raise(type, "unit"); }
  void Close(Ads::AdType type) { OnClose.Raise(type, "unit"); }
  void EarnReward(Ads::AdType type) { OnEarnReward.Raise(type, "unit"); }
  void Fail(Ads::AdType type) { OnError.Raise(type, "unit", "the ad could not be shown"); }
};

// One controller in one world; make one at a time (it owns the wall clock while it lives).
class ControllerRig {
 public:
  // Builds the controller with the game's kinds of placement, initialises it and lets
  // the provider report its initialisation.
  void Start(bool keepAcrossScreens = false);
  // The answers of a two-flag show request, one entry per callback run.
  struct Answer {
    bool shown;
    bool rewarded;
  };
  void AskRewarded(const std::string& placement = "rewarded_revive");

  Ads::AdsController& ads() { return *controller; }
  HandProvider& provider() { return *hand; }

  engine::ManualWallClock clock;  // before the host: the world goes first
  engine::HeadlessHost host;
  Ads::AdsController* controller = nullptr;
  HandProvider* hand = nullptr;
  std::vector<Answer> answers;
};

class ControllerFixture : public ::testing::Test, public ControllerRig {};

}  // namespace ads_test
