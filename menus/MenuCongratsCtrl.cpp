/*
 * Announces a reached number and fades in. The OK button and the closing of an interstitial both
 * end in Close, which hides the dialog and puts the battle into its waiting mode. The event is
 * listened to only while the dialog is enabled.
 */
#include "menus/MenuCongratsCtrl.hpp"

#include <string>

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "services/AudioCtrl.hpp"
#include "services/EventCtrl.hpp"

void MenuCongratsCtrl::Show(int num, bool /*isSpeedUp*/) {
  popup->SetActive(true);
  loading->SetActive(false);
  gameObject().SetActive(true);
  congratsTxt->SetText("Congratulations!\nYou have achieved " + std::to_string(num) + ".");
  // The speed-up line stays hidden whatever the caller passes, as the flag is ignored.
  speedUpTxt->gameObject().SetActive(false);
  // Set before the fade, so each showing starts from the same alpha and not from where the last
  // one ended.
  canvasGroup->SetAlpha(FadeInFromAlpha);
  engine::DOGroupFade(*canvasGroup, 1, FadeInDuration);
  AudioCtrl::PlayNow(&AudioCtrl::congrats);
}

// Unlike Close, this leaves the battle's mode as it is.
void MenuCongratsCtrl::Hide() { gameObject().SetActive(false); }

void MenuCongratsCtrl::OnClickOK() { Close(); }

void MenuCongratsCtrl::OnEvent_InterstitialAdClosed(const void* /*sender*/, const void* /*data*/) { Close(); }

void MenuCongratsCtrl::OnEnable() {
  EventCtrl::Instance()->AddListener(EventCtrl::InterstitialAdClosed,
                                     EventCtrl::Of<&MenuCongratsCtrl::OnEvent_InterstitialAdClosed>(*this));
}

// The listener is built afresh: it equals the one added, so this removes that one.
void MenuCongratsCtrl::OnDisable() {
  // With no EventCtrl left there is nothing to unregister from, so disabling then does nothing.
  if (EventCtrl* events = EventCtrl::Instance()) {
    events->RemoveListener(EventCtrl::InterstitialAdClosed,
                           EventCtrl::Of<&MenuCongratsCtrl::OnEvent_InterstitialAdClosed>(*this));
  }
}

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
