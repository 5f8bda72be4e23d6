#pragma once
// Announces a block of at least twice the value last congratulated. While it shows
// the battle waits in Pause; closing it returns the battle to waiting for the start tap.

#include "engine/core/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "menus/MenuBaseCtrl.hpp"

namespace engine {
class GameObject;
}

class MenuCongratsCtrl : public engine::Cloneable<MenuCongratsCtrl, MenuBaseCtrl> {
 public:
  // Group opacity at which the dialog starts fading in, and how long the fade takes.
  static constexpr float FadeInFromAlpha = 0.5f;
  static constexpr float FadeInDuration = 1.0f;

  engine::Text* congratsTxt = nullptr;
  engine::Text* speedUpTxt = nullptr;  // hidden at every showing
  engine::GameObject* popup = nullptr;
  engine::GameObject* loading = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;

  // `num` is the block value that made the congratulation due; isSpeedUp is unused.
  void Show(int num, bool isSpeedUp);
  void Hide();
  void OnClickOK();
  // Closing an interstitial advertisement closes the dialog too.
  void OnEvent_InterstitialAdClosed(const void* sender, const void* data);

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // It listens only while it shows.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Close();
};
