#pragma once
// Offered when the board reaches the launcher: continue the same game for 100 coins
// or a rewarded advertisement, or give up. The dialog has no time limit.

#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "menus/MenuBaseCtrl.hpp"

namespace engine {
class GameObject;
}

class MenuContinueCtrl : public engine::Cloneable<MenuContinueCtrl, MenuBaseCtrl> {
 public:
  static constexpr int TimeCount = 10;  // length of a countdown that no showing starts
  static constexpr int RevivePrice = 100;

  // Set at the first showing; the ad facade reaches revivePanel through it.
  static inline MenuContinueCtrl* instance = nullptr;

  engine::Text* coinVal = nullptr;
  engine::Text* scoreTxt = nullptr;
  engine::GameObject* gameOverPanel = nullptr;
  engine::GameObject* revivePanel = nullptr;
  engine::GameObject* withAdsBtn = nullptr;
  engine::GameObject* freeAdsBtn = nullptr;
  engine::GameObject* waitingPanel = nullptr;
  engine::GameObject* noAdsToShow = nullptr;
  engine::Image* filledTimerImage = nullptr;
  engine::GameObject* bg = nullptr;
  engine::GameObject* closeBtn = nullptr;

  void Show();
  void Hide();
  void OnTouchBtn_WatchAds();
  void CoinReviveClick();
  void OnTouchBtn_YesContinue();
  void OnTouchBtn_Close();
  void CloseReviveNow();
  void EndGame();
  // The game waits at its end with this dialog's revive offer open: a revive may act.
  bool OffersRevive() const;
  // The reward of a rewarded video: a free continue. Nothing subscribes it yet.
  void OnEvent_VideoRewarded(const void* sender, const void* data);

  void ApplyCurThemeAdditionalWork() override;
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Start() override { instance = this; }
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void ContinueGame();

  [[maybe_unused]] int counterValue = 0;  // for the countdown that no showing starts
  engine::GameObject* reviveBtn = nullptr;
};
