#include "menus/MenuThemeCtrl.hpp"

#include "engine/core/GameObject.hpp"

void MenuThemeCtrl::Show() { gameObject().SetActive(true); }
void MenuThemeCtrl::Hide() { gameObject().SetActive(false); }
void MenuThemeCtrl::OnClickClose() { Hide(); }
