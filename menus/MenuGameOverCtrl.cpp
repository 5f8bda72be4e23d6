#include "menus/MenuGameOverCtrl.hpp"

#include <string>

#include "engine/core/World.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/Tweens.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/AudioCtrl.hpp"
#include "services/Setting.hpp"
#include "services/SocialUtil.hpp"
#include "services/SoundSwitch.hpp"

void MenuGameOverCtrl::Show(int /*scoreVal*/, bool isDelayForAds) {
  engine::Tweens::Sequence()
      .Append(engine::DOFade(*cover, 1, CoverFadeDuration))
      .AppendInterval(isDelayForAds ? CoverDelayForAds : 0.0f)
      .AppendCallback([] {
        if (ShouldOfferRate()) MenuCtrl::Instance()->menuRate->Show();
      })
      .Append(engine::DOFade(*cover, 0, CoverFadeDuration))
      .SetLink(gameObject());
  UpdateSoundDisplay();
}

void MenuGameOverCtrl::Hide() { gameObject().SetActive(false); }

// Asked every tenth play, until the player has rated or declined for good.
bool MenuGameOverCtrl::ShouldOfferRate() {
  return Setting::GetPlayCount() % Setting::PlayCountToRate == 0 && !SocialUtil::IsRated() &&
         !SocialUtil::IsNeverRate();
}

void MenuGameOverCtrl::OnTouchBtnSound() {
  sound_switch::Flip();
  UpdateSoundDisplay();
}

void MenuGameOverCtrl::UpdateCoin() {
  if (coinTxt != nullptr) coinTxt->SetText(std::to_string(Setting::GetCoin()));
}

void MenuGameOverCtrl::UpdateSoundDisplay() { sound_switch::Show(*soundOnImg, *soundOffImg); }

void MenuGameOverCtrl::ApplyCurThemeAdditionalWork() {
  const Theme& theme = ThemeCtrl::Instance()->CurTheme();
  crownImg->SetColor(theme.crownColor);
  cover->SetColor(theme.bgColor);
}

void MenuGameOverCtrl::RemapReferences(const engine::CloneMap& map) {
  MenuBaseCtrl::RemapReferences(map);
  map.Remap(soundOnImg);
  map.Remap(soundOffImg);
  map.Remap(cover);
  map.Remap(crownImg);
  map.Remap(coinTxt);
}
