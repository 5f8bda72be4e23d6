// Merge resolution: equal neighbours merge into one block, columns close up, and every
// block that changed or moved is checked again, one merge at a time.

#include <algorithm>
#include <cstdint>
#include <string>

#include "board/BattleCtrl.hpp"
#include "board/MergeFeedbackBounds.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/Tweens.hpp"
#include "menus/CoinReward.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/AudioCtrl.hpp"
#include "services/ComboAnimation.hpp"
#include "services/MathUtil.hpp"
#include "services/PoolCtrl.hpp"
#include "services/Setting.hpp"

using engine::Prefs;

namespace {

// Subtracting 1 flips the lowest set bit and those under it, so the AND is zero only for a single
// bit: 256 & 255 is 0, but 384 & 383 is 256.
bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// The banner's fanfare waits for the merge's own note (sounded mid-pop) to fade, so the
// two never clash whatever step of the chain the note is on; the banner is still growing.
constexpr float kMilestoneSoundDelay = 0.25f;

// The block that absorbs `absorbed` equal neighbours doubles once for each, up to the
// largest block a game can hold (a restored board may already hold it).
int MergedValue(int value, std::size_t absorbed) {
  // Widened to 64 bits before the shift, so the cap sees the true product and not an overflowed
  // int. An 8 that absorbs two equals becomes 8 << 2 = 32.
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

// Where a merge shows itself: the survivor's centre now, and how much higher it will
// stand while its effects are on show.
struct MergeSpot {
  float centreY = 0;
  float boardRise = 0;  // what is left of the board's rise, which the pop plays through
  float shiftRise = 0;  // the survivor's own rise when its column closes up after the pop
};

float HalfHeightOf(const engine::SpriteRenderer* sprite) {
  return sprite != nullptr ? sprite->size().y * 0.5f : 0.0f;
}

// The sparks fly off in world space from where the survivor is now; they are narrowed
// to the room under the display before they start.
void PlaySparks(engine::GameObject& copy, const MergeSpot& spot) {
  auto* sparks = copy.GetComponent<engine::ParticleEffect>();
  if (sparks == nullptr) return;
  // The farthest edge a spark can reach. Lifetime stays unscaled, so shrinking the other terms by
  // fit shrinks the whole reach by it: 0.2 + 3 * 0.5 + 0.1 = 1.8 becomes 0.9 at fit 0.5.
  const float reach = sparks->emitRadius + sparks->maxSpeed * sparks->lifetime + sparks->startSize * 0.5f;
  const float fit = merge_bounds::FitUnderHud(spot.centreY, reach);
  sparks->emitRadius *= fit;
  sparks->minSpeed *= fit;
  sparks->maxSpeed *= fit;
  sparks->startSize *= fit;
  sparks->endSize *= fit;
  if (fit > 0) sparks->Play();
}

// The ring rides on the survivor, pop and rises included.
void FitGlass(engine::GameObject& copy, const MergeSpot& spot, float popScale) {
  // As the survivor's child the ring is enlarged by the pop, so its reach is measured at popScale
  // while only the fit goes into its own scale.
  const float reach = HalfHeightOf(copy.GetComponent<engine::SpriteRenderer>()) * popScale;
  const float fit = merge_bounds::FitUnderHud(spot.centreY + spot.boardRise + spot.shiftRise, reach);
  copy.SetLocalScale({fit, fit, 1});
}

// The streak mark rides on the board and is gone with the pop.
void FitStreakMark(engine::GameObject& copy, const MergeSpot& spot) {
  auto* flare = copy.GetComponent<ComboAnimation>();
  // Measured at scaleAmount if the mark has a ComboAnimation, otherwise at its present scale. The
  // column's later rise is left out because the mark is gone before the columns close.
  const float grown = flare != nullptr ? flare->scaleAmount : copy.localScale().y;
  const float reach = HalfHeightOf(copy.GetComponent<engine::SpriteRenderer>()) * grown;
  const float fit = merge_bounds::FitUnderHud(spot.centreY + spot.boardRise, reach);
  const engine::Vec3 scale = copy.localScale();
  copy.SetLocalScale({scale.x * fit, scale.y * fit, scale.z});
  if (flare != nullptr) flare->scaleAmount *= fit;
}

}  // namespace

// Coins and empty cells do not match, whatever number a coin carries. The cell must lie on the
// board; MergeBoard tests the bounds before each call.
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
      // The streak mark (from the second merge on) comes with the pop.
      PlayMergeAnim(survivor, std::move(same));
      return;
    }
    if (mergecount >= 3) {
      coinReward::instance->CountCoins2(10);
      AudioCtrl::PlayNow(&AudioCtrl::streak);
    }
    mergecount = 0;
  }
}

void BattleCtrl::EndMergeResolution() {
  if (hasCongrats) {
    hasCongrats = false;
    SetStateOrResumeState(GameSate::Pause);
    // A saved game may bring any count back; past the top it stays there.
    congratsNum = MathUtil::SaturatingAdd(congratsNum, 1);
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

// The list must not be empty: the last slide to finish starts the next step, so without slides the
// turn would stop here.
void BattleCtrl::PlayMergeAnim(BlockCtrl* block, std::vector<BlockCoor> sameBlockCoors) {
  pendingMergeMoves_ = static_cast<int>(sameBlockCoors.size());
  // Blocks are children of the board, so a local target stays right even if the board moves during
  // the slide.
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
  // The board's rise starts with the pop; the effects are fitted to where it goes.
  SetMoveBoardUp(BoardMoveUpDistanceAfterMerge, BoardMoveUpDurationAfterMerge);
  const float popScale = ShowMergeEffects(*block, sameBlockCoors);
  const int milestone = Prefs::GetInt("MILESTONE", 0);
  if (merged > 128 && merged != milestone && IsPowerOfTwo(merged) && milestone < merged) {
    Prefs::SetInt("MILESTONE", merged);
    BlockPop(merged);
  }
  ShowScore();
  if (Setting::GetRecord() < scoreVal) {
    Setting::SetRecord(scoreVal);
    ShowRecord(scoreVal);
  }
  // Counted wide: after a congratulation at the largest block, twice it is past the int range.
  if (merged >= 2 * std::int64_t{congratsThreshold}) {
    hasCongrats = true;
    congratsThreshold = merged;
  }
  UpdateSpeedByScore();
  blocksNeedCheckMerge.push_back(block);
  engine::GameObject& object = block->gameObject();
  engine::Tweens::Sequence()
      .Append(engine::DOScale(object, popScale, BlockScaleDuration))
      .AppendCallback([chainStep = mergecount] {
        if (AudioCtrl* audio = AudioCtrl::Instance()) audio->PlayMerge(chainStep);
      })
      .Append(engine::DOScale(object, 1.0f, BlockScaleDuration))
      .OnComplete([this, sameBlockCoors] { ShiftBoard(sameBlockCoors); })
      .SetLink(gameObject());
  ShowPointAnim(GetCoorByBlock(block), merged);
}

float BattleCtrl::ShowMergeEffects(BlockCtrl& block, const std::vector<BlockCoor>& sameBlockCoors) {
  engine::GameObject& object = block.gameObject();
  MergeSpot spot;
  spot.centreY = object.position().y;
  if (isPlayingMoveUpAnim)
    spot.boardRise = std::max(0.0f, std::min(moveUpEnd, BoardMoveUpMaxY) - moveUpStart);
  const BlockCoor at = GetCoorByBlock(&block);
  for (const BlockCoor& cell : sameBlockCoors) {
    if (cell.col == at.col && cell.row < at.row) spot.shiftRise += BlockWidth;
  }
  const float popScale = merge_bounds::PopScaleUnderHud(
      spot.centreY + spot.boardRise, HalfHeightOf(block.spriteRendererAbove), BlockScaleRate);
  engine::World& w = world();
  if (engine::GameObject* burst = SpawnEffect(w, particle, object)) {
    PlaySparks(*burst, spot);
    w.Destroy(*burst, 0.5f);
  }
  if (engine::GameObject* glass = SpawnEffect(w, glassEffect, object)) {
    FitGlass(*glass, spot, popScale);
    w.Destroy(*glass, 0.3f);
  }
  if (mergecount >= 2 && comboTransform != nullptr) {
    // Where the merge happened; the holder rides on the board.
    comboTransform->SetPosition(object.position());
    if (engine::GameObject* combo = SpawnEffect(w, comboObj, *comboTransform)) {
      FitStreakMark(*combo, spot);
      // Its own pop removes it with the block's; this is only for a mark without one.
      if (combo->GetComponent<ComboAnimation>() == nullptr) w.Destroy(*combo, 2 * BlockScaleDuration);
    }
  }
  if (mergecount >= ChainCounter::FirstCountedMerge && chainCounter != nullptr)
    chainCounter->ShowUnder(mergecount, object);
  return popScale;
}

void BattleCtrl::UpdateSpeedByScore() {
  // At or above this speed the score has no more say, so a faster pace is not lowered again. Below
  // it, t runs from 0 at ScoreMilestone1 to 1 at twice that score: at one and a half times, 0.015
  // is added.
  if (boardMoveDownSpeed >= BoardMoveDownMilestone2Speed) return;
  const float t = std::clamp(
      static_cast<float>(scoreVal - ScoreMilestone1) / static_cast<float>(ScoreMilestone1), 0.0f, 1.0f);
  boardMoveDownSpeed = BoardMoveDownMilestone1Speed + 0.03f * t;
}

// The blocks rise on screen first and the board array follows when the last one arrives, so the
// rows read here are those from before the shift. With nothing to rise, the array is closed up at
// once.
void BattleCtrl::ShiftBoard(std::vector<BlockCoor> blockCoors) {
  std::vector<BlockCtrl*> rising;
  for (const BlockCoor& cell : blockCoors) {
    for (int i = cell.row + 1; i < MaxRowNum; ++i) {
      BlockCtrl* below = board[i][cell.col];
      if (below == nullptr) continue;
      blocksNeedCheckMerge.push_back(below);
      // A block under two freed cells is met twice but may rise only once, because
      // pendingShiftRises_ counts one finished tween per block.
      if (std::find(rising.begin(), rising.end(), below) == rising.end()) rising.push_back(below);
    }
  }
  auto closeGaps = [this, blockCoors] {
    for (const BlockCoor& cell : blockCoors) {
      // Within a column the lower cell has to come first: closing row 6 leaves the gap in row 4
      // where it is, while closing row 4 first would move the other gap to row 5.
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
    // With rows 4 and 6 freed, the block in row 5 rises one width and the block in row 7 rises
    // two.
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
  const float x = GetBlockX(coor.col);
  const float wantedY = GetBlockY(coor.row) - PointAnimOffsetStart;
  point->SetLocalPosition({x, wantedY, 0});
  if (auto* digits = point->GetComponent<NumberCtrl>()) digits->SetValue("+" + std::to_string(value));
  // Points of merges on show together never print over each other.
  const float drift = PointAnimOffsetEnd - PointAnimOffsetStart;
  PointLabels::Box box = PointLabels::BoxOf(*point);
  // The start may differ from the wanted height, so the box is shifted by the same amount before
  // it is registered. It is measured after the digits are set, as they are part of the label.
  const float startY = pointLabels_.PlaceStart(box, drift);
  box.y += startY - wantedY;
  point->SetLocalPosition({x, startY, 0});
  pointLabels_.Add(*point, box);
  engine::DOLocalMoveY(*point, startY - drift, PointAnimDuration).OnComplete([point] {
    // Unregistered before the pool can hand the object out again. The battle is looked up afresh
    // because it may be gone by the time the label has drifted.
    if (BattleCtrl* battle = Instance()) battle->pointLabels_.Remove(*point);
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
  if (AudioCtrl* audio = AudioCtrl::Instance()) audio->PlayEffect(audio->milestone, kMilestoneSoundDelay);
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
