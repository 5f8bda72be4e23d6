#include "ads/AdsShow.hpp"

#include <string>

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/BoosterController.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuCtrl.hpp"

namespace Ads {

namespace {

constexpr std::string_view kNoAdvertisement = "no advertisement";

// One line per request: "AdsShow.ShowInterstitial 'interstitial_loss': no advertisement".
void Answer(std::string_view operation, std::string_view placement, std::string_view answer) {
  std::string line = "AdsShow.";
  line.append(operation).append(" '").append(placement).append("': ").append(answer);
  engine::Log::Debug(line);
}

}  // namespace

void AdsShow::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AdsShow::ShowBanner() { Answer("ShowBanner", BannerPlacement, kNoAdvertisement); }

void AdsShow::AppOpenAd() { Answer("AppOpenAd", AppOpenPlacement, kNoAdvertisement); }

void AdsShow::ShowInterstitial(std::string_view placement) {
  Answer("ShowInterstitial", placement, kNoAdvertisement);
}

// No square banner is ever shown, so there is none to hide.
void AdsShow::HideBanner() { Answer("HideBanner", SquareBannerPlacement, "nothing to hide"); }

void AdsShow::ShowSquareBanner(std::string_view placement) {
  Answer("ShowSquareBanner", placement, kNoAdvertisement);
}

// Without an advertisement there is no reward.
void AdsShow::ShowRewardedAd(std::string_view placement) {
  Answer("ShowRewardedAd", placement, "no advertisement, no reward");
  HandOutReward(placement, false);
}

void AdsShow::HandOutReward(std::string_view placement, bool rewarded) {
  if (!rewarded) {
    // The game-over dialog waits with a spinner in place of its button: give it back.
    if (placement == MenuGameOverCtrl::RewardPlacement)
      MenuCtrl::Instance()->menuGameOver->OnEvent_VideoNotRewarded();
    return;
  }
  Answer("HandOutReward", placement, "rewarded");
  if (placement == "rewarded_revive") {
    MenuContinueCtrl::instance->revivePanel->SetActive(false);
    BattleCtrl::Instance()->Continue();
  }
  if (placement == "rewarded_NEXT") {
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
