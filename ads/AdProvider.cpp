/*
 * Keeps two lists for a provider: the kinds that have an ad unit and the kinds with a load under
 * way. Initialize stores the settings, subscribes to the provider's own events and fills the first
 * list. After that SetAdLoading adds a kind when its load starts, and the event handlers take it
 * out again. Handlers run in order of subscription, so one added before Initialize still sees the
 * kind as loading during the event, while one added later sees it cleared.
 */
#include "ads/AdProvider.hpp"

#include <algorithm>

namespace Ads::Providers {

void AdProvider::Initialize(bool isTest, bool consent, const std::string& apiKey, const std::string& appOpen,
                            const std::string& banner, const std::string& interstitial,
                            const std::string& rewarded, const std::string& rewardedInterstitial,
                            const std::string& mrec) {
  ApiKey = apiKey;
  AppOpenAdUnitId = appOpen;
  BannerAdUnitId = banner;
  InterstitialAdUnitId = interstitial;
  RewardedAdUnitId = rewarded;
  RewardedInterstitialAdUnitId = rewardedInterstitial;
  MRecAdUnitId = mrec;
  IsTest = isTest;
  Consent = consent;
  InitializedAdTypes.clear();
  RequestingAdTypes.clear();
  // A load ends with the first word the network sends about it.
  OnError.Add([this](AdType type, const std::string&, const std::string&) { SetAdLoading(type, false); });
  OnLoad.Add([this](AdType type, const std::string&) { SetAdLoading(type, false); });
  OnShow.Add([this](AdType type, const std::string&) { SetAdLoading(type, false); });
  OnClose.Add([this](AdType type, const std::string&) { SetAdLoading(type, false); });
  // Runs after the ids are stored, because HasAdUnit reads them.
  for (const AdType type : kAllAdTypes) {
    if (HasAdUnit(type)) InitializedAdTypes.push_back(type);
  }
}

bool AdProvider::HasAdUnit(AdType type) const {
  switch (type) {
    case AdType::AppOpen: return !AppOpenAdUnitId.empty();
    case AdType::Banner: return !BannerAdUnitId.empty();
    case AdType::Interstitial: return !InterstitialAdUnitId.empty();
    case AdType::Rewarded: return !RewardedAdUnitId.empty();
    case AdType::RewardedInterstitial: return !RewardedInterstitialAdUnitId.empty();
    case AdType::MRec: return !MRecAdUnitId.empty();
  }
  return false;
}

// Holds a kind at most once. Removing one that is not listed does nothing, so load, show and close
// may all end the same load.
void AdProvider::SetAdLoading(AdType type, bool isLoading) {
  const auto it = std::find(RequestingAdTypes.begin(), RequestingAdTypes.end(), type);
  if (isLoading && it == RequestingAdTypes.end()) RequestingAdTypes.push_back(type);
  if (!isLoading && it != RequestingAdTypes.end()) RequestingAdTypes.erase(it);
}

bool AdProvider::IsLoading(AdType type) const {
  return std::find(RequestingAdTypes.begin(), RequestingAdTypes.end(), type) != RequestingAdTypes.end();
}

bool AdProvider::IsReady(AdType) { return false; }

// Only sets the mark; an override that does not call this has to mark the kind itself.
void AdProvider::Request(AdType type) { SetAdLoading(type, true); }

}  // namespace Ads::Providers
