#include "menus/MenuGameOverCtrl.hpp"

#include <string>

#include "ads/AdsShow.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/Tweens.hpp"
#include "menus/CoinReward.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuRateCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/AudioCtrl.hpp"
#include "services/Setting.hpp"
#include "services/SocialUtil.hpp"
#include "services/SoundSwitch.hpp"

void MenuGameOverCtrl::Awake() { animCoinsStart_ = animCoins->localPosition(); }

void MenuGameOverCtrl::Show(int /*scoreVal*/, bool isDelayForAds) {
  engine::Tweens::Sequence()
      .Append(engine::DOFade(*cover, 1, CoverFadeDuration))
      .AppendInterval(isDelayForAds ? CoverDelayForAds : 0.0f)
      .AppendCallback([this] {
        if (ShouldOfferRate()) OfferRate();
      })
      .Append(engine::DOFade(*cover, 0, CoverFadeDuration))
      .SetLink(gameObject());
  UpdateSoundDisplay();
}

void MenuGameOverCtrl::Hide() { gameObject().SetActive(false); }

void MenuGameOverCtrl::OnEnable() {
  UpdateCoin();
  ResumeRateRequest();
}

void MenuGameOverCtrl::OfferRate() {
  if (MenuCtrl::Instance()->menuTheme->gameObject().activeInHierarchy()) {
    rateRequest_ = RateRequest::Due;
    return;
  }
  MenuCtrl::Instance()->menuRate->Show();
}

// A request set aside was counted when it first showed: it comes back as it was.
void MenuGameOverCtrl::ResumeRateRequest() {
  const RateRequest request = rateRequest_;
  if (request == RateRequest::None) return;
  rateRequest_ = RateRequest::None;
  MenuRateCtrl& rate = *MenuCtrl::Instance()->menuRate;
  if (request == RateRequest::Due) rate.Show();
  if (request == RateRequest::SetAside) rate.gameObject().SetActive(true);
}

// Asked every tenth play, until the player has rated or declined for good.
bool MenuGameOverCtrl::ShouldOfferRate() {
  return Setting::GetPlayCount() % Setting::PlayCountToRate == 0 && !SocialUtil::IsRated() &&
         !SocialUtil::IsNeverRate();
}

void MenuGameOverCtrl::OnTouchBtnSound() {
  sound_switch::Flip();
  UpdateSoundDisplay();
}

void MenuGameOverCtrl::UpdateSoundDisplay() { sound_switch::Show(*soundOnImg, *soundOffImg); }

void MenuGameOverCtrl::OnTouchBtnRate() { SocialUtil::Rate(); }

void MenuGameOverCtrl::OnTouchBtnTheme() {
  MenuRateCtrl& rate = *MenuCtrl::Instance()->menuRate;
  if (rate.gameObject().activeSelf()) {
    rate.Hide();
    rateRequest_ = RateRequest::SetAside;
  }
  Hide();
  MenuCtrl::Instance()->menuTheme->Show();
}

void MenuGameOverCtrl::UpdateCoin() { coinTxt->SetText(std::to_string(Setting::GetCoin())); }

// The facade answers through OnEvent_VideoRewarded or OnEvent_VideoNotRewarded, perhaps
// before this returns.
void MenuGameOverCtrl::OnTouchBtnReward() {
  rewardBtn->SetActive(false);
  waitting->SetActive(true);
  AdsShow::instance->ShowRewardedAd(RewardPlacement);
}

void MenuGameOverCtrl::OnEvent_VideoNotRewarded() {
  waitting->SetActive(false);
  rewardBtn->SetActive(true);
}

// The balance is stored in full at once; only its display counts up, to what was stored
// (at the top of the int range, less than the reward).
void MenuGameOverCtrl::OnEvent_VideoRewarded(const void* /*sender*/, const void* /*data*/) {
  waitting->SetActive(false);
  HideRewardBtnWithAnim();
  const int before = Setting::GetCoin();
  coinReward::instance->ChangeBalance(Setting::CoinByRewardedAds);
  CountUpCoins(before, Setting::GetCoin());
}

// One coin holder flies to the balance once per coin, 0.1 s apart; each arrival shows
// the next step of the count, the last one the new balance. Hidden (the theme shop
// opened over it), the dialog lets the rest of the count go by unseen and unheard:
// shown again, it reads the balance afresh.
void MenuGameOverCtrl::CountUpCoins(int before, int after) {
  // Every reward starts from where the coins were authored, not where the last one ended.
  animCoins->SetLocalPosition(animCoinsStart_);
  animCoins->SetActive(true);
  const int count = static_cast<int>(animCoins->childCount());
  const long long reward = static_cast<long long>(after) - before;
  const engine::Vec3 target = animCoinTarget->position();
  const int showing = showing_;
  engine::SequenceHandle sequence = engine::Tweens::Sequence();
  for (int i = 0; i < count; ++i) {
    const long long shown = i == count - 1 ? after : before + reward / count * (i + 1);
    sequence.Insert(static_cast<float>(i) * CoinStepInterval,
                    engine::DOMove(*animCoins, target, CoinMoveDuration).OnComplete([this, shown, showing] {
                      if (showing == showing_) {
                        coinTxt->SetText(std::to_string(shown));
                        AudioCtrl::Instance()->PlayEffect(AudioCtrl::Instance()->rewardCoin, -1);
                      }
                      animCoins->SetActive(false);
                    }));
  }
  sequence.SetLink(gameObject());
}

void MenuGameOverCtrl::OnDisable() { ++showing_; }

void MenuGameOverCtrl::HideRewardBtnWithAnim() {
  rewardBtnContainer->SetActive(false);
  engine::DOAnchorPosY(*btnsContainer, BtnsContainerPosYIfNoRewardBtn, BtnsContainerMoveDuration);
}

void MenuGameOverCtrl::ApplyCurThemeAdditionalWork() {
  const Theme& theme = ThemeCtrl::Instance()->CurTheme();
  crownImg->SetColor(theme.crownColor);
  if (newBestTxt != nullptr) newBestTxt->SetColor(theme.crownColor);
  // Only the colour: a new theme chosen in the shop must not drop an opaque cover over
  // the final panel the player returns to.
  cover->SetColor(theme.bgColor.WithAlpha(cover->color().a));
}

void MenuGameOverCtrl::RemapReferences(const engine::CloneMap& map) {
  MenuBaseCtrl::RemapReferences(map);
  map.Remap(coinTxt);
  map.Remap(soundOnImg);
  map.Remap(soundOffImg);
  map.Remap(cover);
  map.Remap(crownImg);
  map.Remap(newBestTxt);
  map.Remap(rewardBtnContainer);
  map.Remap(rewardBtn);
  map.Remap(waitting);
  map.Remap(btnsContainer);
  map.Remap(animCoins);
  map.Remap(animCoinTarget);
}
