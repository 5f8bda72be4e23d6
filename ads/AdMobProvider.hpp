#pragma once
// The provider over our ad network (engine/adnet), for app-open, banner, interstitial
// and rewarded advertisements. The reward signal of a rewarded advertisement is its
// paid event (in test mode also its close); the network's own reward callback is not
// used here.

#include <memory>
#include <string>

#include "ads/AdProvider.hpp"
#include "engine/adnet/Ads.hpp"

namespace Ads::Providers {

class AdMobProvider : public AdProvider {
 public:
  // Whether the game runs inside its development environment; a shipped game never does.
  static constexpr bool kInsideDevelopmentEnvironment = false;

  void Initialize(bool isTest, bool consent, const std::string& apiKey, const std::string& appOpen,
                  const std::string& banner, const std::string& interstitial, const std::string& rewarded,
                  const std::string& rewardedInterstitial, const std::string& mrec) override;
  bool IsReady(AdType type) override;
  void Request(AdType type) override;
  void Show(AdType type) override;
  void Hide(AdType type) override;
  void Destroy(AdType type) override;

  static Revenue GetRevenue(const std::string& adUnitId, const adnet::AdValue& value);
  // The unit a request of this kind goes to: the network's test unit in test mode.
  std::string AdUnitFor(AdType type) const;

  bool holdsAppOpenAd() const { return appOpenAd != nullptr; }
  const adnet::BannerView* bannerView() const { return banner.get(); }

 private:
  void RequestAppOpen(const std::string& unit, const adnet::AdRequest& request);
  void RequestBanner(const std::string& unit, const adnet::AdRequest& request);
  void RequestInterstitial(const std::string& unit, const adnet::AdRequest& request);
  void RequestRewarded(const std::string& unit, const adnet::AdRequest& request);
  void AttachFullScreen(adnet::FullScreenEvents& events, AdType type, const std::string& unit);

  adnet::Scope scope_;
  std::unique_ptr<adnet::AppOpenAd> appOpenAd;
  std::unique_ptr<adnet::BannerView> banner;
  std::unique_ptr<adnet::InterstitialAd> interstitial;
  std::unique_ptr<adnet::RewardedAd> rewarded;
  // The rewarded advertisement shown last, kept after a new one has loaded: its reward
  // may still come after its close. It goes when the next one is shown.
  std::unique_ptr<adnet::RewardedAd> shownRewarded_;
};

}  // namespace Ads::Providers
