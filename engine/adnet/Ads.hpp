#pragma once
// The calls of the ad network, in the shape of a phone ad SDK: initialisation, the
// request configuration, app-open, banner, interstitial and rewarded advertisements,
// and the app-state notifier. Every callback and event runs on the frame thread, in
// the network's step of a frame (Network.hpp), never inside the call that caused it.
//
// A full-screen advertisement (app-open, interstitial, rewarded) can be shown once;
// afterwards CanShowAd is false and Show reports a failure to show. Its events, in
// order: opened, impression, [paid], closed, or failed to show. Destroying an ad
// object (or dropping the unique_ptr) takes it off the screen and drops its events;
// an event's handler may do so to its own ad (the network runs a copy of it).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/adnet/AdTypes.hpp"
#include "engine/adnet/Receiver.hpp"

namespace adnet {

class Network;

struct MobileAds {
  // Completes (in a later frame) with the status of every adapter.
  static void Initialize(Scope& scope, std::function<void(const InitializationStatus&)> onComplete);
  static void SetRequestConfiguration(const RequestConfiguration& configuration);
  // iOS only: whether the app pauses while a full-screen advertisement shows. Stored.
  static void SetiOSAppPauseOnBackground(bool pause);
};

// What every full-screen advertisement raises. Unset events are skipped.
struct FullScreenEvents {
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  std::function<void(const AdValue&)> OnAdPaid;
};

class FullScreenAd : public Receiver, public FullScreenEvents {
 public:
  ~FullScreenAd();
  Format format() const { return format_; }
  const std::string& adUnitId() const { return adUnitId_; }
  // Text the network sends with a loaded advertisement ("test ad from ...").
  const std::string& responseInfo() const { return responseInfo_; }
  bool CanShowAd() const;
  void Destroy();

 protected:
  FullScreenAd(Format format, std::string adUnitId);
  void ShowWithReward(std::function<void(const Reward&)> onReward);

 private:
  friend class Network;
  Format format_;
  std::string adUnitId_;
  std::string responseInfo_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class AppOpenAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::unique_ptr<AppOpenAd>, std::optional<AdError>)>;
  // Exactly one of the two arguments is set when the callback runs.
  static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                   Scope& scope, LoadCallback onLoaded);
  void Show() { ShowWithReward(nullptr); }

 private:
  friend class Network;
  explicit AppOpenAd(std::string adUnitId) : FullScreenAd(Format::AppOpen, std::move(adUnitId)) {}
};

class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::unique_ptr<InterstitialAd>, std::optional<AdError>)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, Scope& scope,
                   LoadCallback onLoaded);
  void Show() { ShowWithReward(nullptr); }

 private:
  friend class Network;
  explicit InterstitialAd(std::string adUnitId) : FullScreenAd(Format::Interstitial, std::move(adUnitId)) {}
};

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback = std::function<void(std::unique_ptr<RewardedAd>, std::optional<AdError>)>;
  static void Load(const std::string& adUnitId, const AdRequest& request, Scope& scope,
                   LoadCallback onLoaded);
  // The viewer earned the reward: runs just before the paid event, when the network
  // pays (Network::SetRewardTiming).
  void Show(std::function<void(const Reward&)> onUserEarnedReward) {
    ShowWithReward(std::move(onUserEarnedReward));
  }

 private:
  friend class Network;
  explicit RewardedAd(std::string adUnitId) : FullScreenAd(Format::Rewarded, std::move(adUnitId)) {}
};

// A banner view: a Banner (kBannerSize) or an MRec (kMediumRectangleSize) at a fixed
// place of the screen. It shows by itself once an advertisement is loaded, unless it
// was hidden; Show and Hide may be called at any time; after Destroy it does nothing.
class BannerView : public Receiver {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();

  Format format() const;
  const std::string& adUnitId() const { return adUnitId_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool hasAd() const { return loaded_; }
  bool destroyed() const { return destroyed_; }
  // On screen: an advertisement is loaded, the view is not hidden and not destroyed.
  bool visible() const { return loaded_ && !hidden_ && !destroyed_; }

  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;
  std::function<void()> OnAdFullScreenContentOpened;  // a click opened the advertiser's page
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdValue&)> OnAdPaid;

 private:
  friend class Network;
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
  bool paidForLoad_ = false;  // the advertisement loaded last has been seen (and paid for)
};

// Foreground and background of the whole app, as the host reports them.
struct AppStateEventNotifier {
  static void Subscribe(Scope& scope, std::function<void(AppState)> onChanged);
  static void Unsubscribe(Scope& scope);
};

}  // namespace adnet
