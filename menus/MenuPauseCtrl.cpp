#include "menus/MenuPauseCtrl.hpp"

#include "engine/core/World.hpp"
#include "services/AudioCtrl.hpp"

void MenuPauseCtrl::Show() { gameObject().SetActive(true); }
void MenuPauseCtrl::Hide() { gameObject().SetActive(false); }

void MenuPauseCtrl::OnTouchBtnSound() {
  AudioCtrl& audio = *AudioCtrl::Instance();
  audio.SetEnableEffect(!audio.IsEnableEffect());
  UpdateSoundDisplay();
}

void MenuPauseCtrl::UpdateSoundDisplay() {
  const bool on = AudioCtrl::Instance()->IsEnableEffect();
  soundOnImg->SetEnabled(on);
  soundOffImg->SetEnabled(!on);
}

void MenuPauseCtrl::RemapReferences(const engine::CloneMap& map) {
  MenuBaseCtrl::RemapReferences(map);
  map.Remap(soundOnImg);
  map.Remap(soundOffImg);
}
