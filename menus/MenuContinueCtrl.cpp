/*
 * Runs the offer to go on with a lost game. OnEnable resets the texts and panels when the dialog
 * object becomes active; a choice then leads either to the battle's Continue or, through EndGame,
 * to its game-over dialog. A coin continue pays first and is counted in the stored preferences,
 * while ContinueGame neither charges nor counts. Outside code reaches the dialog through the
 * shared instance pointer.
 */
#include "menus/MenuContinueCtrl.hpp"

#include <string>

#include "ads/AdsShow.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/BoosterController.hpp"
#include "menus/CoinReward.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/MathUtil.hpp"
#include "services/Setting.hpp"

namespace {

constexpr const char* kRevivePlacement = "rewarded_revive";
// Continues paid with coins; the battle offers this dialog only while it is below 2.
constexpr const char* kGameOverCountKey = "gameOverCount";

}  // namespace

void MenuContinueCtrl::OnDestroy() {
  // Clears the pointer only if it is still this dialog's, so a later one that has set it in Start
  // stays reachable.
  if (instance == this) instance = nullptr;
}

void MenuContinueCtrl::Show() { gameObject().SetActive(true); }
void MenuContinueCtrl::Hide() { gameObject().SetActive(false); }

// Every showing starts from the same offer, whatever the last one ended with.
void MenuContinueCtrl::OnEnable() {
  scoreTxt->SetText(std::to_string(BattleCtrl::Instance()->scoreVal));
  coinVal->SetText(std::to_string(Setting::GetCoin()));
  freeAdsBtn->SetActive(false);
  withAdsBtn->SetActive(true);
  reviveBtn = withAdsBtn;
  waitingPanel->SetActive(false);
  noAdsToShow->SetActive(false);
  filledTimerImage->SetFillAmount(1);
  // A paid continue hid the offer; the next game over must offer it again.
  revivePanel->SetActive(true);
}

// The facade hides the revive panel and continues once the reward arrives.
void MenuContinueCtrl::OnTouchBtn_WatchAds() { AdsShow::instance->ShowRewardedAd(kRevivePlacement); }

void MenuContinueCtrl::CoinReviveClick() {
  // The exact price is enough: 100 coins pay and leave 0, while 99 bring up the notice and change
  // nothing.
  if (Setting::GetCoin() < RevivePrice) {
    BoosterController::ShowNotEnoughCoins();
    return;
  }
  coinReward::instance->ChangeBalance(-RevivePrice);
  revivePanel->SetActive(false);
  BattleCtrl::Instance()->Continue();
  // A missing key reads as 0, so the first paid continue stores 1 and the second 2, which ends the
  // offers. The saturating add keeps a huge count from wrapping to a negative number, which would
  // pass the test for below 2.
  engine::Prefs::SetInt(kGameOverCountKey,
                        MathUtil::SaturatingAdd(engine::Prefs::GetInt(kGameOverCountKey, 0), 1));
}

bool MenuContinueCtrl::OffersRevive() const {
  const BattleCtrl* battle = BattleCtrl::Instance();
  // The dialog is tested through its parents too, the panel by its own flag: a coin continue hides
  // just the panel, and that alone makes this false.
  return battle != nullptr && battle->curGameState == GameSate::GameOver &&
         gameObject().activeInHierarchy() && revivePanel != nullptr && revivePanel->activeSelf();
}

void MenuContinueCtrl::OnTouchBtn_YesContinue() { ContinueGame(); }

void MenuContinueCtrl::OnEvent_VideoRewarded(const void* /*sender*/, const void* /*data*/) { ContinueGame(); }

void MenuContinueCtrl::ContinueGame() {
  Hide();
  BattleCtrl::Instance()->Continue();
}

void MenuContinueCtrl::OnTouchBtn_Close() { EndGame(); }

// Unlike OnTouchBtn_Close, this also hides the offer and shows the game-over panel itself, after
// the battle has been told.
void MenuContinueCtrl::CloseReviveNow() {
  revivePanel->SetActive(false);
  EndGame();
  gameOverPanel->SetActive(true);
}

void MenuContinueCtrl::EndGame() {
  Hide();
  BattleCtrl::Instance()->ShowGameOverDialog(false);
}

void MenuContinueCtrl::ApplyCurThemeAdditionalWork() {
  filledTimerImage->SetColor(ThemeCtrl::Instance()->CurTheme().continueColor);
}

void MenuContinueCtrl::RemapReferences(const engine::CloneMap& map) {
  MenuBaseCtrl::RemapReferences(map);
  map.Remap(coinVal);
  map.Remap(scoreTxt);
  map.Remap(gameOverPanel);
  map.Remap(revivePanel);
  map.Remap(withAdsBtn);
  map.Remap(freeAdsBtn);
  map.Remap(waitingPanel);
  map.Remap(noAdsToShow);
  map.Remap(filledTimerImage);
  map.Remap(bg);
  map.Remap(closeBtn);
  map.Remap(reviveBtn);
}
