#include "menus/BoosterController.hpp"

#include "ads/AdsShow.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/CoinReward.hpp"
#include "menus/MenuAboutCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "services/AudioCtrl.hpp"
#include "services/Setting.hpp"
#include "services/WebPages.hpp"

namespace {

constexpr std::string_view kByAd = "ad";
constexpr std::string_view kByCoin = "coin";
constexpr const char* kBooster512Key = "B1";
constexpr const char* kNextBlockKey = "NEXTB";

}  // namespace

void BoosterController::Awake() {
  instance = this;
  if (!engine::Prefs::HasKey(kBooster512Key)) engine::Prefs::SetInt(kBooster512Key, 0);
}

void BoosterController::Start() {
  if (engine::Prefs::GetInt(kBooster512Key, 0) == 1) Booster1();
  if (engine::Prefs::GetInt(kNextBlockKey, 0) == 1) Booster2();
}

void BoosterController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BoosterController::CustomBlock(std::string_view type) {
  if (type == kByAd) {
    AdsShow::instance->ShowRewardedAd("rewarded_512");
  } else if (type == kByCoin && TryPay()) {
    Booster1();
    engine::Prefs::SetInt(kBooster512Key, 1);
  }
}

void BoosterController::NextBlock(std::string_view type) {
  if (type == kByAd) {
    AdsShow::instance->ShowRewardedAd("rewarded_NEXT");
  } else if (type == kByCoin && TryPay()) {
    Booster2();
    engine::Prefs::SetInt(kNextBlockKey, 1);
  }
}

bool BoosterController::TryPay() {
  if (Setting::GetCoin() < BoosterPrice) {
    ShowNotEnoughCoins();
    return false;
  }
  coinReward::instance->ChangeBalance(-BoosterPrice);
  return true;
}

void BoosterController::ShowNotEnoughCoins() {
  if (instance != nullptr) instance->ShowNotice(NotEnoughCoins);
}

void BoosterController::ShowNotice(std::string_view text) {
  notiObject->SetActive(true);
  NotiTxt->SetText(text);
  StartCoroutine(FadeTxt());
}

void BoosterController::Booster1() {
  b1VidBtn->SetActive(false);
  b1CoinBtn->SetActive(false);
  b1Tick->SetActive(true);
}

void BoosterController::Booster2() {
  b2VidBtn->SetActive(false);
  b2CoinBtn->SetActive(false);
  b2Tick->SetActive(true);
}

void BoosterController::PlayGameNow() {
  BattleCtrl::Instance()->GenBullet();
  boostersPanel->SetActive(false);
}

void BoosterController::OnClickThemes() { MenuCtrl::Instance()->menuTheme->ShowOverBoosters(); }

void BoosterController::OnClickAbout() { aboutPanel->Show(); }

void BoosterController::PlayClickAudio() {
  AudioCtrl& audio = *AudioCtrl::Instance();
  audio.PlayClick(audio.button);
}

engine::Routine BoosterController::FadeTxt() {
  co_await engine::WaitForSeconds(NotiDuration);
  notiObject->SetActive(false);
}

// The same store page as the rate request.
void BoosterController::RateUs() { engine::Application::OpenURL(WebPages::RatePage()); }

void BoosterController::Privacy() { engine::Application::OpenURL(WebPages::privacyPolicy); }

void BoosterController::RemapReferences(const engine::CloneMap& map) {
  map.Remap(b1VidBtn);
  map.Remap(b1CoinBtn);
  map.Remap(b1Tick);
  map.Remap(b2VidBtn);
  map.Remap(b2CoinBtn);
  map.Remap(b2Tick);
  map.Remap(notiObject);
  map.Remap(NotiTxt);
  map.Remap(boostersPanel);
  map.Remap(aboutPanel);
}
