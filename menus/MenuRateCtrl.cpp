/*
 * Handles the three answers to the rating request: each one closes the dialog, and later and never
 * also go on to the ad component.
 */
#include "menus/MenuRateCtrl.hpp"

#include "ads/AdCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "services/SocialUtil.hpp"

void MenuRateCtrl::Show() {
  // Counted before the button is decided, so this showing is included in the count.
  SocialUtil::IncreaseRateDialogDisplayNum();
  neverRateBtn->SetActive(SocialUtil::ShouldDisplayNeverRateBtn());
  gameObject().SetActive(true);
}

void MenuRateCtrl::Hide() { gameObject().SetActive(false); }

void MenuRateCtrl::OnClickRate() {
  Hide();
  SocialUtil::Rate();
}

void MenuRateCtrl::OnClickLater() {
  Hide();
  ShowAds();
}

void MenuRateCtrl::OnClickNever() {
  SocialUtil::NeverRate();
  Hide();
  ShowAds();
}

// The old ad component, which shows nothing.
void MenuRateCtrl::ShowAds() {
  // Without an ad component the request is simply dropped.
  if (AdCtrl* ads = AdCtrl::Instance()) ads->ShowInterstitial();
}

void MenuRateCtrl::RemapReferences(const engine::CloneMap& map) {
  MenuBaseCtrl::RemapReferences(map);
  map.Remap(neverRateBtn);
}
