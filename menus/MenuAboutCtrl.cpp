/*
 * Opens and closes by switching its own object; the back key goes through OnClickClose like the
 * button.
 */
#include "menus/MenuAboutCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"

void MenuAboutCtrl::Show() { gameObject().SetActive(true); }

void MenuAboutCtrl::OnClickClose() { gameObject().SetActive(false); }

void MenuAboutCtrl::Update() {
  if (engine::Input::GetBackKeyDown()) OnClickClose();
}
