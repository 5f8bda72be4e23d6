#include "menus/MenuCongratsCtrl.hpp"

#include <string>

#include "board/BattleCtrl.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Shortcuts.hpp"

void MenuCongratsCtrl::Show(int num, bool /*isSpeedUp*/) {
  popup->SetActive(true);
  loading->SetActive(false);
  gameObject().SetActive(true);
  congratsTxt->SetText("Congratulations!\nYou have achieved " + std::to_string(num) + ".");
  speedUpTxt->gameObject().SetActive(false);
  canvasGroup->SetAlpha(FadeInFromAlpha);
  engine::DOGroupFade(*canvasGroup, 1, FadeInDuration);
}

void MenuCongratsCtrl::Hide() { gameObject().SetActive(false); }

void MenuCongratsCtrl::OnClickOK() { Close(); }

void MenuCongratsCtrl::Close() {
  gameObject().SetActive(false);
  BattleCtrl::Instance()->ToWaittingStartMode();
}

void MenuCongratsCtrl::RemapReferences(const engine::CloneMap& map) {
  MenuBaseCtrl::RemapReferences(map);
  map.Remap(congratsTxt);
  map.Remap(speedUpTxt);
  map.Remap(popup);
  map.Remap(loading);
  map.Remap(canvasGroup);
}
