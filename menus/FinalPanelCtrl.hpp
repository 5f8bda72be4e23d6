#pragma once
// The panel a game ends on for good: the score of the game and the record, shown
// afresh every time the panel opens, with the restart and home buttons beside them.
// A game that beat the record the screen started with is celebrated in place of the
// title, and the highest block the game made is shown beside the record.

#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

class FinalPanelCtrl : public engine::Cloneable<FinalPanelCtrl> {
 public:
  engine::Text* scoreTxt = nullptr;
  engine::Text* recordTxt = nullptr;
  engine::GameObject* title = nullptr;    // GAME OVER
  engine::GameObject* newBest = nullptr;  // NEW BEST!, in the title's place
  engine::Image* bestBlock = nullptr;     // a block face in the colour of its value
  engine::Text* bestBlockTxt = nullptr;   // the value on it

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override;

 private:
  void ShowBestBlock(int value);
};
