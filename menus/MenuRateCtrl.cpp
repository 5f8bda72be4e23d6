#include "menus/MenuRateCtrl.hpp"

#include "engine/core/World.hpp"
#include "services/SocialUtil.hpp"

void MenuRateCtrl::Show() {
  SocialUtil::IncreaseRateDialogDisplayNum();
  neverRateBtn->SetActive(SocialUtil::ShouldDisplayNeverRateBtn());
  gameObject().SetActive(true);
}

void MenuRateCtrl::Hide() { gameObject().SetActive(false); }

void MenuRateCtrl::RemapReferences(const engine::CloneMap& map) {
  MenuBaseCtrl::RemapReferences(map);
  map.Remap(neverRateBtn);
}
