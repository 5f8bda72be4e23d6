/*
 * Both functions need a live AudioCtrl. Flip does not touch the icons; Show must follow to update
 * them.
 */
#include "services/SoundSwitch.hpp"

#include "services/AudioCtrl.hpp"

namespace sound_switch {

void Show(engine::Image& onImg, engine::Image& offImg) {
  const bool on = AudioCtrl::Instance()->IsEnableEffect();
  onImg.SetEnabled(on);
  offImg.SetEnabled(!on);
}

void Flip() {
  AudioCtrl& audio = *AudioCtrl::Instance();
  audio.SetEnableEffect(!audio.IsEnableEffect());
}

}  // namespace sound_switch
