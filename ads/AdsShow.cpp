/*
 * Passes requests for named placements to AdsController and turns the answers to rewarded ones
 * into game effects. The controller runs one show routine at a time and drops the callback of the
 * one it replaces, so each method that asks for a show calls ReleaseWaitingReward first.
 * waitingReward_ carries the name of the unanswered rewarded request between ShowRewardedAd, its
 * callback and that release. Every rewarded request on a living facade ends in HandOutReward, with
 * or without a reward.
 */
#include "ads/AdsShow.hpp"

#include <string>

#include "ads/AdsController.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/BoosterController.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuCtrl.hpp"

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

// Looks the object up through the world by its handle and touches nothing of the facade, so it can
// be asked after the facade is gone. Callbacks must ask it before they use any member.
bool AdsShow::Guard::Alive() const { return world->Resolve(object) != nullptr; }

void AdsShow::Awake() { StartCoroutine(ShowAppOpenAd(AppOpenWait)); }

void AdsShow::Start() {
  instance = this;
  StartCoroutine(WaitForBanner(BannerWait));
  // A gap of 0 lets the first interstitial through as soon as the game clock has moved past Start.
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
  // The member is emptied before the answer goes out, because the dialog that receives it may make
  // a new request. A moved-from string has no guaranteed content, hence the explicit clear.
  const std::string placement = std::move(waitingReward_);
  waitingReward_.clear();
  Note("ShowRewardedAd", placement, "replaced by a newer request, no reward");
  HandOutReward(placement, false);
}

void AdsShow::ShowBanner() {
  AdsController* controller = Controller("ShowBanner", BannerPlacement);
  if (controller == nullptr) return;
  ReleaseWaitingReward();
  // The wrapper picks the one-flag overload, which runs the show routine; the overload without a
  // callback would show directly. The answer itself is not needed.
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
  // The comparison is strict: with a gap of 60 and lastAdTime at 100, a call at 160 is refused and
  // one at 160.5 goes ahead. A refused call returns before it can disturb a waiting reward.
  if (!(now - lastAdTime > minTimeBetweenAds)) return;
  AdsController* controller = Controller("ShowInterstitial", placement);
  if (controller == nullptr) return;
  ReleaseWaitingReward();
  const Guard guard = MakeGuard();
  // The answer comes once the interstitial has closed, so the 60 s count from then and not from
  // the request. One that was not shown leaves the gap as it was.
  controller->Show(placement, AdsController::ShowCallback([this, guard](bool shown) {
                     if (!shown || !guard.Alive()) return;
                     minTimeBetweenAds = GapAfterInterstitial;
                     lastAdTime = static_cast<float>(engine::Time::time());
                   }));
}

void AdsShow::HideBanner() {
  AdsController* controller = AdsController::Instance();
  if (controller == nullptr) return;
  // Looks only at the MRec type; a current placement of type Banner stays on screen.
  if (const Placement* current = controller->GetCurrentPlacement(AdType::MRec)) controller->Hide(*current);
}

void AdsShow::ShowSquareBanner(std::string_view placement) {
  AdsController* controller = Controller("ShowSquareBanner", placement);
  if (controller == nullptr) return;
  ReleaseWaitingReward();
  // The view may point at text that is gone when the callback runs, so the callback keeps its own
  // copy.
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
    HandOutReward(placement, false);
    return;
  }
  ReleaseWaitingReward();
  // Set after the release, which would otherwise answer this very request, and before Show, which
  // calls back at once for an unknown placement and must find the name to clear.
  waitingReward_ = placement;
  const Guard guard = MakeGuard();
  const std::string name(placement);
  controller->Show(placement, AdsController::RewardCallback([this, guard, name](bool, bool rewarded) {
                     if (!guard.Alive()) return;
                     // Cleared before HandOutReward, whose dialogs may ask for another
                     // advertisement and set it again. The shown flag is ignored: only an earned
                     // reward counts.
                     if (waitingReward_ == name) waitingReward_.clear();
                     HandOutReward(name, rewarded);
                   }));
}

void AdsShow::HandOutReward(std::string_view placement, bool rewarded) {
  // Of the placements handled here, only the game-over one needs to hear of a missing reward; for
  // the others nothing happens.
  if (!rewarded) {
    // The game-over dialog waits with a spinner in place of its button: give it back.
    if (placement == MenuGameOverCtrl::RewardPlacement)
      MenuCtrl::Instance()->menuGameOver->OnEvent_VideoNotRewarded();
    return;
  }
  Note("HandOutReward", placement, "rewarded");
  // Placements are matched by exact name, so an unknown one is logged as rewarded and has no other
  // effect.
  if (placement == "rewarded_revive") {
    MenuContinueCtrl::instance->revivePanel->SetActive(false);
    BattleCtrl::Instance()->Continue();
  }
  if (placement == "rewarded_NEXT") {
    // The same key and booster call as RewardNextBlock in AdsScripts, so a change to one path
    // usually concerns the other.
    engine::Prefs::SetInt("NEXTB", 1);
    BoosterController::instance->Booster2();
  }
  if (placement == "rewarded_512") {
    engine::Prefs::SetInt("B1", 1);
    BoosterController::instance->Booster1();
  }
  if (placement == MenuGameOverCtrl::RewardPlacement)
    MenuCtrl::Instance()->menuGameOver->OnEvent_VideoRewarded(this, nullptr);
}

}  // namespace Ads
