#pragma once
// The boosters panel shown before the first shot of a fresh game: a 512 block as the
// first bullet ("B1") and the next-block preview for the whole game ("NEXTB"), each for
// 100 coins or a rewarded advertisement. Also owns the short notice line, the rate and
// privacy links of the panel, its way into the theme shop and its About dialog.

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class GameObject;
}
class MenuAboutCtrl;

class BoosterController : public engine::Cloneable<BoosterController> {
 public:
  static constexpr int BoosterPrice = 100;
  static constexpr float NotiDuration = 3.0f;  // seconds the notice stays
  static constexpr const char* NotEnoughCoins = "Not Enough Coins";

  // Set when it is created.
  static inline BoosterController* instance = nullptr;
  // The app's pages; settings of the app, so the screens may point them elsewhere.

  engine::GameObject* b1VidBtn = nullptr;   // 512 block: by advertisement
  engine::GameObject* b1CoinBtn = nullptr;  // 512 block: by coins
  engine::GameObject* b1Tick = nullptr;     // 512 block: bought
  engine::GameObject* b2VidBtn = nullptr;   // next-block preview: the same three
  engine::GameObject* b2CoinBtn = nullptr;
  engine::GameObject* b2Tick = nullptr;
  engine::GameObject* notiObject = nullptr;
  engine::Text* NotiTxt = nullptr;
  engine::GameObject* boostersPanel = nullptr;
  MenuAboutCtrl* aboutPanel = nullptr;

  // Buttons pass "ad" or "coin"; anything else does nothing.
  void CustomBlock(std::string_view type);
  void NextBlock(std::string_view type);
  // Mark a booster as taken in the panel (also after its rewarded advertisement).
  void Booster1();
  void Booster2();
  void PlayGameNow();
  // The theme shop over the panel: the game waits behind it for the first shot.
  void OnClickThemes();
  // The About dialog over the panel, which stays where it is behind it.
  void OnClickAbout();
  void PlayClickAudio();
  // The notice over the dialogs, for a button that cannot act: it says why for a while.
  void ShowNotice(std::string_view text);
  // The notice of a payment the balance cannot cover, from whichever dialog asked it;
  // nothing on a screen without the panel.
  static void ShowNotEnoughCoins();
  void RateUs();
  void Privacy();

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  // A booster whose flag is already set (taken before the app was quit, or in a game
  // left for HOME) shows as taken: the panel offers nothing that is already on.
  void Start() override;
  void OnDestroy() override;

 private:
  // Pays for a booster with coins, or shows the notice when the balance is too low.
  bool TryPay();
  // Hides the notice after NotiDuration; each start runs on its own.
  engine::Routine FadeTxt();
};
