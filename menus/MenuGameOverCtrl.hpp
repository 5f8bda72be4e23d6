#pragma once
// The end of a game: Show plays a full-screen cover fade in the theme's background
// colour and, at its darkest, may ask for a rating. The dialog's own visibility is
// authored and not changed by Show.

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "menus/MenuBaseCtrl.hpp"

class MenuGameOverCtrl : public engine::Cloneable<MenuGameOverCtrl, MenuBaseCtrl> {
 public:
  static constexpr float CoverFadeDuration = 0.5f;
  // Extra time under the full cover when an advertisement may be on its way.
  static constexpr float CoverDelayForAds = 0.4f;

  engine::Image* soundOnImg = nullptr;  // exactly one of the two is enabled
  engine::Image* soundOffImg = nullptr;
  engine::Image* cover = nullptr;
  engine::Image* crownImg = nullptr;
  engine::Text* coinTxt = nullptr;

  // scoreVal is unused: the score is shown on the battle overlay.
  void Show(int scoreVal, bool isDelayForAds);
  void Hide();
  void OnTouchBtnSound();
  // Shows the stored balance.
  void UpdateCoin();

  void ApplyCurThemeAdditionalWork() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void UpdateSoundDisplay();
  static bool ShouldOfferRate();
};
