/*
 * Keeps one app-open advertisement loaded and shows it when the app returns to the foreground. A
 * load starts in Awake, again when the network library reports that it is initialized, and after
 * each close or failed show, so the next return can find one. The state notifier calls
 * OnAppStateChanged, which starts ShowSoon, and that ends in ShowAppOpenAd.
 */
#include "ads/AppOpenAdController.hpp"

#include <utility>

#include "ads/AdFailureLog.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace Ads {

void AppOpenAdController::Start() {
  // Subscribed under scope_, the same key OnDestroy unsubscribes with. The callback holds this, so
  // the two have to stay paired.
  adnet::AppStateEventNotifier::Subscribe(scope_,
                                          [this](adnet::AppState state) { OnAppStateChanged(state); });
  adnet::MobileAds::Initialize(scope_, [this](const adnet::InitializationStatus&) { LoadAppOpenAd(); });
}

void AppOpenAdController::OnDestroy() { adnet::AppStateEventNotifier::Unsubscribe(scope_); }

void AppOpenAdController::LoadAppOpenAd() {
  // What was held is destroyed first, so appOpenAd is null until the new load succeeds, and a
  // return to the foreground in between shows nothing.
  if (appOpenAd != nullptr) {
    appOpenAd->Destroy();
    appOpenAd.reset();
  }
  adnet::AppOpenAd::Load(
      _adUnitId, adnet::ScreenOrientation::Portrait, adnet::AdRequest(), scope_,
      [this](std::unique_ptr<adnet::AppOpenAd> ad, std::optional<adnet::AdError> error) {
        if (error) {
          LogLoadFailure(*error, "app open ad failed to load an ad with error : " + error->message);
          return;
        }
        appOpenAd = std::move(ad);
        appOpenAd->OnAdPaid = [](const adnet::AdValue& value) {
          engine::Log::Debug("App open ad paid " + std::to_string(value.valueMicros) + " " +
                             value.currencyCode);
        };
        appOpenAd->OnAdImpressionRecorded = [] { engine::Log::Debug("App open ad recorded an impression."); };
        appOpenAd->OnAdClicked = [] { engine::Log::Debug("App open ad was clicked."); };
        appOpenAd->OnAdFullScreenContentOpened = [] {
          engine::Log::Debug("App open ad full screen content opened.");
        };
        appOpenAd->OnAdFullScreenContentClosed = [this] { LoadAppOpenAd(); };
        // An advertisement that failed to open is replaced just like one that was closed.
        appOpenAd->OnAdFullScreenContentFailed = [this](const adnet::AdError& e) {
          engine::Log::Error("App open ad failed to open full screen content with error : " + e.message);
          LoadAppOpenAd();
        };
      });
}

void AppOpenAdController::OnAppStateChanged(adnet::AppState state) {
  const bool foreground = state == adnet::AppState::Foreground;
  engine::Log::Debug(std::string("App State changed to : ") + (foreground ? "Foreground" : "Background"));
  // While its object is inactive the component logs the change but starts no show.
  if (foreground && gameObject().activeInHierarchy()) StartCoroutine(ShowSoon());
}

engine::Routine AppOpenAdController::ShowSoon() {
  co_await engine::WaitForSeconds(ShowWait);
  // Readiness is tested after the wait, so a load that finishes during those 0.2 s still counts.
  ShowAppOpenAd();
}

void AppOpenAdController::ShowAppOpenAd() {
  if (appOpenAd != nullptr && appOpenAd->CanShowAd()) {
    appOpenAd->Show();
    return;
  }
  engine::Log::Error("App open ad is not ready yet.");
}

}  // namespace Ads
