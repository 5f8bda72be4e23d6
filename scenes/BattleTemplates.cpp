#include "scenes/BattleTemplates.hpp"

#include "board/BattleCtrl.hpp"
#include "board/BlockCtrl.hpp"
#include "board/NumberCtrl.hpp"
#include "board/PlaceholderCtrl.hpp"
#include "engine/core/Physics2D.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "scenes/SpriteKit.hpp"
#include "services/ComboAnimation.hpp"

namespace {

constexpr engine::Color kCoinGold{1.0f, 0.78f, 0.22f, 1};

using sprite_kit::AddSprite;

engine::GameObject* MakeBlock(engine::World& world, const GameAssets& assets) {
  engine::GameObject& block = world.CreateTemplate("Block");
  engine::GameObject& below = world.CreateObject("below", &block);
  engine::GameObject& above = world.CreateObject("above", &block);
  auto& ctrl = block.AddComponent<BlockCtrl>();
  ctrl.spriteRendererBelow = &AddSprite(below, assets.Sprite("BlockBottom"), "BlockBg", 0);
  ctrl.spriteRendererAbove = &AddSprite(above, assets.Sprite("BlockTopOutline"), "BlockBg", 1);
  auto& number = block.AddComponent<NumberCtrl>();
  number.source = &assets.digits;
  number.y = 0.05f;
  block.AddComponent<engine::BoxCollider2D>().size = {2.3f, 2.3f};
  return &block;
}

engine::GameObject* MakeCoin(engine::World& world, const GameAssets& assets) {
  engine::GameObject& coin = world.CreateTemplate("Coin");
  auto& ctrl = coin.AddComponent<BlockCtrl>();
  ctrl.isCoin = true;
  AddSprite(coin, assets.Sprite("Coin"), "BlockBg", 1, kCoinGold);
  coin.AddComponent<engine::CircleCollider2D>().radius = 0.9f;
  return &coin;
}

engine::GameObject* MakeTile(engine::World& world, const GameAssets& assets) {
  engine::GameObject& tile = world.CreateTemplate("Tile");
  auto& ctrl = tile.AddComponent<PlaceholderCtrl>();
  ctrl.bg = &AddSprite(tile, assets.Sprite("Tile"), "Board", 0);
  return &tile;
}

engine::GameObject* MakeDigit(engine::World& world, const GameAssets& assets) {
  engine::GameObject& digit = world.CreateTemplate("Digit");
  // Digits stand one scale unit apart, so each glyph is drawn one unit wide.
  AddSprite(digit, assets.Sprite("Digit0"), "BlockDigit", 0).drawSize = engine::Vec2{1.0f, 4.0f / 3.0f};
  return &digit;
}

engine::GameObject* MakePoint(engine::World& world, const GameAssets& assets) {
  engine::GameObject& point = world.CreateTemplate("Point");
  auto& number = point.AddComponent<NumberCtrl>();
  number.source = &assets.digits;
  return &point;
}

engine::GameObject* MakePreview(engine::World& world, const GameAssets& assets) {
  engine::GameObject& preview = world.CreateTemplate("DefaultblockObj");
  preview.SetLocalScale({0.7f, 0.7f, 1});
  AddSprite(preview, assets.Sprite("BlockTopOutline"), "Preview", -1);
  engine::GameObject& label = world.CreateObject("number", &preview);
  label.AddComponent<NumberCtrl>().source = &assets.digits;
  return &preview;
}

// The streak mark: a sparkle that flares over the merged block during its pop and is
// gone when the pop ends, so it never hides the board for longer.
engine::GameObject* MakeCombo(engine::World& world, const GameAssets& assets) {
  engine::GameObject& combo = world.CreateTemplate("comboObj");
  AddSprite(combo, assets.Sprite("Sparkle"), "Effects", 2, {1, 0.95f, 0.6f, 1}).drawSize = engine::Vec2{3, 3};
  combo.SetLocalScale({0.45f, 0.45f, 1});
  auto& flare = combo.AddComponent<ComboAnimation>();
  flare.duration = 2 * BattleCtrl::BlockScaleDuration;
  flare.scaleAmount = 1;
  flare.fadeAmount = 0;
  return &combo;
}

// Sparks that leave the merged block from the rim of its glass ring, never from its
// middle, where they would sit on the new number; they fade before reaching far into
// the neighbouring cells. Played by the merge once it has fitted them to their room.
engine::GameObject* MakeParticle(engine::World& world, const GameAssets& assets) {
  engine::GameObject& burst = world.CreateTemplate("particle");
  auto& effect = burst.AddComponent<engine::ParticleEffect>();
  effect.sprite = assets.Sprite("Circle");
  effect.burstCount = 14;
  effect.emitRadius = 1.15f;
  effect.minSpeed = 1.0f;
  effect.maxSpeed = 2.2f;
  effect.lifetime = 0.4f;
  effect.startSize = 0.26f;
  effect.endSize = 0.06f;
  effect.playOnEnable = false;
  effect.SetSortingLayer("Effects");
  return &burst;
}

engine::GameObject* MakeGlass(engine::World& world, const GameAssets& assets) {
  engine::GameObject& glass = world.CreateTemplate("glassEffect");
  AddSprite(glass, assets.Sprite("Glass"), "Effects", 1, {1, 1, 1, 0.8f});
  return &glass;
}

}  // namespace

BattleTemplates BattleTemplates::Build(engine::World& world, const GameAssets& assets) {
  BattleTemplates t;
  t.block = MakeBlock(world, assets);
  t.coin = MakeCoin(world, assets);
  t.tile = MakeTile(world, assets);
  t.digit = MakeDigit(world, assets);
  t.point = MakePoint(world, assets);
  t.preview = MakePreview(world, assets);
  t.combo = MakeCombo(world, assets);
  t.particle = MakeParticle(world, assets);
  t.glass = MakeGlass(world, assets);
  return t;
}
