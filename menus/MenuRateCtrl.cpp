#include "menus/MenuRateCtrl.hpp"

#include "engine/core/World.hpp"
#include "services/SocialUtil.hpp"

void MenuRateCtrl::Show() {
  SocialUtil::IncreaseRateDialogDisplayNum();
  neverRateBtn->SetActive(SocialUtil::ShouldDisplayNeverRateBtn());
  gameObject().SetActive(true);
}

void MenuRateCtrl::Hide() { gameObject().SetActive(false); }

void MenuRateCtrl::OnClickRate() {
  Hide();
  SocialUtil::Rate();
}

void MenuRateCtrl::OnClickLater() { Hide(); }

void MenuRateCtrl::OnClickNever() {
  SocialUtil::NeverRate();
  Hide();
}

void MenuRateCtrl::RemapReferences(const engine::CloneMap& map) {
  MenuBaseCtrl::RemapReferences(map);
  map.Remap(neverRateBtn);
}
