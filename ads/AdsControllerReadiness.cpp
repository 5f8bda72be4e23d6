// Whether a placement may show now, and keeping the provider loading.
#include <algorithm>
#include <cstdio>

#include "ads/AdsController.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/WallClock.hpp"

namespace Ads {

namespace {

bool Contains(const std::vector<AdType>& list, AdType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

double SecondsSince(double time) { return engine::WallClock::Now() - time; }

// Three decimals keep the log short: 12.3456 becomes 12.346.
std::string Seconds(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

std::string DelayedLine(AdType type, const char* last, double since, int timeout) {
  return "OnAdDelayed: " + std::string(AdTypeName(type)) + " Last " + last + " displayed " + Seconds(since) +
         "sec ago. Timeout: " + std::to_string(timeout) + "sec";
}

}  // namespace

// enabledAd is a list of what is allowed, so an empty list disables every type.
bool AdsController::IsEnabled(AdType type) const {
  if (Contains(enabledAd, type)) return true;
  engine::Log::Info(std::string(AdTypeName(type)) + " is disabled!");
  return false;
}

// True means the placement must not show. The loop only builds the comma-separated list for the
// log line.
bool AdsController::Skip(const Placement& placement) const {
  if (!Contains(skipAd, placement.type)) return false;
  std::string names;
  for (const AdType type : skipAd) names += (names.empty() ? "" : ",") + std::string(AdTypeName(type));
  engine::Log::Info("OnAdSkiped: " + std::string(AdTypeName(placement.type)) + ", Skip ad types: " + names);
  return true;
}

bool AdsController::IsDelayed(const Placement& placement) const {
  const AdType type = placement.type;
  switch (type) {
    case AdType::Rewarded: {
      const double since = SecondsSince(LastRewardedShow);
      // The limit itself passes: with a delay of 30, a show 29.9 s after the last is held back and
      // one at 30 s goes ahead.
      if (since >= rewardedDelay) return false;
      engine::Log::Info(DelayedLine(type, "rewarded", since, rewardedDelay));
      return true;
    }
    case AdType::Interstitial: {
      const double sinceInterstitial = SecondsSince(LastInterstitialShow);
      if (sinceInterstitial < interstitialDelay) {
        engine::Log::Info(DelayedLine(type, "interstitial", sinceInterstitial, interstitialDelay));
        return true;
      }
      // An interstitial has to clear two windows. With interstitialDelay 30 and
      // interstitialAfterRewardedDelay 60, a last interstitial 40 s ago passes the first test, but
      // a rewarded one 20 s ago still delays it.
      const double sinceRewarded = SecondsSince(LastRewardedShow);
      if (sinceRewarded < interstitialAfterRewardedDelay) {
        engine::Log::Info(DelayedLine(type, "rewarded", sinceRewarded, interstitialAfterRewardedDelay));
        return true;
      }
      return false;
    }
    case AdType::AppOpen: {
      // Both kinds must be at least 5 s in the past; one recent show of either is enough to hold
      // the app-open advertisement back.
      if (SecondsSince(LastInterstitialShow) >= 5 && SecondsSince(LastRewardedShow) >= 5) return false;
      engine::Log::Info("OnAdDelayed: " + std::string(AdTypeName(type)));
      return true;
    }
    // Banner, MRec and RewardedInterstitial have no delay of their own.
    default: return false;
  }
}

// IsReady does not consult this gap, so a caller that wants it has to ask separately.
bool AdsController::IsAppOpenDelayed() const { return SecondsSince(LastAppOpenAdWatch) < appOpenAdDelay; }

bool AdsController::IsReady(std::string_view name) {
  const Placement* placement = GetPlacement(name);
  return placement != nullptr && IsReady(*placement);
}

// The controller's own rules come first and the first refusal ends the check, so at most one
// reason is logged. The provider is asked last, and true means that it has something to show and
// no rule forbids it now.
bool AdsController::IsReady(const Placement& placement) {
  if (adProvider == nullptr) return false;
  if (!IsEnabled(placement.type)) return false;
  if (Skip(placement)) return false;
  if (IsDelayed(placement)) return false;
  return adProvider->IsReady(placement.type);
}

void AdsController::Request(std::string_view name) {
  if (const Placement* placement = GetPlacement(name)) Request(*placement);
}

void AdsController::Request(const Placement& placement) {
  // IsReady is also false during a delay, so the provider can be asked for a type it already
  // holds.
  if (IsReady(placement)) return;
  if (placement.type == AdType::AppOpen && delayAppOpenTime > 0) return;
  if (adProvider != nullptr) adProvider->Request(placement.type);
}

void AdsController::RequestAll() {
  if (!IsInitialized) return;
  // Requests go out per placement but name only the type, so two placements of one type can lead
  // to two requests for it.
  for (const Placement& placement : placements) Request(placement);
}

}  // namespace Ads
