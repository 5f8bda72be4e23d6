#pragma once
// One ad network behind a small interface by kind of advertisement. The base keeps
// the shared bookkeeping (which kinds have an ad unit, which are loading) and does
// nothing else; a concrete provider drives its network and reports through the events.

#include <string>
#include <vector>

#include "ads/AdEvent.hpp"
#include "ads/AdType.hpp"

namespace Ads::Providers {

class AdProvider {
 public:
  virtual ~AdProvider() = default;

  bool IsTest = false;
  bool Consent = false;
  std::string ApiKey;
  bool IsInitialized = false;
  std::string AppOpenAdUnitId;
  std::string BannerAdUnitId;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string RewardedInterstitialAdUnitId;
  std::string MRecAdUnitId;
  std::vector<AdType> InitializedAdTypes;  // kinds with an identifier, in AdType order
  std::vector<AdType> RequestingAdTypes;   // kinds with a load under way

  AdEvent<> OnInitialize;
  AdEvent<AdType, const std::string&, const std::string&> OnError;  // kind, ad unit, message
  AdEvent<AdType, const std::string&> OnLoad;
  AdEvent<AdType, const std::string&> OnShow;
  AdEvent<AdType, const std::string&> OnEarnReward;
  AdEvent<AdType, const std::string&> OnClose;
  AdEvent<AdType, const std::string&> OnClick;  // never raised
  AdEvent<AdType, const std::string&> OnImpression;
  AdEvent<AdType, const std::string&, const Revenue&> OnPaid;

  virtual void Initialize(bool isTest, bool consent, const std::string& apiKey, const std::string& appOpen,
                          const std::string& banner, const std::string& interstitial,
                          const std::string& rewarded, const std::string& rewardedInterstitial,
                          const std::string& mrec);
  virtual bool IsLoading(AdType type) const;
  virtual bool IsReady(AdType type);
  virtual void Request(AdType type);
  virtual void Show(AdType /*type*/) {}
  virtual void Hide(AdType /*type*/) {}
  virtual void Destroy(AdType /*type*/) {}
  virtual void OnPause(bool /*pause*/) {}

  bool HasAdUnit(AdType type) const;

 protected:
  void SetAdLoading(AdType type, bool isLoading);
};

}  // namespace Ads::Providers
