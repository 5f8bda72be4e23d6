/*
 * Drives app-open, banner, interstitial and rewarded advertisements and turns the network's
 * callbacks into the base provider's events. A request must pass the list of kinds with an ad unit
 * and the loading mark; it then picks the unit and starts a load, whose callback stores the object
 * and wires its handlers. The handlers that the base subscribes to the same events clear the mark,
 * which lets the next request through. Until Initialize has run, that list is empty and requests
 * are ignored. One object per kind is held, plus a rewarded one that may still owe its reward.
 */
#include "ads/AdMobProvider.hpp"

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Log.hpp"

namespace Ads::Providers {

namespace {

std::string NotImplemented(AdType type) {
  return std::string(AdTypeName(type)) + " ad not implemented in AdMob!";
}

}  // namespace

void AdMobProvider::Initialize(bool isTest, bool consent, const std::string& /*apiKey*/,
                               const std::string& appOpen, const std::string& banner_,
                               const std::string& interstitial_, const std::string& rewarded_,
                               const std::string& /*rewardedInterstitial*/, const std::string& /*mrec*/) {
  // The base runs first because it lists the kinds that Request accepts and subscribes the
  // handlers that clear the loading mark. The caller's key and last two unit ids are not passed
  // on.
  AdProvider::Initialize(isTest, consent, "", appOpen, banner_, interstitial_, rewarded_, "", "");
  adnet::MobileAds::SetRequestConfiguration({.sameAppKeyEnabled = true});
  adnet::MobileAds::SetiOSAppPauseOnBackground(true);
  adnet::MobileAds::Initialize(scope_, [this](const adnet::InitializationStatus& status) {
    // Set before the raise, so a subscriber that reads the flag already finds it true.
    IsInitialized = true;
    OnInitialize.Raise();
    for (const auto& [name, adapter] : status.adapterStatusMap) {
      const bool ready = adapter.state == adnet::AdapterStatus::State::Ready;
      engine::Log::Info("Adapter: " + name + (ready ? " is initialized." : " not ready."));
    }
  });
}

// Test mode changes the unit but not the list of accepted kinds. With IsTest on and no banner id
// configured, this gives the test banner unit, yet Request(Banner) still returns early because the
// kind was never listed.
std::string AdMobProvider::AdUnitFor(AdType type) const {
  switch (type) {
    case AdType::AppOpen: return IsTest ? std::string(adnet::TestAdUnits::AppOpen) : AppOpenAdUnitId;
    case AdType::Banner: return IsTest ? std::string(adnet::TestAdUnits::Banner) : BannerAdUnitId;
    case AdType::Interstitial:
      return IsTest ? std::string(adnet::TestAdUnits::Interstitial) : InterstitialAdUnitId;
    case AdType::Rewarded: return IsTest ? std::string(adnet::TestAdUnits::Rewarded) : RewardedAdUnitId;
    default: return "";
  }
}

// A kind must be listed and its object held. For the banner the object exists from the first
// request on; interstitial and rewarded objects are also asked whether they can show.
bool AdMobProvider::IsReady(AdType type) {
  for (const AdType initialized : InitializedAdTypes) {
    if (initialized != type) continue;
    switch (type) {
      case AdType::AppOpen: return appOpenAd != nullptr;
      case AdType::Banner: return banner != nullptr;
      case AdType::Interstitial: return interstitial != nullptr && interstitial->CanShowAd();
      case AdType::Rewarded: return rewarded != nullptr && rewarded->CanShowAd();
      default: engine::Log::Info(NotImplemented(type)); return false;
    }
  }
  return false;
}

void AdMobProvider::Request(AdType type) {
  bool available = false;
  for (const AdType initialized : InitializedAdTypes) available = available || initialized == type;
  // Allows one load per kind at a time: a repeated request does nothing until an error, load, show
  // or close event clears the mark.
  if (!available || IsLoading(type)) return;
  // Marked before the load starts, so that a callback arriving at once clears the mark instead of
  // having it set afterwards.
  SetAdLoading(type, true);
  const adnet::AdRequest request;
  const std::string unit = AdUnitFor(type);
  switch (type) {
    case AdType::AppOpen: RequestAppOpen(unit, request); break;
    case AdType::Banner: RequestBanner(unit, request); break;
    case AdType::Interstitial: RequestInterstitial(unit, request); break;
    case AdType::Rewarded: RequestRewarded(unit, request); break;
    default: engine::Log::Info(NotImplemented(type)); break;  // it stays marked as loading
  }
}

// The handlers copy type and unit because they run long after this call has returned. Each
// assignment replaces the handler before it, so a kind that needs its own version must set it
// after calling this.
void AdMobProvider::AttachFullScreen(adnet::FullScreenEvents& events, AdType type, const std::string& unit) {
  events.OnAdFullScreenContentFailed = [this, type, unit](const adnet::AdError& error) {
    OnError.Raise(type, unit, error.message);
  };
  events.OnAdFullScreenContentOpened = [this, type, unit] { OnShow.Raise(type, unit); };
  events.OnAdFullScreenContentClosed = [this, type, unit] { OnClose.Raise(type, unit); };
  events.OnAdPaid = [this, type, unit](const adnet::AdValue& value) {
    OnPaid.Raise(type, unit, GetRevenue(unit, value));
  };
}

void AdMobProvider::RequestAppOpen(const std::string& unit, const adnet::AdRequest& request) {
  adnet::AppOpenAd::Load(
      unit, adnet::ScreenOrientation::Portrait, request, scope_,
      [this, unit](std::unique_ptr<adnet::AppOpenAd> ad, std::optional<adnet::AdError> error) {
        // A failed load leaves the advertisement already held in place; the raised error clears
        // the loading mark, so the kind can be requested again. The interstitial and rewarded
        // loads do the same.
        if (error) {
          OnError.Raise(AdType::AppOpen, unit, error->message);
          return;
        }
        appOpenAd = std::move(ad);
        AttachFullScreen(*appOpenAd, AdType::AppOpen, unit);
        // Replaces the close handler from AttachFullScreen. OnClose is raised first, so the
        // loading mark is cleared before Request checks it.
        appOpenAd->OnAdFullScreenContentClosed = [this, unit] {
          OnClose.Raise(AdType::AppOpen, unit);
          appOpenAd.reset();
          Request(AdType::AppOpen);
        };
        appOpenAd->OnAdImpressionRecorded = [this, unit] { OnImpression.Raise(AdType::AppOpen, unit); };
      });
}

void AdMobProvider::RequestBanner(const std::string& unit, const adnet::AdRequest& request) {
  // The view and its handlers are made once. Later requests load into the same view, and its
  // events keep reporting the unit of the first request.
  if (banner == nullptr) {
    banner = std::make_unique<adnet::BannerView>(unit, adnet::kBannerSize, adnet::AdPosition::Bottom);
    banner->OnBannerAdLoaded = [this, unit] {
      // Hidden before OnLoad is raised, so a subscriber that calls Show from that event has the
      // last word.
      Hide(AdType::Banner);  // it shows when the controller says so
      OnLoad.Raise(AdType::Banner, unit);
    };
    banner->OnBannerAdLoadFailed = [this, unit](const adnet::AdError& error) {
      OnError.Raise(AdType::Banner, unit, error.message);
    };
    banner->OnAdFullScreenContentOpened = [this, unit] { OnShow.Raise(AdType::Banner, unit); };
    banner->OnAdFullScreenContentClosed = [this, unit] { OnClose.Raise(AdType::Banner, unit); };
    banner->OnAdPaid = [this, unit](const adnet::AdValue& value) {
      OnPaid.Raise(AdType::Banner, unit, GetRevenue(unit, value));
    };
  }
  banner->LoadAd(request);
}

void AdMobProvider::RequestInterstitial(const std::string& unit, const adnet::AdRequest& request) {
  adnet::InterstitialAd::Load(
      unit, request, scope_,
      [this, unit](std::unique_ptr<adnet::InterstitialAd> ad, std::optional<adnet::AdError> error) {
        if (error) {
          OnError.Raise(AdType::Interstitial, unit, error->message);
          return;
        }
        interstitial = std::move(ad);
        // Wired before OnLoad, so a subscriber that shows the advertisement straight from that
        // event still gets its open and close reported.
        AttachFullScreen(*interstitial, AdType::Interstitial, unit);
        OnLoad.Raise(AdType::Interstitial, unit);
      });
}

void AdMobProvider::RequestRewarded(const std::string& unit, const adnet::AdRequest& request) {
  adnet::RewardedAd::Load(
      unit, request, scope_,
      [this, unit](std::unique_ptr<adnet::RewardedAd> ad, std::optional<adnet::AdError> error) {
        if (error) {
          OnError.Raise(AdType::Rewarded, unit, error->message);
          return;
        }
        // The assignment below would destroy the old object and its handlers with it. One that can
        // no longer show is therefore parked: if it closes, the next load arrives and only then
        // its paid event comes, the reward is still raised. One that can still show is simply
        // replaced.
        if (rewarded != nullptr && !rewarded->CanShowAd()) shownRewarded_ = std::move(rewarded);
        rewarded = std::move(ad);
        AttachFullScreen(*rewarded, AdType::Rewarded, unit);
        // This and the paid handler below replace those from AttachFullScreen. In test mode the
        // reward follows OnClose, so a listener cannot conclude at the close that none was earned.
        rewarded->OnAdFullScreenContentClosed = [this, unit] {
          OnClose.Raise(AdType::Rewarded, unit);
          if (IsTest || kInsideDevelopmentEnvironment) OnEarnReward.Raise(AdType::Rewarded, unit);
        };
        rewarded->OnAdPaid = [this, unit](const adnet::AdValue& value) {
          OnEarnReward.Raise(AdType::Rewarded, unit);
          OnPaid.Raise(AdType::Rewarded, unit, GetRevenue(unit, value));
        };
        OnLoad.Raise(AdType::Rewarded, unit);
      });
}

void AdMobProvider::Show(AdType type) {
  switch (type) {
    case AdType::AppOpen:
      if (appOpenAd != nullptr) appOpenAd->Show();
      break;
    case AdType::Banner:
      if (banner != nullptr) banner->Show();
      break;
    case AdType::Interstitial:
      if (interstitial != nullptr) interstitial->Show();
      break;
    case AdType::Rewarded:
      // The parked advertisement is let go only when the new one can show; otherwise its late
      // reward can still arrive.
      if (rewarded != nullptr && rewarded->CanShowAd()) shownRewarded_.reset();
      if (rewarded != nullptr) rewarded->Show([](const adnet::Reward&) {});
      break;
    default: break;
  }
}

void AdMobProvider::Hide(AdType type) {
  if (type == AdType::Banner && banner != nullptr) banner->Hide();
}

void AdMobProvider::Destroy(AdType type) {
  if (type == AdType::Banner && banner != nullptr) banner->Destroy();
}

// The provider knows no placement names, so placement carries the ad unit id too; countryCode and
// network stay empty.
Revenue AdMobProvider::GetRevenue(const std::string& adUnitId, const adnet::AdValue& value) {
  Revenue revenue;
  revenue.placement = adUnitId;
  revenue.provider = "admob";
  revenue.adUnit = adUnitId;
  // Micros become currency units: 2500000 gives 2.5. The division is done in float, so about seven
  // significant digits survive even though the field is a double.
  revenue.value = static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
  revenue.currencyCode = value.currencyCode;
  return revenue;
}

}  // namespace Ads::Providers
