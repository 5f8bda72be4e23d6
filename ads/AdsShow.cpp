/*
 * Passes requests by placement name to the ads controller and turns its answers into game effects.
 * The controller runs one show routine at a time and drops the callback of a replaced one, so the
 * methods that show something first call ReleaseWaitingReward to settle a rewarded request still
 * open. A rewarded answer arrives through one of two callbacks, in time or late, and both end in
 * HandOutReward while this component lives or in HandOutRewardAfterTheScreen once it is gone.
 * Interstitials share minTimeBetweenAds and lastAdTime, which change only after one was really
 * shown.
 */
#include "ads/AdsShow.hpp"

#include <string>

#include "ads/AdsController.hpp"
#include "ads/AdsScripts.hpp"
#include "ads/LifeGuard.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/BoosterController.hpp"
#include "menus/CoinReward.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuGameOverCtrl.hpp"
#include "services/Setting.hpp"

namespace Ads {

namespace {

void Note(std::string_view operation, std::string_view placement, std::string_view what) {
  std::string line = "AdsShow.";
  line.append(operation).append(" '").append(placement).append("': ").append(what);
  engine::Log::Debug(line);
}

// Without a controller (a screen built without one) every request is answered "no".
AdsController* Controller(std::string_view operation, std::string_view placement) {
  AdsController* controller = AdsController::Instance();
  if (controller == nullptr) Note(operation, placement, "no ads controller");
  return controller;
}

}  // namespace

// The app-open wait starts here and the longer banner wait in Start, so the two requests reach the
// controller at least about two seconds apart. Sent together, the second would replace the first.
void AdsShow::Awake() { StartCoroutine(ShowAppOpenAd(AppOpenWait)); }

void AdsShow::Start() {
  instance = this;
  StartCoroutine(WaitForBanner(BannerWait));
  // With a gap of 0 the first interstitial is allowed as soon as the game clock has moved past
  // this moment.
  minTimeBetweenAds = 0;
  lastAdTime = static_cast<float>(engine::Time::time());
}

void AdsShow::OnDestroy() {
  if (instance == this) instance = nullptr;
}

engine::Routine AdsShow::WaitForBanner(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  ShowBanner();
}

engine::Routine AdsShow::ShowAppOpenAd(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  AppOpenAd();
}

void AdsShow::ReleaseWaitingReward() {
  if (waitingReward_.empty()) return;
  // The name is taken out and the member emptied before the answer is given, so a request made
  // from within HandOutReward finds nothing waiting. The explicit clear is needed because a
  // moved-from string may still hold text.
  const std::string placement = std::move(waitingReward_);
  waitingReward_.clear();
  Note("ShowRewardedAd", placement, "replaced by a newer request, no reward");
  HandOutReward(placement, false);
}

void AdsShow::ShowBanner() {
  AdsController* controller = Controller("ShowBanner", BannerPlacement);
  if (controller == nullptr) return;
  // Comes after the controller check: without a controller nothing is replaced, and the waiting
  // request keeps its place.
  ReleaseWaitingReward();
  controller->Show(BannerPlacement, AdsController::ShowCallback([](bool) {}));
}

void AdsShow::AppOpenAd() {
  AdsController* controller = Controller("AppOpenAd", AppOpenPlacement);
  if (controller == nullptr) return;
  ReleaseWaitingReward();
  controller->Show(AppOpenPlacement, AdsController::ShowCallback([](bool) {}));
}

void AdsShow::ShowInterstitial(std::string_view placement) {
  const float now = static_cast<float>(engine::Time::time());
  // The gap must be exceeded, not just reached. With a gap of 60 and a last time of 100, a call at
  // 160 is turned away and one at 160.5 goes on.
  if (!(now - lastAdTime > minTimeBetweenAds)) return;
  AdsController* controller = Controller("ShowInterstitial", placement);
  if (controller == nullptr) return;
  ReleaseWaitingReward();
  const LifeGuard guard = LifeGuard::Of(*this);
  controller->Show(placement, AdsController::ShowCallback([this, guard](bool shown) {
                     // A show that failed leaves the gap as it was, so the next try isn't held
                     // back. After a success the 60 seconds count from this answer, not from the
                     // request.
                     if (!shown || !guard.Alive()) return;
                     minTimeBetweenAds = GapAfterInterstitial;
                     lastAdTime = static_cast<float>(engine::Time::time());
                   }));
}

void AdsShow::HideBanner() {
  AdsController* controller = AdsController::Instance();
  if (controller == nullptr) return;
  // Only the current medium rectangle is hidden; the bottom banner stays.
  if (const Placement* current = controller->GetCurrentPlacement(AdType::MRec)) controller->Hide(*current);
}

void AdsShow::ShowSquareBanner(std::string_view placement) {
  AdsController* controller = Controller("ShowSquareBanner", placement);
  if (controller == nullptr) return;
  ReleaseWaitingReward();
  // The callback can run after the caller's text is gone, so it carries its own copy of the name.
  const std::string name(placement);
  controller->Show(placement, AdsController::ShowCallback([name](bool shown) {
                     Note("ShowSquareBanner", name, "called");
                     Note("ShowSquareBanner", name, shown ? "shown" : "not shown");
                   }));
}

void AdsShow::ShowRewardedAd(std::string_view placement) {
  Note("ShowRewardedAd", placement, "requested");
  AdsController* controller = Controller("ShowRewardedAd", placement);
  if (controller == nullptr) {
    // No routine will ever answer, so the "no reward" answer is given here; a dialog would
    // otherwise keep waiting.
    HandOutReward(placement, false);
    return;
  }
  ReleaseWaitingReward();
  // Set after the older request is released, which would otherwise answer this one, and before
  // Show, which may call back before it returns.
  waitingReward_ = placement;
  const LifeGuard guard = LifeGuard::Of(*this);
  const std::string name(placement);
  asking_ = true;
  controller->Show(placement, AdsController::RewardCallback([this, guard, name](bool shown, bool rewarded) {
                     // Tested before any member is used, since this may be gone. An answer without
                     // a reward then needs nothing more, as there is no dialog left to release.
                     if (!guard.Alive()) {
                       if (rewarded) HandOutRewardAfterTheScreen(name);
                       return;
                     }
                     // Cleared before the reward is handed out, so a later request doesn't answer
                     // this one a second time. The comparison leaves another placement's waiting
                     // name alone.
                     if (waitingReward_ == name) waitingReward_.clear();
                     // When nothing is ready the controller answers (false, false) inside Show,
                     // while asking_ is still true, and the player gets the notice. After an
                     // advertisement that played without a reward asking_ is already false, so no
                     // notice appears.
                     if (asking_ && !shown && !rewarded) SayNotAvailable(name);
                     HandOutReward(name, rewarded);
                   }),
                   AdsController::LateRewardCallback([this, guard, name] {
                     if (!guard.Alive()) {
                       HandOutRewardAfterTheScreen(name);
                       return;
                     }
                     Note("ShowRewardedAd", name, "the reward came after the answer");
                     HandOutReward(name, true);
                   }));
  asking_ = false;
}

void AdsShow::SayNotAvailable(std::string_view placement) {
  if (BoosterController* boosters = BoosterController::instance)
    boosters->ShowNotice(AdsScripts::NotAvailable);
  AdsController* controller = AdsController::Instance();
  if (controller == nullptr) return;
  // A name missing from the table has had its warning already.
  for (const Placement& entry : controller->placements) {
    if (entry.placement != placement) continue;
    controller->Request(entry);
    return;
  }
}

// Placements are told apart by name alone. A name that matches none of the tests gets a log line
// for a reward and no effect, so a new rewarded placement needs its own branch here.
void AdsShow::HandOutReward(std::string_view placement, bool rewarded) {
  if (!rewarded) {
    // The game-over dialog waits with a spinner in place of its button: give it back.
    if (placement == MenuGameOverCtrl::RewardPlacement)
      MenuCtrl::Instance()->menuGameOver->OnEvent_VideoNotRewarded();
    return;
  }
  Note("HandOutReward", placement, "rewarded");
  if (placement == "rewarded_revive") Revive();
  if (placement == "rewarded_NEXT") {
    engine::Prefs::SetInt("NEXTB", 1);
    BoosterController::instance->Booster2();
  }
  if (placement == "rewarded_512") {
    engine::Prefs::SetInt("B1", 1);
    BoosterController::instance->Booster1();
  }
  if (placement == MenuGameOverCtrl::RewardPlacement) PayCoins();
}

void AdsShow::Revive() {
  MenuContinueCtrl* offer = MenuContinueCtrl::instance;
  // A reward can come late, after the offer was taken or has gone. Checking first keeps one game
  // from being continued twice.
  if (offer == nullptr || !offer->OffersRevive()) {
    engine::Log::Info("Reward for rewarded_revive dropped: the continue offer is over");
    return;
  }
  offer->revivePanel->SetActive(false);
  BattleCtrl::Instance()->Continue();
}

// The dialog counts the coins in; once it has gone (a new game, the theme shop) they are
// simply added.
void AdsShow::PayCoins() {
  MenuGameOverCtrl* dialog = MenuCtrl::Instance()->menuGameOver;
  // One path or the other pays, never both: an open dialog is told of the reward and does the
  // counting, while a closed or missing one is bypassed and the balance changed directly.
  if (dialog != nullptr && dialog->gameObject().activeInHierarchy()) {
    dialog->OnEvent_VideoRewarded(this, nullptr);
    return;
  }
  coinReward::instance->ChangeBalance(Setting::CoinByRewardedAds);
}

// Static, because both callbacks call it when the component no longer exists. It uses stored coins
// and the log, and no object of the old screen.
void AdsShow::HandOutRewardAfterTheScreen(std::string_view placement) {
  const std::string name(placement);
  if (placement == MenuGameOverCtrl::RewardPlacement) {
    Setting::IncreaseCoin(Setting::CoinByRewardedAds);
    engine::Log::Info("Reward for " + name + " paid after its screen closed: " +
                      std::to_string(Setting::CoinByRewardedAds) + " coins");
    return;
  }
  engine::Log::Info("Reward for " + name + " dropped: its screen is gone");
}

}  // namespace Ads
