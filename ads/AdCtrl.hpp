#pragma once
// The old ad component the shop, the rate dialog and the game-over dialog still call.
// It shows nothing and reports nothing; its time bookkeeping is kept, unconnected.

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"

class AdCtrl : public engine::Cloneable<AdCtrl> {
 public:
  static constexpr std::string_view KeyLastShowInterstitialTimeTicks =
      "AdCtrl_KeyLastShowInterstitialTimeTicks";
  static constexpr std::string_view InterstitialAdClosedEvent = "InterstitialAdClosed";

  static AdCtrl* Instance() { return instance_; }

  bool bannerShowing = false;
  std::string App_Id;
  std::string Id_Banner;
  std::string Id_Interstitial;
  std::string Id_Reward;
  bool isAutoLoadRewardAfterClose = false;

  void HideBanner() {}
  void ShowBanner() {}
  void ShowInterstitial() {}
  void ShowRewardVideo(bool /*autoLoad*/) {}
  void LoadBanner() {}
  void LoadInterstitial() {}
  void Init() {}
  bool IsInterstitialLoaded() const { return false; }
  bool IsRewardedVideoAvaiable() const { return false; }
  void LoadRewarded();
  void ShowInterstitialDelay(float seconds);
  double GetTimeFromLastShowInterstitial() const;
  // Nothing is connected to it: stores the time and raises "InterstitialAdClosed".
  void OnInterstitialClosed();

  // Local time in 100-nanosecond ticks, as the stored key holds it.
  static long long NowTicks();

 protected:
  void Awake() override { instance_ = this; }
  void OnDestroy() override;

 private:
  static inline AdCtrl* instance_ = nullptr;
};
