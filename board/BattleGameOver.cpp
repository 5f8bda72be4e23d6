// The end of a game and continuing it.

#include <string>

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/MenuCtrl.hpp"
#include "services/AudioCtrl.hpp"
#include "services/PoolCtrl.hpp"
#include "services/Setting.hpp"

using engine::Prefs;

void BattleCtrl::OnGameOverShakeEnded() {
  // The panel opens only at a stored count of exactly 2, and the count then starts over from 0. A
  // missing key reads as 0 and so leads to the continue dialog.
  if (Prefs::GetInt("gameOverCount", 0) != 2) {
    ShowContinueDialog();
    return;
  }
  Prefs::SetInt("gameOverCount", 0);
  if (gameOverPanel != nullptr) gameOverPanel->SetActive(true);
}

void BattleCtrl::Continue() {
  didUseContinue = true;
  const int deepest = GetHighestExistRow();
  // Clearing four rows from here would empty the board at deepest 3 and index row -1 at deepest 2,
  // so a short board is lifted instead and keeps its blocks.
  if (deepest < GameContinueRowNumToRemove) {
    engine::Vec3 p = boardTrans->position();
    boardTrans->SetPosition({p.x, BoardMoveUpMaxY, p.z});
  } else {
    // Row numbers grow downwards, so this clears the rows nearest the launcher: deepest 9 removes
    // 9, 8, 7 and 6.
    for (int row = deepest; row > deepest - GameContinueRowNumToRemove; --row) {
      for (int col = 0; col < ColNum; ++col) RemoveSelected(row, col);
    }
  }
  CloseContinueDialog();
  AudioCtrl::PlayNow(&AudioCtrl::revive);
  ToWaittingStartMode();
  // The record still holds the board from before the game ended; a save now would
  // bring the cleared rows back.
  UpdateCurGameData(nullptr);
}

void BattleCtrl::GameOver() { ShowGameOverDialog(false); }

void BattleCtrl::ShowContinueDialog() { MenuCtrl::Instance()->menuContinue->Show(); }

void BattleCtrl::CloseContinueDialog() { MenuCtrl::Instance()->menuContinue->Hide(); }

void BattleCtrl::ShowGameOverDialog(bool isDelayForAds) {
  // The record goes before the panel shows; the final score comes from scoreVal, which this leaves
  // alone.
  curGameData.reset();
  ClearGameData();
  MenuCtrl::Instance()->menuGameOver->Show(scoreVal, isDelayForAds);
}

void BattleCtrl::CloseGameOverDialog() { MenuCtrl::Instance()->menuGameOver->Hide(); }
