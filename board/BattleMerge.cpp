// Merge resolution: equal neighbours merge into one block, columns close up, and every
// block that changed or moved is checked again, one merge at a time.

#include <algorithm>
#include <cstdint>
#include <string>

#include "board/BattleCtrl.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/Tweens.hpp"
#include "menus/CoinReward.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/AudioCtrl.hpp"
#include "services/MathUtil.hpp"
#include "services/PoolCtrl.hpp"
#include "services/Setting.hpp"

using engine::Prefs;

namespace {

void PlayIfEffectsOn(engine::AudioSource* source) {
  AudioCtrl* audio = AudioCtrl::Instance();
  if (audio != nullptr && audio->enableEffect() && source != nullptr) source->Play();
}

bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// The block that absorbs `absorbed` equal neighbours doubles once for each, up to the
// largest block a game can hold (a restored board may already hold it).
int MergedValue(int value, std::size_t absorbed) {
  const std::int64_t doubled = static_cast<std::int64_t>(value) << absorbed;
  return static_cast<int>(std::min<std::int64_t>(doubled, SavedGame::MaxBlockValue));
}

// A copy of an effect template at the object's world position, unrotated, as its child.
engine::GameObject* SpawnEffect(engine::World& world, const engine::GameObject* effect,
                                engine::GameObject& at) {
  if (effect == nullptr) return nullptr;
  engine::GameObject& copy = world.Instantiate(*effect, &at);
  copy.SetPosition(at.position());
  copy.SetRotationZ(0);
  return &copy;
}

}  // namespace

bool BattleCtrl::IsNumbered(int row, int col, int value) const {
  const BlockCtrl* cell = board[row][col];
  return cell != nullptr && !cell->isCoin && cell->curNumber == value;
}

void BattleCtrl::MergeBoard() {
  for (;;) {
    if (blocksNeedCheckMerge.empty()) {
      EndMergeResolution();
      return;
    }
    BlockCtrl* b = blocksNeedCheckMerge.front();
    blocksNeedCheckMerge.pop_front();
    const BlockCoor coor = GetCoorByBlock(b);
    if (b == nullptr || coor.row == InvalidRow) continue;
    const int row = coor.row, col = coor.col, v = b->curNumber;
    std::vector<BlockCoor> same;
    bool sideMatch = false;
    BlockCtrl* survivor = b;
    if (col >= 1 && IsNumbered(row, col - 1, v)) {
      same.emplace_back(row, col - 1);
      sideMatch = true;
    }
    if (col <= 3 && IsNumbered(row, col + 1, v)) {
      same.emplace_back(row, col + 1);
      sideMatch = true;
    }
    if (row <= 18 && IsNumbered(row + 1, col, v)) same.emplace_back(row + 1, col);
    if (row >= 1 && IsNumbered(row - 1, col, v)) {
      if (sideMatch) {
        same.emplace_back(row - 1, col);
      } else {
        same.emplace_back(row, col);
        survivor = board[row - 1][col];
      }
    }
    if (!same.empty()) {
      ++mergecount;
      LevelManager::instance->AddScore(1);
      PlayMergeAnim(survivor, std::move(same));
      if (mergecount >= 2 && comboTransform != nullptr) {
        // The streak mark is an effect like the others: it goes after a fixed time.
        if (engine::GameObject* combo = SpawnEffect(world(), comboObj, *comboTransform))
          world().Destroy(*combo, 1.0f);
      }
      return;
    }
    if (mergecount >= 3) {
      coinReward::instance->CountCoins2(10);
      PlayIfEffectsOn(AudioCtrl::Instance()->shoot);
    }
    mergecount = 0;
  }
}

void BattleCtrl::EndMergeResolution() {
  if (hasCongrats) {
    hasCongrats = false;
    SetStateOrResumeState(GameSate::Pause);
    congratsNum += 1;
    boardMoveDownSpeed = congratsNum == 1 ? BoardMoveDownCongrats1Speed : BoardMoveDownCongrats2Speed;
    shootSpeed = std::min(shootSpeed + ShootIncrementalSpeed, ShootMaxSpeed);
    MenuCtrl::Instance()->menuCongrats->Show(congratsThreshold, false);
  } else if (waittingStartTxt != nullptr && waittingStartTxt->activeInHierarchy()) {
    SetStateOrResumeState(GameSate::WaittingStart);
  } else {
    SetStateOrResumeState(GameSate::WaittingInput);
    CheckAndAddCoinToBoard();
  }
  UpdateCurGameData(nullptr);
}

void BattleCtrl::PlayMergeAnim(BlockCtrl* block, std::vector<BlockCoor> sameBlockCoors) {
  pendingMergeMoves_ = static_cast<int>(sameBlockCoors.size());
  const engine::Vec3 onto = block->gameObject().localPosition();
  for (const BlockCoor& cell : sameBlockCoors) {
    BlockCtrl* absorbed = board[cell.row][cell.col];
    engine::DOLocalMove(absorbed->gameObject(), onto, BlockMergeDuration)
        .OnComplete([this, absorbed, cell, block, sameBlockCoors] {
          PoolCtrl::Instance()->ReleaseObject(&absorbed->gameObject());
          board[cell.row][cell.col] = nullptr;
          if (--pendingMergeMoves_ == 0) OnMergeMovesEnded(block, sameBlockCoors);
        });
  }
}

void BattleCtrl::OnMergeMovesEnded(BlockCtrl* block, const std::vector<BlockCoor>& sameBlockCoors) {
  const int merged = MergedValue(block->curNumber, sameBlockCoors.size());
  scoreVal = MathUtil::SaturatingAdd(scoreVal, merged);
  block->SetNumber(merged);
  engine::World& w = world();
  if (engine::GameObject* burst = SpawnEffect(w, particle, block->gameObject())) w.Destroy(*burst, 0.5f);
  if (engine::GameObject* glass = SpawnEffect(w, glassEffect, block->gameObject())) w.Destroy(*glass, 0.3f);
  const int milestone = Prefs::GetInt("MILESTONE", 0);
  if (merged > 128 && merged != milestone && IsPowerOfTwo(merged) && milestone < merged) {
    Prefs::SetInt("MILESTONE", merged);
    BlockPop(merged);
  }
  scoreTxt->SetText(std::to_string(scoreVal));
  if (Setting::GetRecord() < scoreVal) {
    Setting::SetRecord(scoreVal);
    recordTxt->SetText(std::to_string(scoreVal));
  }
  if (merged >= 2 * congratsThreshold) {
    hasCongrats = true;
    congratsThreshold = merged;
  }
  UpdateSpeedByScore();
  blocksNeedCheckMerge.push_back(block);
  engine::GameObject& object = block->gameObject();
  engine::Tweens::Sequence()
      .Append(engine::DOScale(object, BlockScaleRate, BlockScaleDuration))
      .AppendCallback([] { PlayIfEffectsOn(AudioCtrl::Instance()->merge); })
      .Append(engine::DOScale(object, 1.0f, BlockScaleDuration))
      .OnComplete([this, sameBlockCoors] { ShiftBoard(sameBlockCoors); })
      .SetLink(gameObject());
  ShowPointAnim(GetCoorByBlock(block), merged);
  SetMoveBoardUp(BoardMoveUpDistanceAfterMerge, BoardMoveUpDurationAfterMerge);
}

void BattleCtrl::UpdateSpeedByScore() {
  if (boardMoveDownSpeed >= BoardMoveDownMilestone2Speed) return;
  const float t = std::clamp(
      static_cast<float>(scoreVal - ScoreMilestone1) / static_cast<float>(ScoreMilestone1), 0.0f, 1.0f);
  boardMoveDownSpeed = BoardMoveDownMilestone1Speed + 0.03f * t;
}

void BattleCtrl::ShiftBoard(std::vector<BlockCoor> blockCoors) {
  std::vector<BlockCtrl*> rising;
  for (const BlockCoor& cell : blockCoors) {
    for (int i = cell.row + 1; i < MaxRowNum; ++i) {
      BlockCtrl* below = board[i][cell.col];
      if (below == nullptr) continue;
      blocksNeedCheckMerge.push_back(below);
      if (std::find(rising.begin(), rising.end(), below) == rising.end()) rising.push_back(below);
    }
  }
  auto closeGaps = [this, blockCoors] {
    for (const BlockCoor& cell : blockCoors) {
      for (int i = cell.row; i < MaxRowNum - 1; ++i) board[i][cell.col] = board[i + 1][cell.col];
      board[MaxRowNum - 1][cell.col] = nullptr;
    }
    MergeBoard();
  };
  if (rising.empty()) {
    closeGaps();
    return;
  }
  pendingShiftRises_ = static_cast<int>(rising.size());
  for (BlockCtrl* block : rising) {
    const BlockCoor at = GetCoorByBlock(block);
    int freedAbove = 0;
    for (const BlockCoor& cell : blockCoors) freedAbove += (cell.col == at.col && cell.row < at.row) ? 1 : 0;
    engine::GameObject& object = block->gameObject();
    const float targetY = object.localPosition().y + BlockWidth * static_cast<float>(freedAbove);
    engine::DOLocalMoveY(object, targetY, BlockShiftDuration).OnComplete([this, closeGaps] {
      if (--pendingShiftRises_ == 0) closeGaps();
    });
  }
}

void BattleCtrl::ShowPointAnim(BlockCoor coor, int value) {
  engine::GameObject* point = PoolCtrl::Instance()->GetObject(EntityType::Point);
  if (point == nullptr) return;
  point->SetParent(boardTrans, true);
  point->SetLocalScale({BlockScale, BlockScale, 1});
  const float cellY = GetBlockY(coor.row);
  point->SetLocalPosition({GetBlockX(coor.col), cellY - PointAnimOffsetStart, 0});
  if (auto* digits = point->GetComponent<NumberCtrl>()) digits->SetValue("+" + std::to_string(value));
  engine::DOLocalMoveY(*point, cellY - PointAnimOffsetEnd, PointAnimDuration).OnComplete([point] {
    PoolCtrl::Instance()->ReleaseObject(point);
  });
}

void BattleCtrl::BlockPop(int value) {
  ShowBlockCombo();
  if (blockCombo != nullptr && blockCombo->childCount() > 0) {
    if (auto* image = blockCombo->GetChild(0)->GetComponent<engine::Image>()) {
      const Theme& theme = ThemeCtrl::Instance()->CurTheme();
      const int index = BlockCtrl::ColorIndexOf(value, static_cast<int>(theme.blockColors.size()));
      image->SetColor(theme.blockColors[static_cast<std::size_t>(index)].blockColorAbove);
    }
  }
  if (blockComboTxt != nullptr) blockComboTxt->SetText(std::to_string(value));
  coinReward::instance->CountCoins2(20);
  PlayIfEffectsOn(AudioCtrl::Instance()->shoot);
}

void BattleCtrl::ShowBlockCombo() {
  if (blockCombo == nullptr) return;
  engine::GameObject* banner = blockCombo;
  banner->SetActive(true);
  banner->SetLocalScale({0, 0, 0});
  engine::DOScale(*banner, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetUpdate(true);
  engine::Tweens::DelayedCall(
      1.0f,
      [banner] {
        engine::DOScale(*banner, 0.0f, 0.5f)
            .SetEase(engine::Ease::InBack)
            .SetUpdate(true)
            .OnComplete([banner] { banner->SetActive(false); });
      },
      true)
      .SetLink(*banner);
}
