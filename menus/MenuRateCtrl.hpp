#pragma once
// Asks the player to rate the app. The never-rate choice is offered on every third
// showing only, so that it is not the easy way out.

#include "engine/core/Component.hpp"
#include "menus/MenuBaseCtrl.hpp"

namespace engine {
class GameObject;
}

class MenuRateCtrl : public engine::Cloneable<MenuRateCtrl, MenuBaseCtrl> {
 public:
  engine::GameObject* neverRateBtn = nullptr;

  void Show();
  void Hide();
  // Opens the store page and remembers that the player rated.
  void OnClickRate();
  // Only closes: the dialog is offered again at the next tenth play.
  void OnClickLater();
  // Remembers never to ask again.
  void OnClickNever();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // Asks the old ad component for an interstitial; it shows none.
  void ShowAds();
};
