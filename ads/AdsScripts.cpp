/*
 * Loads advertisements from the network, holds one of each kind until it is asked for, and turns
 * an earned reward into a game effect. Start begins the loads of the interstitial, the bottom
 * banner and the rewarded advertisement; the medium rectangle waits for LoadAd. A load answers
 * through a callback that fills the matching pointer, so a null pointer means nothing has arrived
 * yet, and the show methods then start a load instead of showing. Rewarded advertisements move
 * from rewardedAd to shownRewarded_ once they can no longer be shown, and on destruction to the
 * controller. The reward callback picks between Reward, while the component lives, and
 * RewardAfterTheScreen.
 */
#include "ads/AdsScripts.hpp"

#include <cstdio>
#include <utility>

#include "ads/AdFailureLog.hpp"
#include "ads/AdsController.hpp"
#include "ads/LifeGuard.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/BoosterController.hpp"
#include "menus/CoinReward.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "services/MathUtil.hpp"
#include "services/Setting.hpp"

namespace Ads {

namespace {

adnet::AdRequest ActionRequest() {
  adnet::AdRequest request;
  request.AddKeyword("action");
  return request;
}

}  // namespace

// Written out by hand because the unique_ptr members can't be copied. A new configuration field
// has to be added here too, or clones silently get its default.
AdsScripts::AdsScripts(const AdsScripts& other)
    : engine::Cloneable<AdsScripts>(other),
      minTimeBetweenAds(other.minTimeBetweenAds),
      lastAdTime(other.lastAdTime),
      _adUnitId(other._adUnitId),
      rewardedAdm(other.rewardedAdm),
      bannerAd(other.bannerAd),
      bannerAd2(other.bannerAd2) {}

void AdsScripts::Start() {
  // Written only when the key is absent, so a count from an earlier run survives.
  if (!engine::Prefs::HasKey("gameOverCount")) engine::Prefs::SetInt("gameOverCount", 0);
  instance = this;
  adnet::MobileAds::Initialize(scope_, [](const adnet::InitializationStatus&) {});
  LoadInterstitialAd();
  LoadAd2();
  LoadRewardedAd();
  lastAdTime = static_cast<float>(engine::Time::time());
  minTimeBetweenAds = 0;
}

void AdsScripts::OnDestroy() {
  // A newer component may have taken the slot already; its pointer must stay.
  if (instance == this) instance = nullptr;
  // Runs first because it may move an advertisement that was shown but not yet replaced into
  // shownRewarded_, where the lines below pick it up. One that was never shown is destroyed here.
  DropHeldRewarded();
  if (shownRewarded_ == nullptr) return;
  // Its handlers reach this component; the reward callback checks for itself.
  shownRewarded_->OnAdFullScreenContentClosed = nullptr;
  shownRewarded_->OnAdFullScreenContentFailed = nullptr;
  if (AdsController* controller = AdsController::Instance())
    controller->KeepShownRewarded(std::move(shownRewarded_));
}

void AdsScripts::LoadInterstitialAd() {
  // The old advertisement goes before the new one is asked for, so interstitialAd stays null until
  // the load succeeds. After a failure it is still null, and the next ShowingAds tries again.
  if (interstitialAd != nullptr) {
    interstitialAd->Destroy();
    interstitialAd.reset();
  }
  adnet::InterstitialAd::Load(
      _adUnitId, ActionRequest(), scope_,
      [this](std::unique_ptr<adnet::InterstitialAd> ad, std::optional<adnet::AdError> error) {
        if (error) {
          LogLoadFailure(*error, "interstitial ad failed to load an ad with error : " + error->message);
          return;
        }
        interstitialAd = std::move(ad);
      });
}

// The two banner views work alike: made on the first load, hidden and dropped on destroy.
void AdsScripts::LoadAd() {
  // The view is made once and reused: later calls only load new content into it.
  if (_bannerView == nullptr) CreateBannerView();
  _bannerView->LoadAd(ActionRequest());
}

void AdsScripts::CreateBannerView() {
  if (_bannerView != nullptr) DestroyAd();
  _bannerView =
      std::make_unique<adnet::BannerView>(bannerAd, adnet::kMediumRectangleSize, adnet::AdPosition::Center);
}

void AdsScripts::DestroyAd() { DropView(_bannerView); }

void AdsScripts::LoadAd2() {
  if (_bannerView2 == nullptr) CreateBannerView2();
  _bannerView2->LoadAd(ActionRequest());
}

void AdsScripts::CreateBannerView2() {
  if (_bannerView2 != nullptr) DestroyAd2();
  _bannerView2 =
      std::make_unique<adnet::BannerView>(bannerAd2, adnet::kBannerSize, adnet::AdPosition::Bottom);
}

void AdsScripts::DestroyAd2() { DropView(_bannerView2); }

// Takes the pointer by reference, so the caller's member is null afterwards and the next load
// makes a new view. A null view is left alone, which lets the destroy methods be called twice.
void AdsScripts::DropView(std::unique_ptr<adnet::BannerView>& view) {
  if (view == nullptr) return;
  view->Hide();
  view.reset();
}

void AdsScripts::DropHeldRewarded() {
  if (rewardedAd == nullptr) return;
  // An advertisement that can't be shown any more counts as shown. Moving it into shownRewarded_
  // releases the one kept there before, so at most one is kept for a late reward.
  if (!rewardedAd->CanShowAd()) {
    shownRewarded_ = std::move(rewardedAd);
    return;
  }
  rewardedAd->Destroy();
  rewardedAd.reset();
}

void AdsScripts::LoadRewardedAd() {
  // Whether the held advertisement is kept or destroyed, rewardedAd is null from here until the
  // load succeeds.
  DropHeldRewarded();
  adnet::RewardedAd::Load(
      rewardedAdm, adnet::AdRequest(), scope_,
      [this](std::unique_ptr<adnet::RewardedAd> ad, std::optional<adnet::AdError> error) {
        if (error) {
          LogLoadFailure(*error, "Rewarded ad failed to load an ad with error : " + error->message);
          return;
        }
        rewardedAd = std::move(ad);
        rewardedAd->OnAdPaid = [](const adnet::AdValue& value) {
          engine::Log::Debug("Rewarded ad paid " + std::to_string(value.valueMicros) + " " +
                             value.currencyCode);
        };
        rewardedAd->OnAdImpressionRecorded = [] {
          engine::Log::Debug("Rewarded ad recorded an impression.");
        };
        rewardedAd->OnAdClicked = [] { engine::Log::Debug("Rewarded ad was clicked."); };
        rewardedAd->OnAdFullScreenContentOpened = [] {
          engine::Log::Debug("Rewarded ad full screen content opened.");
          // The interstitial that follows waits as it does after the controller's own.
          if (AdsController* controller = AdsController::Instance()) controller->NoteRewardedOpened();
        };
        // The reload moves the closed advertisement into shownRewarded_ through DropHeldRewarded,
        // which keeps alive the object whose handler is running.
        rewardedAd->OnAdFullScreenContentClosed = [this] { LoadRewardedAd(); };
        rewardedAd->OnAdFullScreenContentFailed = [](const adnet::AdError& e) {
          engine::Log::Error("Rewarded ad failed to open full screen content with error : " + e.message);
        };
      });
}

void AdsScripts::ShowRewardedAd(int i) {
  if (rewardedAd != nullptr && rewardedAd->CanShowAd()) {
    shownRewarded_.reset();  // the reward of an earlier show has had its time
    // The reward may come after this component is destroyed, when the captured this must not be
    // touched. The guard is asked first, and the dead branch calls only a static method.
    const LifeGuard guard = LifeGuard::Of(*this);
    rewardedAd->Show([this, guard, i](const adnet::Reward& reward) {
      if (guard.Alive()) {
        Reward(i, reward);
      } else {
        RewardAfterTheScreen(i);
      }
    });
    return;
  }
  // The load comes with the notice, so a later press can find an advertisement.
  LoadRewardedAd();
  SayNotAvailable();
}

void AdsScripts::SayNotAvailable() {
  if (BoosterController* boosters = BoosterController::instance) boosters->ShowNotice(NotAvailable);
}

void AdsScripts::Reward(int code, const adnet::Reward& reward) {
  char amount[32];
  // %g keeps whole amounts short: 10 is logged as 10, where std::to_string would give 10.000000.
  std::snprintf(amount, sizeof amount, "%g", reward.amount);
  engine::Log::Debug("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + amount);
  switch (code) {
    case RewardRevive:
      // The offer can end while the advertisement plays. Without this check a late reward would
      // continue a game whose offer is over.
      if (!MenuContinueCtrl::instance->OffersRevive()) {
        engine::Log::Info("Rewarded ad reward dropped: the continue offer is over");
        break;
      }
      MenuContinueCtrl::instance->revivePanel->SetActive(false);
      // The count is read with 0 as the default, so a first revive stores 1.
      engine::Prefs::SetInt("gameOverCount",
                            MathUtil::SaturatingAdd(engine::Prefs::GetInt("gameOverCount", 0), 1));
      BattleCtrl::Instance()->Continue();
      break;
    case RewardNextBlock:
      engine::Prefs::SetInt("NEXTB", 1);
      BoosterController::instance->Booster2();
      break;
    case Reward512:
      engine::Prefs::SetInt("B1", 1);
      BoosterController::instance->Booster1();
      break;
    case RewardDoubleLevel: PayDoubledLevel(); break;
    // An unknown code grants nothing; the debug line above is its one trace.
    default: break;
  }
}

// The panel pays ten in place of its plain coins. A reward that comes after the panel
// closed (and paid the plain ones) pays the rest, so the level comes to ten either way.
void AdsScripts::PayDoubledLevel() {
  LevelManager& levels = *LevelManager::instance;
  // The panel's visibility tells whether the plain coins have been paid: while it is open they
  // have not, so the full ten are due.
  if (levels.levelPanel != nullptr && levels.levelPanel->activeInHierarchy()) {
    levels.isDouble = true;
    coinReward::instance->ChangeBalance(DoubleLevelCoins);
    levels.ShowDoubledReward();
    return;
  }
  engine::Log::Info("Rewarded ad reward came after the level panel closed: the rest of its coins");
  // Were LevelCoins 4, the closed panel would have paid 4 and this would add 6, making ten.
  coinReward::instance->ChangeBalance(DoubleLevelCoins - BattleCtrl::LevelCoins);
}

// Static, and reaches no screen object, because it runs when the component is gone. That is why
// the coins go through Setting and not through coinReward::instance.
void AdsScripts::RewardAfterTheScreen(int code) {
  if (code != RewardDoubleLevel) {
    engine::Log::Info("Rewarded ad reward dropped: its screen is gone");
    return;
  }
  // The panel closed before the screen went, and paid its plain coins then.
  Setting::IncreaseCoin(DoubleLevelCoins - BattleCtrl::LevelCoins);
  engine::Log::Info("Rewarded ad reward paid after its screen closed: the rest of the level's coins");
}

// The elapsed time and the gap are only logged here; what decides is whether a showable
// interstitial is held. A call that finds none starts a load and shows nothing itself, leaving the
// show to a later call.
void AdsScripts::ShowingAds() {
  const float sinceLast = static_cast<float>(engine::Time::time()) - lastAdTime;
  engine::Log::Debug("AdsScripts.ShowingAds: " + std::to_string(sinceLast) + " s since the start, gap " +
                     std::to_string(minTimeBetweenAds));
  if (interstitialAd != nullptr && interstitialAd->CanShowAd()) {
    interstitialAd->Show();
    return;
  }
  LoadInterstitialAd();
}

}  // namespace Ads
