// What the controller does with the provider's events.
#include "ads/AdFailureLog.hpp"
#include "ads/AdsController.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/WallClock.hpp"

namespace Ads {

// Meant to run once per provider, as a second call would make each handler run twice per event.
// The handlers capture a bare this, which relies on the controller owning the provider.
void AdsController::SubscribeToProvider(Providers::AdProvider& p) {
  p.OnError.Add([this](AdType t, const std::string& unit, const std::string& m) { HandleError(t, unit, m); });
  p.OnLoad.Add([this](AdType t, const std::string& unit) { HandleLoad(t, unit); });
  p.OnShow.Add([this](AdType t, const std::string& unit) { HandleShow(t, unit); });
  p.OnClose.Add([this](AdType t, const std::string& unit) { HandleClose(t, unit); });
  p.OnEarnReward.Add([this](AdType t, const std::string& unit) { HandleEarnReward(t, unit); });
  p.OnPaid.Add([this](AdType t, const std::string& unit, const Revenue& r) { HandlePaid(t, unit, r); });
  p.OnInitialize.Add([this] { HandleInitialize(); });
}

// Only a failure of the advertisement the routine waits to see close ends its waits. Any
// other error (another kind's load, a load of the same kind after the close) leaves them:
// a reward on its way after the close still reaches the routine's answer.
void AdsController::HandleError(AdType type, const std::string& adUnit, const std::string& message) {
  showAdResult = false;
  if (waitForShowAd && waitForShowPlacement != nullptr && waitForShowPlacement->type == type) {
    waitForShowAd = false;
    waitForEarnReward = false;
  }
  // Applies to failed shows as well as loads: failures in a row wait 2, 4, 8 and so on up to 64
  // seconds. It precedes the raise, so a subscriber asking RetryDue sees the new time.
  ScheduleRetry(type);
  OnError.Raise(type);
  LogProviderError(message, "OnAdError: " + std::string(AdTypeName(type)) + " " + adUnit + " " + message);
}

void AdsController::HandleLoad(AdType type, const std::string& adUnit) {
  engine::Log::Info("OnAdLoaded: " + std::string(AdTypeName(type)) + " " + adUnit);
  ResetRetry(type);
  OnLoaded.Raise(type);
}

void AdsController::HandleShow(AdType type, const std::string& /*adUnit*/) {
  Placement* placement = GetCurrentPlacement(type);
  // No current placement means the controller has nothing to attribute this show to, so no delay
  // or result changes.
  if (placement == nullptr) return;
  ResetRetry(type);
  switch (type) {
    case AdType::Interstitial:
    case AdType::Rewarded:
    case AdType::RewardedInterstitial:
    case AdType::MRec:
      delayAppOpenTime = 5;
      showAdResult = true;
      // Only these two kinds stamp a time, taken at opening; the other kinds in this group only
      // start the app-open delay.
      if (type == AdType::Rewarded) LastRewardedShow = engine::WallClock::Now();
      if (type == AdType::Interstitial) LastInterstitialShow = engine::WallClock::Now();
      break;
    case AdType::AppOpen:
    case AdType::Banner: showAdResult = true; break;
  }
  engine::Log::Info("OnAdOpen: " + placement->placement);
  OnOpen.Raise(*placement);
}

void AdsController::HandleClose(AdType type, const std::string& /*adUnit*/) {
  Placement* placement = GetCurrentPlacement(type);
  if (placement == nullptr) return;
  engine::Log::Info("OnAdClose: " + placement->placement);
  OnClose.Raise(*placement);
  // Stamped at the close, so time spent on screen does not count towards it; OnClose subscribers
  // still see the previous value.
  placement->lastShow = engine::WallClock::Now();
  if (type == AdType::Rewarded) {
    // Ends the wait of an earlier advertisement first, so that only one reward wait runs at a
    // time.
    StopRewardWait();
    rewardRoutine_ = StartCoroutine(GetReward(placement));
  }
  if (waitForShowAd && waitForShowPlacement == placement) waitForShowAd = false;
  // Comes after the show wait has ended, so an error raised by a new request no longer matches it
  // in HandleError and cannot cancel the reward wait.
  RequestAll();
}

void AdsController::HandleEarnReward(AdType type, const std::string& /*adUnit*/) {
  const Placement* placement = GetCurrentPlacement(type);
  if (placement == nullptr) return;
  engine::Log::Info("OnAdEarnReward: " + placement->placement);
  // Set before the ledger is asked: if a routine still awaits this show, PassOnLateReward returns
  // at once and the flag is left for that routine.
  earnedReward = true;
  PassOnLateReward();
}

void AdsController::HandlePaid(AdType type, const std::string& adUnit, const Revenue& revenue) {
  const Placement* placement = GetCurrentPlacement(type);
  engine::Log::Info("OnAdPaid: " + (placement != nullptr ? placement->placement : std::string("none")) + " " +
                    adUnit + " " + std::to_string(revenue.value) + " " + revenue.currencyCode);
  // Raised even without a current placement, so subscribers must accept a null pointer.
  OnPaid.Raise(placement, revenue);
}

void AdsController::HandleInitialize() {
  IsInitialized = true;
  currentPlacements.clear();
  // Null entries mark kinds that have an ad unit but no placement shown yet.
  for (const AdType type : adProvider->InitializedAdTypes) currentPlacements[type] = nullptr;
  RequestAll();
}

}  // namespace Ads
