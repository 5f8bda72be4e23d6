#pragma once
// The panel a game ends on for good: the score of the game and the record, shown
// afresh every time the panel opens, with the restart and home buttons beside them.

#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"

class FinalPanelCtrl : public engine::Cloneable<FinalPanelCtrl> {
 public:
  engine::Text* scoreTxt = nullptr;
  engine::Text* recordTxt = nullptr;

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override;
};
