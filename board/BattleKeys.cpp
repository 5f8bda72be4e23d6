// The battle played from the keys and controllers: the same states and rules as the
// finger's. Left and Right move the bullet one column and hold it there as a held
// finger would, with the landing guide; Up or Confirm shoot its column as a lift of the
// finger does; the first of them on the start prompt starts the game as a tap does.
// Pause presses the pause button. While a dialog has the keys (FocusNavigator), none
// of this happens: they move its focus.

#include <algorithm>

#include "board/BattleCtrl.hpp"
#include "board/MyScriptsAccess.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/FocusNavigator.hpp"

using engine::InputAction;

bool BattleCtrl::KeysPlay() {
  const engine::FocusNavigator* focus = engine::FocusNavigator::current();
  return focus == nullptr || !focus->takesActions();
}

bool BattleCtrl::PlayKeyPressed() {
  using engine::Input;
  const bool any = Input::GetActionDown(InputAction::Left) || Input::GetActionDown(InputAction::Right) ||
                   Input::GetActionDown(InputAction::Up) || Input::GetActionDown(InputAction::Confirm);
  return any && KeysPlay();
}

// As CanAim, but the pointer's place means nothing to a key: a mouse resting on a button
// does not stop the keyboard. A held finger has the aim.
bool BattleCtrl::CanKeyAim() const {
  return curGameState == GameSate::WaittingInput && isPlay >= 2 && !MyScriptsAccess::IsUpgrade() &&
         !isMouseDown && KeysPlay();
}

int BattleCtrl::BulletColumn() const {
  return curBullet != nullptr ? ColumnAtX(curBullet->gameObject().position().x) : InvalidCol;
}

void BattleCtrl::AimByKeys() {
  using engine::Input;
  if (!CanKeyAim()) return;
  const int from = BulletColumn();
  if (from == InvalidCol) return;
  const int moves = Input::GetActionCount(InputAction::Right) - Input::GetActionCount(InputAction::Left);
  const bool moved = Input::GetActionDown(InputAction::Right) || Input::GetActionDown(InputAction::Left);
  if (moved) {
    keyAiming_ = true;
    UpdateBulletPos(std::clamp(from + moves, 0, ColNum - 1));
  }
  if (!Input::GetActionDown(InputAction::Up) && !Input::GetActionDown(InputAction::Confirm)) return;
  keyAiming_ = false;
  curGameState = GameSate::ProcessingInput;
  ShootToCol(BulletColumn());
}

// As a click on the pause button: only while it is there to be pressed, with no dialog
// over it.
void BattleCtrl::HandlePauseKey() {
  if (!engine::Input::GetActionDown(InputAction::Pause) || !KeysPlay() || pauseButton == nullptr) return;
  if (pauseButton->isActiveAndEnabled() && pauseButton->interactableInHierarchy())
    pauseButton->onClick.Invoke();
}
