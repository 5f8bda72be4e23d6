#pragma once
// The one controller of the battle screen: the board, the game state, the score and
// the speeds, the frame loop (aiming, shooting, sinking and rising, the end of the
// game, pause), bullets, merges and coins. Its work is split over several files:
//   BattleCtrl.cpp       first activation, frame loop, board movement, pause, panels
//   BattleKeys.cpp       aiming, shooting and pausing from the keys and controllers
//   BattleBoard.cpp      board coordinates and the tile layout
//   BattleShoot.cpp      bullets, the preview and shots
//   BattleMerge.cpp      merge resolution, scoring, the milestone banner
//   BattleCoins.cpp      coins on the board
//   BattleGameOver.cpp   the end of a game and continue
//   BattleSavedGame.cpp  the record of the game in progress: kept, stored, restored

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "board/BlockCoor.hpp"
#include "board/BlockCtrl.hpp"
#include "board/ChainCounter.hpp"
#include "board/GameSate.hpp"
#include "board/LandingGuide.hpp"
#include "board/PointLabels.hpp"
#include "board/SavedGameRecord.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "services/EntityType.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class BattleCtrl : public engine::Cloneable<BattleCtrl> {
 public:
  // --- board
  static constexpr int ColNum = 5;
  static constexpr int MaxRowNum = 20;
  static constexpr int PlaceholderRowNum = 7;
  static constexpr float BlockWidth = 2.44f;
  static constexpr float BoardWidth = 12.2f;
  static constexpr float BlockScale = 1.0f;
  static constexpr float BoardLocalYStart = 8.45f;
  static constexpr int InvalidCol = -1;
  static constexpr int InvalidRow = -1;
  // What the level panel pays when the game goes on without its doubled reward.
  static constexpr int LevelCoins = 5;
  // --- frame loop
  static constexpr float BoardMoveUpMaxY = 1.48f;
  static constexpr float BulletY = -9.33f;
  static constexpr float OffsetYToCheckGameOver = 0.85f;
  // --- shots
  static constexpr float ShootMaxSpeed = 70;
  static constexpr float ShootIncrementalSpeed = 15;
  static constexpr float DelayTimeBetweenShootEndAndMerge = 0;
  static constexpr float BoardMoveUpDistanceAfterShoot = 0.3f;
  static constexpr float BoardMoveUpDurationAfterShoot = 0.15f;
  // --- merges
  static constexpr float BlockMergeDuration = 0.15f;
  static constexpr float BlockScaleRate = 1.3f;
  static constexpr float BlockScaleDuration = 0.1f;
  static constexpr float BlockShiftDuration = 0.15f;
  static constexpr float BoardMoveUpDistanceAfterMerge = 0.3f;
  static constexpr float BoardMoveUpDurationAfterMerge = 0.2f;
  static constexpr float PointAnimOffsetStart = 2.0f;
  static constexpr float PointAnimOffsetEnd = 3.0f;
  static constexpr float PointAnimDuration = 0.75f;
  static constexpr int ScoreMilestone1 = 2500;
  static constexpr int ScoreMilestone2 = 5000;
  static constexpr float BoardMoveDownMilestone1Speed = 0.30f;
  static constexpr float BoardMoveDownMilestone2Speed = 0.33f;
  static constexpr float BoardMoveDownCongrats1Speed = 0.38f;
  static constexpr float BoardMoveDownCongrats2Speed = 0.46f;
  // --- coins and continue
  static constexpr int CoinWindow = 15;
  static constexpr bool IsEnableContinueDialog = true;
  static constexpr int GameContinueThresholdRowNumToCheckRemove = 5;
  static constexpr int GameContinueRowNumToRemove = 4;

  static BattleCtrl* Instance() { return instance_; }

  // --- screen objects (set by the battle screen's builder)
  engine::GameObject* boardTrans = nullptr;
  engine::Text* scoreTxt = nullptr;
  engine::Text* recordTxt = nullptr;
  engine::GameObject* waittingStartTxt = nullptr;
  engine::SequenceHandle waittingStartPulse;  // the prompt's beat, held while the boosters panel covers it
  engine::SpriteRenderer* shooterBg = nullptr;
  engine::GameObject* highlight = nullptr;
  engine::GameObject* whiteBg = nullptr;
  engine::GameObject* blankBlock = nullptr;
  engine::GameObject* nextBlockP = nullptr;
  engine::GameObject* nextCtxt = nullptr;
  engine::GameObject* pauseBtn = nullptr;
  engine::Button* pauseButton = nullptr;  // the overlay's, which the pause key presses
  engine::GameObject* gameOverPanel = nullptr;
  const engine::GameObject* DefaultblockObj = nullptr;  // template of the preview
  const engine::GameObject* comboObj = nullptr;         // template of the streak effect
  engine::GameObject* comboTransform = nullptr;
  const engine::GameObject* particle = nullptr;     // template of a merge effect
  const engine::GameObject* glassEffect = nullptr;  // template of a merge effect
  engine::GameObject* blockCombo = nullptr;         // the milestone banner
  ChainCounter* chainCounter = nullptr;             // the "×N" of a chain's merges
  LandingGuide* landingGuide = nullptr;             // the outline of the cell an aimed shot stops in
  engine::Text* blockComboTxt = nullptr;

  // --- state
  GameSate curGameState = GameSate::WaittingStart;
  // The record as this screen found it, and the highest value the board held in this
  // game (taken when the game ends): the final panel tells a new best from them.
  int recordAtStart = 0;
  int highestBlock = 0;
  GameSate prevGameState = GameSate::WaittingStart;
  int isPlay = 0;
  bool isMouseDown = false;
  float boardMoveDownSpeed = BoardMoveDownMilestone1Speed;
  float shootSpeed = 40;
  bool isPlayingMoveUpAnim = false;
  float moveUpStart = 0, moveUpEnd = 0, moveUpDuration = 0, moveUpPlayedTime = 0;
  int scoreVal = 0;
  int congratsNum = 0;
  int congratsThreshold = 1024;
  bool hasCongrats = false;
  int mergecount = 0;
  bool didUseContinue = false;
  // The game as it stood at the last landing or finished turn; nothing until then.
  std::optional<SavedGame> curGameData;
  std::deque<BlockCtrl*> blocksNeedCheckMerge;
  std::vector<bool> listToCheckGenCoin;
  bool hasCoinOnBoard = false;
  std::array<std::array<BlockCtrl*, ColNum>, MaxRowNum> board{};
  engine::GameObject* highestPlaceholder = nullptr;
  BlockCtrl* curBullet = nullptr;
  int number = 0;
  int rand = 0;
  engine::GameObject* defaultBlock = nullptr;
  engine::Camera* m_MainCamera = nullptr;

  // --- operations
  void GenBullet();
  void NextBlock();
  void BlockPop(int value);
  void ShowBlockCombo();
  void ToWaittingStartMode();
  void OnClickPause();
  void OnClickResume();
  void LevelComplete();
  void OnLevelClickResume();
  // The level panel may pause only a battle in play: waiting for the start tap or a
  // shot, with no dialog showing and no shot still flying or merging. Otherwise it waits
  // (the pause dialog, a congratulation, the end of a game or another level panel would
  // each have the panel bring back a state that is no longer the battle's, and a chain
  // stopped half-way would leave its blocks drawn over one another).
  bool CanLevelPanelPause() const;
  // The two that stop the game with a time scale of 0.
  bool PauseDialogShows() const;
  bool LevelPanelShows() const;
  // The boosters panel with nothing over it: the home screen, where the back key has no
  // game to pause and leaves the app on a phone.
  bool BackKeyOnHomeScreen() const;
  void OnClickHome();
  void OnClickRestart();
  void RemoveSelected(int i, int j);
  // A fresh block or coin from the pools, resting in an empty cell of the board; a coin
  // becomes the board's coin. Used by restoring and by the board set-up of scripts.
  BlockCtrl* PlaceNewBlock(int row, int col, int value);
  BlockCtrl* PlaceNewCoin(int row, int col);
  // The bullet in the launcher takes this value, drawn over the launcher.
  void SetBulletNumber(int value);
  void UpdateCurGameData(const BlockCoor* bulletCoor);
  void SaveGameData();
  void ClearGameData();
  void CheckAndRestoreSavedGameData();
  void Continue();
  void GameOver();
  void OnClickContinue() { Continue(); }
  void ShowContinueDialog();
  void CloseContinueDialog();
  void ShowGameOverDialog(bool isDelayForAds);
  void CloseGameOverDialog();

  // --- board queries (public so tests and the script driver can read the board)
  static constexpr float GetBlockX(int col) { return static_cast<float>(col) * BlockWidth - 4.88f; }
  static constexpr float GetBlockY(int row) {
    return BoardLocalYStart - (static_cast<float>(row) * BlockWidth + 1.22f);
  }
  static engine::Vec2 GetBlockPos(int row, int col) { return {GetBlockX(col), GetBlockY(row)}; }
  BlockCoor GetCoorByBlock(const BlockCtrl* block) const;
  int GetHighestRowInColToShoot(int col) const;
  // The row a shot up `col` stops in, -1 for no shot (a release outside the columns, or
  // a column full to the launcher). The shot and the landing guide both ask this.
  int ShotLandingRow(int col) const;
  // The column a lift of the finger, or the shoot key, would shoot up now; -1 while the
  // player is not aiming.
  int AimedColumn() const;
  // The column the bullet stands over in the launcher, -1 with no bullet.
  int BulletColumn() const;
  int GetHighestEmptyRowInCol(int col) const;
  int GetHighestExistRow() const;
  // The object whose height ends the game: the deepest numbered block, or the tile
  // above row 0 on a board without one.
  const engine::GameObject* DeepestForGameOver() const;
  bool IsGameOver() const;
  void SetMoveBoardUp(float distance, float duration);
  void MergeBoard();

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void ShowScore();
  void ShowRecord(int record);

  static inline BattleCtrl* instance_ = nullptr;
  // The sizes the builder gave the score and the record, which long numbers shrink from.
  float scoreFullSize_ = 0;
  float recordFullSize_ = 0;
  int pendingMergeMoves_ = 0;  // absorbed blocks still moving onto the survivor
  int pendingShiftRises_ = 0;  // blocks still rising into freed cells
  PointLabels pointLabels_;    // the "+N" points on show, kept apart

  // frame loop
  void RunFrame();
  void ShowLandingGuide();
  // The game takes aim now: waiting for a shot, past the start tap, no button under the
  // finger and the removal mode off.
  bool CanAim() const;
  bool PointerInAimingBand() const;
  void HandleBackKey();  // the frame goes on after it
  bool HandleGameOverTest();
  void Aim();
  void HandleRemovalMode();
  void MoveBoardDown();
  void MoveBoardUp();
  int GetColByTouchPos() const;
  static int ColumnAtX(float x);
  // keys and controllers (BattleKeys.cpp). A keyboard aim holds the bullet on a column
  // from its first move until the shot, as a held finger does, and a press of the
  // pointer takes the aim over.
  bool keyAiming_ = false;
  // No dialog takes the keys: they play the battle.
  static bool KeysPlay();
  // A move or a shot from the keys this frame: a press, as a tap is.
  static bool PlayKeyPressed();
  bool CanKeyAim() const;
  void AimByKeys();
  void HandlePauseKey();
  engine::Vec3 PointerWorld() const;
  void UpdateBulletPos(int col);
  void ToWaittingInputMode();
  void ClosePauseDialog();
  // The dialogs under which the back key neither pauses nor resumes.
  bool BackKeyDialogShows() const;
  bool BoostersPanelShows() const;
  void HoldPromptUnderBoosters();
  bool IsBoardMoving() const;  // in play with nothing over the board
  // Waiting for the start tap or a shot, or resolving one, with nothing over the board.
  bool InPlayUncovered() const;
  // The last shot resolved: no longer processing it, no merge or rise of its chain under way.
  bool ChainSettled() const;
  int HighestOnBoard() const;
  bool AnyDialogShows() const;
  // While the pause dialog or the level panel holds the battle, what the battle does
  // meanwhile (a turn that ends, a congratulation closed) sets the state to resume to.
  void SetStateOrResumeState(GameSate state);
  void SetupWaittingStartTxtAnim();
  void OnGameOverShakeEnded();
  void ResetBoosterKeys();
  // board
  void GenPlaceholders();
  engine::GameObject* TakeFromPool(EntityType entityType);
  // shots
  void DestroyPreview();
  void ShootToCol(int col);
  void OnShotLanded(BlockCtrl* shot, int targetRow, int col);
  // merges
  void PlayMergeAnim(BlockCtrl* block, std::vector<BlockCoor> sameBlockCoors);
  void OnMergeMovesEnded(BlockCtrl* block, const std::vector<BlockCoor>& sameBlockCoors);
  // The sparks, the glass ring and the streak mark of a merge, kept out of the display
  // over the board; gives the scale the survivor's pop may reach.
  float ShowMergeEffects(BlockCtrl& block, const std::vector<BlockCoor>& sameBlockCoors);
  void ShiftBoard(std::vector<BlockCoor> blockCoors);
  void ShowPointAnim(BlockCoor coor, int value);
  void EndMergeResolution();
  void UpdateSpeedByScore();
  bool IsNumbered(int row, int col, int value) const;
  // coins
  void CheckAndAddCoinToBoard();
  void RefreshListToCheckGenCoin();
  void EarnCoin(BlockCtrl* blockCtrl);
  // saved game
  void RestoreSavedGame(const SavedGame& game);
  BlockCtrl* PlaceNewPiece(int row, int col, EntityType type);
  void RestoreBullet(int value);
};
