// First activation, the frame loop, board movement, pause and the panels' buttons.

#include "board/BattleCtrl.hpp"

#include <algorithm>
#include <string>

#include "ads/AdsShow.hpp"
#include "board/CountLabel.hpp"
#include "board/MyScriptsAccess.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Physics2D.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "menus/BoosterController.hpp"
#include "menus/CoinReward.hpp"
#include "menus/LevelManager.hpp"
#include "menus/LoadSceneGame.hpp"
#include "menus/MenuAboutCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "services/ActionUtil.hpp"
#include "services/AudioCtrl.hpp"
#include "services/Setting.hpp"

using engine::Prefs;

namespace {

// This frame's press, unless a cancel in the same frame has already taken it away.
bool PressStillOn() {
  using engine::Input;
  // A press that was also lifted within this frame still counts, even when a cancel came too.
  return Input::GetMouseButtonDown() && (Input::GetMouseButtonUp() || !Input::GetPressCancelled());
}

}  // namespace

void BattleCtrl::Awake() { instance_ = this; }

void BattleCtrl::OnDestroy() {
  // Another instance may have taken the pointer in its own Awake by now; that one must stay.
  if (instance_ == this) instance_ = nullptr;
}

// Holds the references set from outside. The camera and the highest placeholder are not listed, as
// Start finds them anew.
void BattleCtrl::RemapReferences(const engine::CloneMap& map) {
  map.Remap(boardTrans);
  map.Remap(scoreTxt);
  map.Remap(recordTxt);
  map.Remap(waittingStartTxt);
  map.Remap(shooterBg);
  map.Remap(highlight);
  map.Remap(whiteBg);
  map.Remap(blankBlock);
  map.Remap(nextBlockP);
  map.Remap(nextCtxt);
  map.Remap(pauseBtn);
  map.Remap(pauseButton);
  map.Remap(gameOverPanel);
  map.Remap(comboTransform);
  map.Remap(blockCombo);
  map.Remap(blockComboTxt);
  map.Remap(chainCounter);
  map.Remap(landingGuide);
}

// The first number shown finds the label at the size the builder gave it.
void BattleCtrl::ShowScore() {
  if (scoreFullSize_ == 0) scoreFullSize_ = scoreTxt->fontSize;
  count_label::Show(*scoreTxt, scoreVal, scoreFullSize_);
}

void BattleCtrl::ShowRecord(int record) {
  if (recordFullSize_ == 0) recordFullSize_ = recordTxt->fontSize;
  count_label::Show(*recordTxt, record, recordFullSize_);
}

void BattleCtrl::Start() {
  if (!Prefs::HasKey("isRestart")) Prefs::SetInt("isRestart", 0);
  if (Prefs::GetInt("isRestart", 0) == 1) {
    // OnClickRestart leaves this flag for the next Start. It is cleared on being read, so one
    // restart skips the boosters panel once and a later start shows it again.
    Prefs::SetInt("isRestart", 0);
    GenBullet();
    BoosterController::instance->boostersPanel->SetActive(false);
  }
  m_MainCamera = engine::Camera::main();
  for (const char* key : {"COUNT", "MILESTONE", "NEXTB"}) {
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 0);
  }
  engine::Color launcher;
  if (shooterBg != nullptr && engine::Color::FromHtml("#0E0E0E", launcher)) shooterBg->SetColor(launcher);
  if (!Prefs::HasKey("Setting_KeyCoin")) Prefs::SetInt("Setting_KeyCoin", 50);
  const int record = Setting::GetRecord();
  recordAtStart = record;
  // The record held at the start picks the speed: below ScoreMilestone2 the first speed, from that
  // score on the second.
  boardMoveDownSpeed = record < ScoreMilestone2 ? BoardMoveDownMilestone1Speed : BoardMoveDownMilestone2Speed;
  ShowScore();
  ShowRecord(record);
  SetupWaittingStartTxtAnim();
  GenPlaceholders();
  Setting::IncreasePlayCount();
  // Comes last, when the labels, the speed and the tiles are already set up.
  CheckAndRestoreSavedGameData();
}

void BattleCtrl::SetupWaittingStartTxtAnim() {
  if (waittingStartTxt == nullptr) return;
  // The handle is kept so that HoldPromptUnderBoosters can stop and resume the pulse, which takes
  // one second up and one second down, without end.
  waittingStartPulse = engine::Tweens::Sequence();
  waittingStartPulse.Append(engine::DOScale(*waittingStartTxt, 1.1f, 1))
      .Append(engine::DOScale(*waittingStartTxt, 1.0f, 1))
      .SetLoops(-1)
      .SetLink(*waittingStartTxt);
}

// --- the frame loop -------------------------------------------------------------------

// Under the boosters panel the prompt stands still, so nothing on the home screen moves
// and a still screen is not drawn again.
void BattleCtrl::HoldPromptUnderBoosters() {
  // Nothing to hold when there was no prompt to animate or its tween has ended. The IsPlaying
  // tests below make Pause and Play run on a change only, not in each frame.
  if (!waittingStartPulse.IsActive()) return;
  const bool covered = BoostersPanelShows();
  if (covered && waittingStartPulse.IsPlaying()) waittingStartPulse.Pause();
  if (!covered && !waittingStartPulse.IsPlaying()) waittingStartPulse.Play();
}

void BattleCtrl::Update() {
  // RunFrame returns early in many states. The guide is brought up to date after it whichever way
  // it left, so it also goes away on a pause or a lost game.
  RunFrame();
  ShowLandingGuide();
}

// The order matters. The keys come before the state checks, or a paused game could not be resumed
// by key; the game-over test comes before aiming, so a lost board takes no more shots. Only a
// frame that passes all the checks aims, and then the board either rises or sinks, never both.
void BattleCtrl::RunFrame() {
  if (Prefs::GetInt("NEXTB", 0) == 1 && blankBlock != nullptr) blankBlock->SetActive(false);
  HoldPromptUnderBoosters();
  HandleBackKey();
  HandlePauseKey();
  // The system took the finger away: the drag is over without a lift (no up comes, so
  // no shot), and the bullet no longer follows the pointer, whatever the state.
  if (engine::Input::GetPointerCancelled()) isMouseDown = false;
  if (HandleGameOverTest()) return;
  if (curGameState == GameSate::Pause || curGameState == GameSate::GameOver) return;
  const bool pressed = engine::Input::GetMouseButtonDown();
  const bool keyPressed = PlayKeyPressed();
  // The start prompt gives way to a play key or to a press outside the interface; a press on a
  // button must not start the game.
  if (curGameState == GameSate::WaittingStart && !(pressed && !ActionUtil::IsPointerOverUIObject()) &&
      !keyPressed)
    return;
  // Counts presses so that the one that starts or resumes play cannot shoot. The starting tap
  // makes it 1, and its release fails CanAim, which asks for 2; the next press makes it 2 and aims
  // in the same frame.
  if (pressed || keyPressed) ++isPlay;
  if (curGameState == GameSate::WaittingStart) {
    ToWaittingInputMode();
    return;
  }
  Aim();
  AimByKeys();
  // While the board rises, sinking and block removal wait.
  if (isPlayingMoveUpAnim) {
    MoveBoardUp();
    return;
  }
  // The board stands still while the player picks a block to remove.
  if (!MyScriptsAccess::IsUpgrade()) MoveBoardDown();
  HandleRemovalMode();
}

// The first case that fits takes the key. On the home screen it leaves the app where the platform
// allows that; under the level panel, another dialog or the boosters panel it does nothing here;
// otherwise it opens the pause dialog or closes it.
void BattleCtrl::HandleBackKey() {
  if (!engine::Input::GetBackKeyDown()) return;
  if (BackKeyOnHomeScreen()) {
    if (engine::Application::backKeyLeavesFromHome()) engine::Application::Quit();
    return;
  }
  if (LevelPanelShows() || BackKeyDialogShows() || BoostersPanelShows()) return;
  if (PauseDialogShows()) {
    OnClickResume();
  } else {
    OnClickPause();
  }
}

void BattleCtrl::ResetBoosterKeys() {
  for (const char* key : {"COUNT", "NEXTB", "NEXTV", "MILESTONE"}) Prefs::SetInt(key, 0);
}

// Returns true when the game has just been lost, and the frame ends there. The test runs in
// WaittingInput only, so a shot still being processed is never cut short.
bool BattleCtrl::HandleGameOverTest() {
  if (curGameState != GameSate::WaittingInput || !IsGameOver()) return false;
  highestBlock = std::max(highestBlock, HighestOnBoard());
  ResetBoosterKeys();
  AdsShow::instance->ShowInterstitial("interstitial_loss");
  // Leaving WaittingInput also keeps this test from firing again in the next frame.
  curGameState = GameSate::GameOver;
  isPlayingMoveUpAnim = false;
  AudioCtrl::PlayNow(&AudioCtrl::gameOver);
  if (m_MainCamera != nullptr) {
    engine::DOShakePosition(m_MainCamera->gameObject(), 0.5f, 0.2f, 15, 90, true).OnComplete([this] {
      OnGameOverShakeEnded();
    });
  } else {
    // Without a camera there is no shake to wait for, so its ending is called directly and the
    // game still reaches its end.
    OnGameOverShakeEnded();
  }
  return true;
}

engine::Vec3 BattleCtrl::PointerWorld() const {
  if (m_MainCamera == nullptr) return {};
  return m_MainCamera->ScreenToWorldPoint(engine::Input::mousePosition());
}

// The pointer may aim only while the board waits for input, from the second press on, off the
// interface and outside removal mode.
bool BattleCtrl::CanAim() const {
  return curGameState == GameSate::WaittingInput && isPlay >= 2 && !ActionUtil::IsPointerOverUIObject() &&
         !MyScriptsAccess::IsUpgrade();
}

bool BattleCtrl::PointerInAimingBand() const {
  const float y = PointerWorld().y;
  return y > -9 && y < 11;
}

// Aiming by keys wins over the pointer. InvalidCol means that nobody is aiming.
int BattleCtrl::AimedColumn() const {
  if (keyAiming_ && CanKeyAim()) return BulletColumn();
  if (!isMouseDown || !CanAim() || !PointerInAimingBand()) return InvalidCol;
  return GetColByTouchPos();
}

// After the frame's aiming and shooting: the guide shows where the block would stop if
// the finger were lifted now, and nothing once it is lifted, paused or out of the band.
void BattleCtrl::ShowLandingGuide() {
  if (landingGuide == nullptr) return;
  const int col = AimedColumn();
  // Called with InvalidCol as well: ShotLandingRow turns a column outside the board into
  // InvalidRow instead of reading past the array.
  landingGuide->ShowAt(ShotLandingRow(col), col);
}

// A press or a held pointer moves the bullet; a lift shoots. A quick tap can do both in one frame:
// the first block places the bullet, the second fires it and ends the drag.
void BattleCtrl::Aim() {
  if (!CanAim() || !PointerInAimingBand()) return;
  if (PressStillOn() || isMouseDown) {
    isMouseDown = true;
    keyAiming_ = false;
    UpdateBulletPos(GetColByTouchPos());
  }
  if (engine::Input::GetMouseButtonUp()) {
    isMouseDown = false;
    // Set before the shot, so that a state ShootToCol chooses itself is not overwritten.
    curGameState = GameSate::ProcessingInput;
    ShootToCol(GetColByTouchPos());
  }
}

// A press that misses returns early and leaves the mode on, so the player can try again. A hit
// removes one block, lets the board merge and close up from the freed cell, and only then ends the
// mode.
void BattleCtrl::HandleRemovalMode() {
  if (!engine::Input::GetMouseButtonDown() || !MyScriptsAccess::IsUpgrade()) return;
  const engine::Vec3 point = PointerWorld();
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast({point.x, point.y});
  if (!hit) return;
  BlockCtrl* block = hit.collider->gameObject().GetComponent<BlockCtrl>();
  if (block == nullptr) return;
  const BlockCoor coor = GetCoorByBlock(block);
  // A block that is not in the grid, such as the bullet, cannot be removed.
  if (coor.row == InvalidRow) return;
  RemoveSelected(coor.row, coor.col);
  MergeBoard();
  ShiftBoard({coor});
  MyScriptsAccess::ClearUpgrade();
}

int BattleCtrl::GetColByTouchPos() const { return ColumnAtX(PointerWorld().x); }

// Each column reaches 1.22 to either side of its centre, the left edge included and the right one
// not. Around a centre at 0, an x of -1.22 belongs to the column and 1.22 does not. An x outside
// all columns gives InvalidCol.
int BattleCtrl::ColumnAtX(float x) {
  for (int col = 0; col < ColNum; ++col) {
    if (GetBlockX(col) - 1.22f <= x && x < GetBlockX(col) + 1.22f) return col;
  }
  return InvalidCol;
}

void BattleCtrl::UpdateBulletPos(int col) {
  // A pointer beside the columns leaves the bullet where it last was.
  if (col == InvalidCol || curBullet == nullptr) return;
  const float x = GetBlockX(col);
  curBullet->gameObject().SetPosition({x, -8.6f, 0});
  if (whiteBg != nullptr) whiteBg->SetLocalPosition({x, -8.62f, 0});
  if (highlight != nullptr) highlight->SetPosition({x, highlight->position().y, highlight->position().z});
}

// Larger row numbers lie nearer the launcher, so the first block found from the last row back
// decides. One block is enough, since a row shares its height. Coins cannot lose the game, and an
// empty board is judged by its placeholder tile.
const engine::GameObject* BattleCtrl::DeepestForGameOver() const {
  for (int row = MaxRowNum - 1; row >= 0; --row) {
    for (int col = 0; col < ColNum; ++col) {
      const BlockCtrl* cell = board[row][col];
      if (cell != nullptr && !cell->isCoin) return &cell->gameObject();
    }
  }
  return highestPlaceholder;
}

bool BattleCtrl::IsGameOver() const {
  const engine::GameObject* deepest = DeepestForGameOver();
  if (deepest == nullptr) return false;
  // Compares a point one BlockWidth below the deepest block's position with the line just off the
  // bullet. Before the tiles are laid out there may be nothing to measure, and the game is not
  // over.
  return deepest->position().y - BlockWidth <= BulletY + OffsetYToCheckGameOver;
}

// --- board movement -------------------------------------------------------------------

void BattleCtrl::MoveBoardDown() {
  engine::Vec3 p = boardTrans->position();
  // Speed is distance per second, whatever the frame rate: at 0.5, a frame of 0.02 seconds lowers
  // the board by 0.01.
  p.y -= engine::Time::deltaTime() * boardMoveDownSpeed;
  boardTrans->SetPosition(p);
}

void BattleCtrl::SetMoveBoardUp(float distance, float duration) {
  const float current = boardTrans->position().y;
  // A rise asked for during another one is added to the old goal, not to the present height. On
  // the way from 0 to 2, at 1.5, a further 1 gives a new goal of 3; counting from 1.5 would lose
  // the last 0.5. The new rise starts from the present height and takes its full duration.
  moveUpEnd = (isPlayingMoveUpAnim ? moveUpEnd : current) + distance;
  moveUpStart = current;
  moveUpDuration = duration;
  moveUpPlayedTime = 0;
  isPlayingMoveUpAnim = true;
}

void BattleCtrl::MoveBoardUp() {
  moveUpPlayedTime += engine::Time::deltaTime();
  // The share of the rise done so far: 0.15 of 0.2 seconds gives 0.75. The clamp keeps a long last
  // frame from overshooting, and a duration of 0 arrives in one step.
  const float t = std::clamp(moveUpDuration > 0 ? moveUpPlayedTime / moveUpDuration : 1.0f, 0.0f, 1.0f);
  engine::Vec3 p = boardTrans->position();
  // BoardMoveUpMaxY caps the height only; the timer still runs its full length before sinking
  // resumes.
  p.y = std::min(moveUpStart + (moveUpEnd - moveUpStart) * t, BoardMoveUpMaxY);
  boardTrans->SetPosition(p);
  if (moveUpPlayedTime >= moveUpDuration) isPlayingMoveUpAnim = false;
}

// --- states, pause and panels -----------------------------------------------------------

void BattleCtrl::ToWaittingInputMode() {
  curGameState = GameSate::WaittingInput;
  if (waittingStartTxt != nullptr) waittingStartTxt->SetActive(false);
}

void BattleCtrl::ToWaittingStartMode() {
  SetStateOrResumeState(GameSate::WaittingStart);
  // The tap that leaves the prompt starts play and nothing else: counting from zero again
  // keeps its release from aiming, as at the first start of the screen.
  isPlay = 0;
  if (waittingStartTxt != nullptr) waittingStartTxt->SetActive(true);
}

// While a panel or the pause dialog holds the game, a new state is put aside as the one to resume
// to. Writing it to curGameState would set the board going under the dialog.
void BattleCtrl::SetStateOrResumeState(GameSate state) {
  if (curGameState == GameSate::Pause && (LevelPanelShows() || PauseDialogShows())) {
    prevGameState = state;
  } else {
    curGameState = state;
  }
}

bool BattleCtrl::PauseDialogShows() const {
  const MenuCtrl* menus = MenuCtrl::Instance();
  return menus != nullptr && menus->menuPause != nullptr &&
         menus->menuPause->gameObject().activeInHierarchy();
}

bool BattleCtrl::LevelPanelShows() const {
  const LevelManager* levels = LevelManager::instance;
  return levels != nullptr && levels->levelPanel != nullptr && levels->levelPanel->activeInHierarchy();
}

// The boosters panel with nothing over it is what counts as the home screen.
bool BattleCtrl::BackKeyOnHomeScreen() const {
  return BoostersPanelShows() && !LevelPanelShows() && !BackKeyDialogShows();
}

bool BattleCtrl::BoostersPanelShows() const {
  const BoosterController* boosters = BoosterController::instance;
  return boosters != nullptr && boosters->boostersPanel != nullptr &&
         boosters->boostersPanel->activeInHierarchy();
}

namespace {

// The About dialog lies over the boosters panel, which it keeps from the back key.
const MenuAboutCtrl* AboutPanel() {
  const BoosterController* boosters = BoosterController::instance;
  return boosters != nullptr ? boosters->aboutPanel : nullptr;
}

}  // namespace

bool BattleCtrl::BackKeyDialogShows() const {
  const MenuCtrl* menus = MenuCtrl::Instance();
  if (menus == nullptr) return false;
  const MenuAboutCtrl* about = AboutPanel();
  if (about != nullptr && about->gameObject().activeInHierarchy()) return true;
  // The pause dialog is left out on purpose of this list: the back key must be able to close it,
  // and AnyDialogShows adds it separately.
  for (const MenuBaseCtrl* dialog : {static_cast<const MenuBaseCtrl*>(menus->menuCongrats),
                                     static_cast<const MenuBaseCtrl*>(menus->menuContinue),
                                     static_cast<const MenuBaseCtrl*>(menus->menuGameOver),
                                     static_cast<const MenuBaseCtrl*>(menus->menuRate),
                                     static_cast<const MenuBaseCtrl*>(menus->menuTheme)}) {
    if (dialog != nullptr && dialog->gameObject().activeInHierarchy()) return true;
  }
  return false;
}

bool BattleCtrl::AnyDialogShows() const {
  const bool finalPanel = gameOverPanel != nullptr && gameOverPanel->activeInHierarchy();
  return finalPanel || PauseDialogShows() || BackKeyDialogShows();
}

// True while a game is on and neither the level panel nor a dialog lies over it. The boosters
// panel is not asked about here.
bool BattleCtrl::InPlayUncovered() const {
  const bool inPlay = curGameState == GameSate::WaittingStart || curGameState == GameSate::WaittingInput ||
                      curGameState == GameSate::ProcessingInput;
  return inPlay && !LevelPanelShows() && !AnyDialogShows();
}

// A chain is over only when the shot is processed, no merge or shift is still moving and no block
// waits for its merge check. Any one of these alone can be true in the middle of a chain.
bool BattleCtrl::ChainSettled() const {
  return curGameState != GameSate::ProcessingInput && pendingMergeMoves_ == 0 && pendingShiftRises_ == 0 &&
         blocksNeedCheckMerge.empty();
}

bool BattleCtrl::CanLevelPanelPause() const { return InPlayUncovered() && ChainSettled(); }

void BattleCtrl::OnClickPause() {
  // Pausing again, or under the level panel, would make resuming bring back the pause.
  if (LevelPanelShows() || PauseDialogShows()) return;
  AdsShow::instance->ShowSquareBanner("BANNER_MREC");
  // The state must be remembered before it is overwritten, or resuming would have nothing to go
  // back to.
  prevGameState = curGameState;
  curGameState = GameSate::Pause;
  engine::Time::SetTimeScale(0);
  // The next press after resuming makes this 2 and may aim; the release of the tap that resumed
  // cannot shoot.
  isPlay = 1;
  MenuCtrl::Instance()->menuPause->Show();
}

void BattleCtrl::OnClickResume() {
  AdsShow::instance->HideBanner();
  AdsShow::instance->ShowInterstitial("interstitial_pause");
  ClosePauseDialog();
}

// Undoes what OnClickPause set: the state and the time scale. The advertisements stay with
// OnClickResume.
void BattleCtrl::ClosePauseDialog() {
  curGameState = prevGameState;
  engine::Time::SetTimeScale(1);
  MenuCtrl::Instance()->menuPause->Hide();
}

// Stops play as OnClickPause does, but shows no dialog itself; OnLevelClickResume is its
// counterpart.
void BattleCtrl::LevelComplete() {
  isPlay = 1;
  prevGameState = curGameState;
  curGameState = GameSate::Pause;
  engine::Time::SetTimeScale(0);
}

void BattleCtrl::OnLevelClickResume() {
  LevelManager& levels = *LevelManager::instance;
  if (!levels.isDouble) {
    // Paid while the panel still shows: the counter takes the new balance at once.
    coinReward::instance->ChangeBalance(LevelCoins);
  }
  AdsShow::instance->ShowInterstitial("interstitial_newlvl");
  // The state goes back directly: SetStateOrResumeState would only store it while the panel still
  // shows.
  curGameState = prevGameState;
  engine::Time::SetTimeScale(1);
  if (levels.levelPanel != nullptr) levels.levelPanel->SetActive(false);
}

void BattleCtrl::OnClickHome() {
  ClearGameData();
  // The time scale is shared by the whole engine and may still be 0 from a pause, which would
  // freeze the next scene.
  engine::Time::SetTimeScale(1);
  world().scenes().LoadScene(1);
}

void BattleCtrl::OnClickRestart() {
  // Read and cleared by the next Start, which then goes straight into play.
  Prefs::SetInt("isRestart", 1);
  ResetBoosterKeys();
  AdsShow::instance->HideBanner();
  engine::Time::SetTimeScale(1);
  ClearGameData();
  LoadSceneGame::instance->StartCoroutine(LoadSceneGame::instance->Loadgame());
}

// --- app lifecycle ----------------------------------------------------------------------

void BattleCtrl::OnApplicationPause(bool paused) {
  // Leaving stores the game in case the app never comes back. On return the game in memory is the
  // current one, so the stored copy is dropped.
  if (paused) {
    SaveGameData();
    return;
  }
  ClearGameData();
  // The board would sink at once under a player who may not be looking yet.
  if (IsBoardMoving()) OnClickPause();
}

// A player who turns to another window is not watching the board: it stops under the
// pause dialog, as when they press pause, and waits for them. Nothing is stored: the app
// is still running in sight.
void BattleCtrl::OnApplicationFocus(bool focused) {
  if (!focused && IsBoardMoving()) OnClickPause();
}

// Counts blocks on the board only, not coins or the waiting bullet; a board without blocks gives
// 0.
int BattleCtrl::HighestOnBoard() const {
  int highest = 0;
  for (const auto& row : board) {
    for (const BlockCtrl* block : row) {
      if (block != nullptr && !block->isCoin) highest = std::max(highest, block->curNumber);
    }
  }
  return highest;
}

// Before the start tap the board stands still; otherwise it moves whenever nothing
// covers it, through a shot's merges too.
bool BattleCtrl::IsBoardMoving() const {
  // Both lifecycle handlers ask this first, so a board at the start prompt or already under a
  // dialog is not paused again.
  return curGameState != GameSate::WaittingStart && InPlayUncovered();
}

// Quitting stores the game as going to the background does, ready for the next Start to look for.
void BattleCtrl::OnApplicationQuit() { SaveGameData(); }
