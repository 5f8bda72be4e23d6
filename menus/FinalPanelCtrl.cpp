#include "menus/FinalPanelCtrl.hpp"

#include <string>

#include "board/BattleCtrl.hpp"
#include "engine/core/World.hpp"
#include "services/Setting.hpp"

void FinalPanelCtrl::OnEnable() {
  if (const BattleCtrl* battle = BattleCtrl::Instance(); battle != nullptr && scoreTxt != nullptr) {
    scoreTxt->SetText(std::to_string(battle->scoreVal));
  }
  if (recordTxt != nullptr) recordTxt->SetText(std::to_string(Setting::GetRecord()));
}

void FinalPanelCtrl::RemapReferences(const engine::CloneMap& map) {
  map.Remap(scoreTxt);
  map.Remap(recordTxt);
}
