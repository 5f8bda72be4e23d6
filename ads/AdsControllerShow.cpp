// Showing placements: the direct show, the show routine with its reward wait, and the
// request routine.
#include <utility>

#include "ads/AdsController.hpp"
#include "engine/core/Time.hpp"

namespace Ads {

void AdsController::Show(std::string_view name) {
  if (Placement* placement = GetPlacement(name)) Show(*placement, nullptr);
}

// Fires and forgets: the callback runs right after the provider is told to show, not when the
// advertisement closes. If the placement isn't ready, or an app-open one is still held back by
// delayAppOpenTime, it returns without calling the callback.
void AdsController::Show(Placement& placement, const std::function<void()>& callback) {
  if (!IsReady(placement)) return;
  if (placement.type == AdType::AppOpen && delayAppOpenTime > 0) return;
  currentPlacements[placement.type] = &placement;
  earnedReward = false;
  adProvider->Show(placement.type);
  if (placement.type == AdType::Rewarded) RecordRewardedShow(placement);
  if (callback) callback();
}

void AdsController::Show(std::string_view name, ShowCallback callback) {
  Placement* placement = GetPlacement(name);
  if (placement == nullptr) {
    if (callback) callback(false);
    return;
  }
  StartShowRoutine(*placement, std::move(callback), nullptr, nullptr);
}

void AdsController::Show(std::string_view name, RewardCallback callback) {
  Show(name, std::move(callback), nullptr);
}

void AdsController::Show(std::string_view name, RewardCallback callback, LateRewardCallback lateReward) {
  Placement* placement = GetPlacement(name);
  if (placement == nullptr) {
    if (callback) callback(false, false);
    return;
  }
  StartShowRoutine(*placement, nullptr, std::move(callback), std::move(lateReward));
}

void AdsController::StartShowRoutine(Placement& placement, ShowCallback oneFlag, RewardCallback twoFlags,
                                     LateRewardCallback lateReward) {
  // There is one show routine at a time. Stopping the old one means its callback never runs, so a
  // caller that needs an answer has to settle its earlier request before asking again.
  ReleaseRewardedShow();
  StopCoroutine(showRoutine_);
  showRoutine_ =
      StartCoroutine(ShowRoutine(&placement, std::move(oneFlag), std::move(twoFlags), std::move(lateReward)));
}

engine::Routine AdsController::ShowRoutine(Placement* placement, ShowCallback oneFlag,
                                           RewardCallback twoFlags, LateRewardCallback lateReward) {
  std::uint64_t rewardedShow = 0;
  showAdResult = false;
  // Whatever reward signal came before belongs to another advertisement.
  earnedReward = false;
  StopRewardWait();
  if (IsReady(*placement)) {
    // The flags go up before Show, because a provider that reports back inside Show would
    // otherwise have its answer overwritten, and the waits below would never end.
    waitForShowPlacement = placement;
    waitForShowAd = true;
    waitForEarnReward = true;
    // Show can return early without a word, so the count is compared before and after. If it
    // hasn't moved, rewardedShow stays 0 and lateReward is not claimed.
    const std::uint64_t showsBefore = rewardedShows_;
    Show(*placement, nullptr);
    if (rewardedShows_ != showsBefore) rewardedShow = ClaimRewardedShow(std::move(lateReward));
    co_await engine::WaitUntil([this] { return !waitForShowAd; });
    // Other types skip this second wait and answer as soon as the first flag drops.
    if (placement->type == AdType::Rewarded)
      co_await engine::WaitUntil([this] { return !waitForEarnReward; });
  }
  // Cleared before the callback, which may start the next routine at once.
  waitForShowPlacement = nullptr;
  if (twoFlags) {
    const bool rewarded = AnswerRewardedShow(rewardedShow, earnedReward);
    earnedReward = false;
    twoFlags(showAdResult, rewarded);
  } else {
    AnswerRewardedShow(rewardedShow, earnedReward);
    if (oneFlag) oneFlag(showAdResult);
  }
}

void AdsController::StopRewardWait() {
  StopCoroutine(rewardRoutine_);
  rewardRoutine_ = {};
}

// Gives the reward signal two seconds of frame time to arrive. With frames of 0.5 s it gives up
// after four: 2, 1.5, 1, 0.5, 0.
engine::Routine AdsController::GetReward(Placement* placement) {
  float timeout = 2;
  while (timeout > 0 && !earnedReward) {
    timeout -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  if (earnedReward) {
    OnRewarded.Raise(*placement);
  } else {
    OnRewardedFailed.Raise(*placement);
  }
  // Lowered last, so the listeners of both events have run before ShowRoutine goes on to its
  // answer.
  waitForEarnReward = false;
}

void AdsController::Request(std::string_view name, float timeout, ShowCallback callback) {
  Placement* placement = GetPlacement(name);
  if (placement == nullptr) {
    if (callback) callback(false);
    return;
  }
  // A newer request replaces the one being polled, whose callback is then never called.
  StopCoroutine(requestRoutine_);
  requestRoutine_ = StartCoroutine(RequestRoutine(placement, timeout, std::move(callback)));
}

engine::Routine AdsController::RequestRoutine(Placement* placement, float timeout, ShowCallback callback) {
  Request(*placement);
  while (true) {
    // A placement that is ready at once answers without waiting a frame.
    if (IsReady(*placement)) {
      if (callback) callback(true);
      co_return;
    }
    timeout -= engine::Time::deltaTime();
    co_await engine::NextFrame();
    // Tested after the frame, with a last look at readiness. Even a timeout of 0 therefore gets
    // one frame before the answer.
    if (timeout <= 0) {
      const bool ready = IsReady(*placement);
      if (callback) callback(ready);
      co_return;
    }
  }
}

}  // namespace Ads
