#pragma once
// Knows the theme in use and paints the parts of the battle screen it owns (the
// background with the band under the launcher, the board frame, the dialogs and the
// panels beside them) when the theme changes. Blocks, digits and empty cells ask it
// for their colours and sprites whenever they redraw themselves.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "menus/Theme.hpp"

class ThemeCtrl : public engine::Cloneable<ThemeCtrl> {
 public:
  // How far the face sits above the bottom sprite in the Shadow style.
  static constexpr float ShadowFaceLocalY = 0.055f;

  static ThemeCtrl* Instance() { return instance; }

  std::vector<Theme> themes;                     // entry i has id i: the current theme is found by index
  const engine::Sprite* blockSprite0 = nullptr;  // face for the Outline style
  const engine::Sprite* blockSprite1 = nullptr;  // face for the Shadow style
  const engine::Sprite* blockSprite2 = nullptr;  // bottom, the same for both styles
  engine::Camera* camera = nullptr;
  engine::SpriteRenderer* mask1 = nullptr;
  engine::SpriteRenderer* mask2 = nullptr;
  engine::SpriteRenderer* border1 = nullptr;
  engine::SpriteRenderer* border2 = nullptr;
  // The overhang the board hangs from, above its top row, and the rail along its edge.
  engine::SpriteRenderer* ceiling = nullptr;
  engine::SpriteRenderer* ceilingEdge = nullptr;
  // World sprites that stand on the screen's background, as the overlay's texts do: they
  // take the digit colour, each keeping its own alpha.
  std::vector<engine::SpriteRenderer*> onBackground;

  const Theme& CurTheme() const { return themes[static_cast<std::size_t>(curThemeId)]; }
  void SetTheme(int themeId);
  float GetLocalYOfBlockSpriteAboveOfCurTheme() const;
  const engine::Sprite* GetBlockSpriteAboveOfCurTheme() const;
  const engine::Sprite* GetBlockSpriteBelowOfCurTheme() const;

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  // Every battle screen starts in the theme applied last, while the player owns it; in
  // the Default theme otherwise.
  void Start() override { SetTheme(ThemeToStartIn()); }
  void OnDestroy() override;

 private:
  static inline ThemeCtrl* instance = nullptr;
  // The stored choice when it names an owned theme of the table, else 0.
  int ThemeToStartIn() const;
  void ApplyToDialogs();

  int curThemeId = 0;
};
