#pragma once
// The end of a game: Show plays a full-screen cover fade in the theme's background
// colour and, at its darkest, may ask for a rating. The dialog also carries the
// end-of-game buttons (effect sounds, rate, theme shop, a rewarded video for coins) and
// the coin balance. Its own visibility is authored and not changed by Show: the battle
// screen places it on the final panel, so it shows exactly when that panel does.

#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "menus/MenuBaseCtrl.hpp"

namespace engine {
class GameObject;
}

class MenuGameOverCtrl : public engine::Cloneable<MenuGameOverCtrl, MenuBaseCtrl> {
 public:
  static constexpr float CoverFadeDuration = 0.5f;
  // Extra time under the full cover when an advertisement may be on its way.
  static constexpr float CoverDelayForAds = 0.4f;
  // Where the other buttons sit once the reward button is gone: in its place.
  static constexpr float BtnsContainerPosYIfNoRewardBtn = 188.0f;
  static constexpr float BtnsContainerMoveDuration = 0.5f;
  // The count-up: each coin's move, and the gap between the coins' starts.
  static constexpr float CoinMoveDuration = 0.5f;
  static constexpr float CoinStepInterval = 0.1f;
  // The rewarded placement of the reward button.
  static constexpr std::string_view RewardPlacement = "rewarded_coins";

  engine::Text* coinTxt = nullptr;
  engine::Image* soundOnImg = nullptr;  // exactly one of the two is enabled
  engine::Image* soundOffImg = nullptr;
  engine::Image* cover = nullptr;
  engine::Image* crownImg = nullptr;
  engine::Text* newBestTxt = nullptr;  // the final panel's NEW BEST!, in the crown's colour
  engine::GameObject* rewardBtnContainer = nullptr;
  engine::GameObject* rewardBtn = nullptr;
  engine::GameObject* waitting = nullptr;  // shown while a rewarded video is asked for
  engine::RectTransform* btnsContainer = nullptr;
  engine::GameObject* animCoins = nullptr;  // its children are the coins that fly
  engine::GameObject* animCoinTarget = nullptr;

  // scoreVal is unused: the score is shown on the final panel.
  void Show(int scoreVal, bool isDelayForAds);
  void Hide();
  void OnTouchBtnSound();
  void OnTouchBtnRate();
  void OnTouchBtnTheme();
  void OnTouchBtnReward();
  void UpdateCoin();
  // A rewarded video ran to its reward: 25 coins, counted up on the balance.
  void OnEvent_VideoRewarded(const void* sender, const void* data);
  // No video, or one closed before its reward: the button comes back.
  void OnEvent_VideoNotRewarded();

  void ApplyCurThemeAdditionalWork() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The rate request never lies hidden under the theme shop: one that comes due while
  // the shop is open, or that shows when the shop opens over it (a THEMES press made just
  // before it appeared), waits until the shop closes and this dialog is back.
  enum class RateRequest { None, Due, SetAside };

  void UpdateSoundDisplay();
  static bool ShouldOfferRate();
  void OfferRate();
  void ResumeRateRequest();
  void HideRewardBtnWithAnim();
  void CountUpCoins(int before, int after);

  engine::Vec3 animCoinsStart_{};
  int showing_ = 0;  // counts the times the dialog was hidden; a count-up runs within one
  RateRequest rateRequest_ = RateRequest::None;
};
