#pragma once
// Advertisements straight from the ad network, without the controller: an
// interstitial, a centred medium rectangle, a bottom banner and a rewarded
// advertisement that hands out its reward by a small code, bound to buttons of the
// screens. Each show of the rewarded advertisement remembers its own code, so a
// reward pays the code of the show it belongs to, once.
//
// The advertisement shown last is kept (not destroyed by the reload that its close
// starts) until the next one shows, so a reward that comes after the close still pays.
// When the screen goes while that reward may still come, the controller keeps the
// advertisement: its coins are paid to the store then; any other code is dropped with a
// log line, since the game it belonged to is gone.

#include <memory>
#include <string>

#include "engine/adnet/Ads.hpp"
#include "engine/core/Component.hpp"

namespace Ads {

class AdsScripts : public engine::Cloneable<AdsScripts> {
 public:
  // Reward codes of ShowRewardedAd.
  static constexpr int RewardRevive = 0;
  static constexpr int RewardNextBlock = 1;
  static constexpr int Reward512 = 2;
  static constexpr int RewardDoubleLevel = 3;
  static constexpr int DoubleLevelCoins = 10;  // in place of the level panel's plain ones
  static constexpr const char* NotAvailable = "Ad Not Available";

  static inline AdsScripts* instance = nullptr;

  float minTimeBetweenAds = 0;
  float lastAdTime = 0;
  std::string _adUnitId{adnet::TestAdUnits::Interstitial};
  std::string rewardedAdm{adnet::TestAdUnits::Rewarded};
  std::string bannerAd{adnet::TestAdUnits::MRec};
  std::string bannerAd2{adnet::TestAdUnits::Banner};

  AdsScripts() = default;
  // A copy holds the configuration, none of the advertisements.
  AdsScripts(const AdsScripts& other);

  void LoadInterstitialAd();
  void LoadAd();
  void CreateBannerView();
  void DestroyAd();
  void LoadAd2();
  void CreateBannerView2();
  void DestroyAd2();
  void LoadRewardedAd();
  void ShowRewardedAd(int i);
  void ShowingAds();

  const adnet::InterstitialAd* interstitial() const { return interstitialAd.get(); }
  const adnet::BannerView* bannerView() const { return _bannerView.get(); }
  const adnet::BannerView* bannerView2() const { return _bannerView2.get(); }
  const adnet::RewardedAd* rewarded() const { return rewardedAd.get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Reward(int code, const adnet::Reward& reward);
  void PayDoubledLevel();
  static void RewardAfterTheScreen(int code);
  // The advertisement held for the next show goes, unless it was shown: then it is kept.
  void DropHeldRewarded();
  void SayNotAvailable();
  static void DropView(std::unique_ptr<adnet::BannerView>& view);

  adnet::Scope scope_;
  std::unique_ptr<adnet::InterstitialAd> interstitialAd;
  std::unique_ptr<adnet::BannerView> _bannerView;
  std::unique_ptr<adnet::BannerView> _bannerView2;
  std::unique_ptr<adnet::RewardedAd> rewardedAd;
  std::unique_ptr<adnet::RewardedAd> shownRewarded_;  // its reward may still come
};

}  // namespace Ads

using Ads::AdsScripts;
