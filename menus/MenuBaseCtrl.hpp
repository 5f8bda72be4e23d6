#pragma once
// What every dialog of the battle screen shares: it repaints itself in the current
// theme on request. A dialog is shown by activating its object and hidden by
// deactivating it; what must happen at every showing runs in OnEnable.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

class MenuBaseCtrl : public engine::Component {
 public:
  engine::Image* bgToChangeColor = nullptr;  // optional: some dialogs have no panel
  std::vector<engine::Image*> imagesToChangeColor;
  std::vector<engine::Text*> textsToChangeColor;

  // Paints the background, then the listed images and texts, then the dialog's own parts.
  void ApplyCurTheme();

  // Dialogs with parts of their own to paint override this; the base has none.
  virtual void ApplyCurThemeAdditionalWork() {}

  void RemapReferences(const engine::CloneMap& map) override;
};
