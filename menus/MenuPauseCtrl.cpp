/*
 * Shows and hides the pause dialog and keeps its two sound icons in step with the switch.
 */
#include "menus/MenuPauseCtrl.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "services/AudioCtrl.hpp"
#include "services/SoundSwitch.hpp"

void MenuPauseCtrl::Show() { gameObject().SetActive(true); }
void MenuPauseCtrl::Hide() { gameObject().SetActive(false); }

void MenuPauseCtrl::OnTouchBtnSound() {
  // Flipped first, since the icons are then redrawn from the new state.
  sound_switch::Flip();
  UpdateSoundDisplay();
}

void MenuPauseCtrl::UpdateSoundDisplay() { sound_switch::Show(*soundOnImg, *soundOffImg); }

void MenuPauseCtrl::RemapReferences(const engine::CloneMap& map) {
  MenuBaseCtrl::RemapReferences(map);
  map.Remap(soundOnImg);
  map.Remap(soundOffImg);
}
