// Bullets, the next-block preview and shots.

#include <cmath>
#include <string>

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/World.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/tween/Tweens.hpp"
#include "menus/CoinReward.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/AudioCtrl.hpp"
#include "services/PoolCtrl.hpp"

using engine::Prefs;

namespace {

// One of 2, 4, 8, 16, 32 and 64, equally likely.
int RandomBulletValue() { return 1 << engine::Random::Range(1, 7); }

}  // namespace

void BattleCtrl::GenBullet() {
  engine::GameObject* bullet = PoolCtrl::Instance()->GetObject(EntityType::Block);
  curBullet = bullet->GetComponent<BlockCtrl>();
  bullet->SetParent(nullptr, true);
  bullet->SetLocalPosition({0, -8.65f, 0});
  bullet->SetLocalScale({1, 1, 1});
  if (whiteBg != nullptr) {
    whiteBg->SetLocalPosition({0, -8.62f, 0});
    whiteBg->SetActive(true);  // an empty backdrop under the boosters panel would explain nothing
  }
  if (highlight != nullptr) highlight->SetPosition({0, highlight->position().y, highlight->position().z});
  if (Prefs::GetInt("NEXTB", 0) == 1) {
    if (blankBlock != nullptr) blankBlock->SetActive(false);
    // With a preview on this screen the bullet takes its value; without one (a screen
    // reloaded with the booster still on) the first preview is drawn now instead.
    if (Prefs::GetInt("COUNT", 0) == 1 && rand != 0) {
      SetBulletNumber(rand);
      NextBlock();
      return;
    }
    Prefs::SetInt("COUNT", 1);
    NextBlock();
  } else if (blankBlock != nullptr) {
    blankBlock->SetActive(true);
  }
  int value;
  if (Prefs::GetInt("B1", 0) == 1) {
    Prefs::SetInt("B1", 0);
    value = 512;
  } else {
    value = RandomBulletValue();
  }
  SetBulletNumber(value);
}

void BattleCtrl::SetBulletNumber(int value) {
  number = value;
  curBullet->SetNumber(number);
  curBullet->SetSortingLayerBeforeShooting();
}

void BattleCtrl::NextBlock() {
  if (Prefs::GetInt("COUNT", 0) != 0 && defaultBlock != nullptr) DestroyPreview();
  if (DefaultblockObj == nullptr || nextBlockP == nullptr) {
    rand = RandomBulletValue();
    return;
  }
  defaultBlock = &world().Instantiate(*DefaultblockObj, nextBlockP);
  rand = RandomBulletValue();
  if (defaultBlock->childCount() > 0) {
    if (auto* digits = defaultBlock->GetChild(0)->GetComponent<NumberCtrl>()) {
      digits->SetValue(std::to_string(rand));
      // Over the preview's face, and with it under the bullet when the bullet slides by.
      for (engine::GameObject* digit : digits->digits) {
        if (auto* glyph = digit->GetComponent<engine::SpriteRenderer>()) glyph->SetSortingLayer("Preview");
      }
    }
  }
  if (auto* sprite = defaultBlock->GetComponent<engine::SpriteRenderer>()) {
    const Theme& theme = ThemeCtrl::Instance()->CurTheme();
    const int index = BlockCtrl::ColorIndexOf(rand, static_cast<int>(theme.blockColors.size()));
    sprite->SetColor(theme.blockColors[static_cast<std::size_t>(index)].blockColorAbove);
  }
}

// The preview's digits belong to the pool: destroyed with the preview, the pool would
// go on listing them as handed out.
void BattleCtrl::DestroyPreview() {
  if (defaultBlock->childCount() > 0) {
    if (auto* digits = defaultBlock->GetChild(0)->GetComponent<NumberCtrl>()) digits->ClearValue();
  }
  world().Destroy(*defaultBlock);
  defaultBlock = nullptr;
}

void BattleCtrl::ShootToCol(int col) {
  const int targetRow = ShotLandingRow(col);
  if (targetRow == InvalidRow) {
    MergeBoard();
    return;
  }
  BlockCtrl* shot = curBullet;
  engine::GameObject& object = shot->gameObject();
  shot->SetSortingLayerAfterShooting();
  object.SetPosition({GetBlockX(col), -8.5f, 0});
  object.SetParent(boardTrans, true);
  const engine::Vec3 target{GetBlockX(col), GetBlockY(targetRow), 0};
  const float duration = engine::Distance(object.localPosition(), target) / shootSpeed;
  engine::DOLocalMove(object, target, duration).OnComplete([this, shot, targetRow, col] {
    OnShotLanded(shot, targetRow, col);
  });
  AudioCtrl::PlayNow(&AudioCtrl::launch);
  GenBullet();
}

void BattleCtrl::OnShotLanded(BlockCtrl* shot, int targetRow, int col) {
  AudioCtrl::PlayNow(&AudioCtrl::shoot);
  BlockCtrl* coin = board[targetRow][col];
  if (coin != nullptr && coin->isCoin) {
    coinReward::instance->CountCoins(10, &coin->gameObject());
    EarnCoin(coin);
  }
  board[targetRow][col] = shot;
  const BlockCoor landing(targetRow, col);
  UpdateCurGameData(&landing);
  SetMoveBoardUp(BoardMoveUpDistanceAfterShoot, BoardMoveUpDurationAfterShoot);
  engine::Tweens::DelayedCall(DelayTimeBetweenShootEndAndMerge, [this, targetRow, col] {
    blocksNeedCheckMerge.push_back(board[targetRow][col]);
    MergeBoard();
  }).SetLink(gameObject());
}
