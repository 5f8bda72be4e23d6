#include "scenes/BattleWorld.hpp"

#include "board/BattleCtrl.hpp"
#include "board/MyScripts.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "menus/ThemeCtrl.hpp"
#include "scenes/LauncherDangerSetup.hpp"
#include "scenes/SoundFactory.hpp"
#include "scenes/SpriteKit.hpp"
#include "scenes/ThemeTable.hpp"
#include "services/AudioCtrl.hpp"
#include "services/PoolCtrl.hpp"
#include "services/ScreenSettingCtrl.hpp"
#include "services/TopEdgePin.hpp"

namespace {

// The board starts at its highest position.
constexpr float kBoardStartY = BattleCtrl::BoardMoveUpMaxY;
// World units of the frame and the bands, far beyond the edges of any phone's screen:
// the camera shows more height above and below on a taller one.
constexpr float kFullHeight = 100;
// Under the launcher's band.
constexpr float kBannerBandTop = -9.35f;

engine::SpriteRenderer& Sprite(engine::World& world, const char* name, engine::GameObject* parent,
                               const engine::Sprite* sprite, const char* layer, int order, engine::Vec3 at,
                               engine::Color color = engine::Color::White()) {
  engine::GameObject& object = world.CreateObject(name, parent);
  object.SetLocalPosition(at);
  return sprite_kit::AddSprite(object, sprite, layer, order, color);
}

// Above the top row the board hangs from a solid overhang, so no empty cell shows where
// no shot can go. It reaches far above the screen, whatever the board's height.
void MakeCeiling(engine::World& world, ThemeCtrl& themes, engine::GameObject& boardTrans,
                 const engine::Sprite* pixel) {
  constexpr float kHeight = 40;
  constexpr float kWidth = 12.4f;  // from border to border
  constexpr float kEdge = 0.14f;
  // Over the tiles of those rows and the aiming highlight, which ends at the top row.
  themes.ceiling = &Sprite(world, "ceiling", &boardTrans, pixel, "Board", 5,
                           {0, BattleCtrl::BoardLocalYStart + kHeight / 2, 0});
  themes.ceiling->drawSize = engine::Vec2{kWidth, kHeight};
  themes.ceilingEdge = &Sprite(world, "ceilingEdge", &boardTrans, pixel, "Board", 6,
                               {0, BattleCtrl::BoardLocalYStart + kEdge / 2, 0});
  themes.ceilingEdge->drawSize = engine::Vec2{kWidth, kEdge};
}

// The next block's slot sits in the bar across the top of the screen, between the pause
// button and the score, with its caption over it: the bullet sweeps the whole launcher
// row while the player aims, so no place in that row stays clear of it, and the band
// under the launcher is kept for the bottom banner. The board lays the slot's parts out
// in the holder's space, on the launcher's row; the holder, at three quarters scale,
// carries them up into the bar and keeps them there on any phone.
void MakeNextSlot(engine::World& world, const GameAssets& assets, BattleCtrl& battle, ThemeCtrl& themes) {
  constexpr float kScale = 0.75f;
  // Where the board puts the preview in the holder's space (column 1, on the launcher's
  // row), and where it should show: its centre 270 canvas units from the left, 110 down
  // from the top, at 75 canvas units to a world unit.
  constexpr engine::Vec2 kLaidOut{-2.44f, -11.5f};
  constexpr engine::Vec2 kShown{(270.0f - 540.0f) / 75, -110.0f / 75};
  engine::GameObject& holder = world.CreateObject("nextSlot");
  holder.SetLocalScale({kScale, kScale, 1});
  holder.SetLocalPosition({kShown.x - kScale * kLaidOut.x, 0, 0});
  holder.AddComponent<TopEdgePin>().offsetFromTop = kShown.y - kScale * kLaidOut.y;
  battle.nextBlockP = &world.CreateObject("nextBlockP", &holder);
  // On the bar they stand on the screen's background, in the digit colour of its theme.
  engine::SpriteRenderer& blank = Sprite(world, "blankBlock", &holder, assets.Sprite("BlockTopOutline"),
                                         "Preview", 0, {}, engine::Color::White().WithAlpha(0.2f));
  battle.blankBlock = &blank.gameObject();
  battle.blankBlock->SetLocalScale({0.7f, 0.7f, 1});
  // While the next block is hidden, its slot says so.
  engine::SpriteRenderer& unknown =
      Sprite(world, "unknown", battle.blankBlock, assets.Sprite("QuestionMark"), "Preview", 1, {0, 0.03f, 0},
             engine::Color::White().WithAlpha(0.6f));
  // The board puts the caption 2.4 units left of the preview; it shows just over it.
  battle.nextCtxt = &world.CreateObject("nextCtxt", &holder);
  engine::SpriteRenderer& caption =
      Sprite(world, "caption", battle.nextCtxt, assets.Sprite("NextCaption"), "Preview", 0, {2.4f, 1.2f, 0},
             engine::Color::White().WithAlpha(0.7f));
  caption.gameObject().SetLocalScale({0.85f, 0.85f, 1});
  themes.onBackground = {&blank, &unknown, &caption};
}

engine::Camera& MakeCamera(engine::World& world) {
  engine::GameObject& object = world.CreateObject("Main Camera");
  object.SetLocalPosition({0, 0, -10});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.isMain = true;
  // 25.6 units of height, or the board's full width on screens taller than 16:9.
  object.AddComponent<ScreenSettingCtrl>();
  return camera;
}

void MakePools(engine::GameObject& holder, const BattleTemplates& t) {
  auto& pools = holder.AddComponent<PoolCtrl>();
  // Sized for a full board with long numbers, so a normal game never grows them.
  pools.poolDataArray = {{EntityType::BlockPlaceholder, t.tile, 40},
                         {EntityType::Block, t.block, 64},
                         {EntityType::Digit, t.digit, 256},
                         {EntityType::Point, t.point, 8},
                         {EntityType::Coin, t.coin, 2}};
}

void MakeAudio(engine::World& world, engine::GameObject& holder, const GameAssets& assets) {
  auto& audio = holder.AddComponent<AudioCtrl>();
  for (int step = 1; step <= SoundFactory::kMergeSteps; ++step)
    audio.mergeSteps.push_back(assets.Clip(SoundFactory::MergeStepName(step)));
  for (const AudioCtrl::Effect& effect : AudioCtrl::kEffects) {
    engine::GameObject& object = world.CreateObject(effect.name, &holder);
    auto& source = object.AddComponent<engine::AudioSource>();
    // The merge source starts on the first step's clip; PlayMerge picks the step's.
    source.clip = effect.source == &AudioCtrl::merge ? audio.mergeSteps.front() : assets.Clip(effect.name);
    audio.*effect.source = &source;
  }
}

// The "×N" of a chain: dark glyphs on a gold pill, over the blocks and their effects,
// readable on every face of every theme.
void MakeChainCounter(engine::World& world, const GameAssets& assets, engine::GameObject& boardTrans,
                      BattleCtrl& battle) {
  engine::SpriteRenderer& pill = Sprite(world, "chainCounter", &boardTrans, assets.Sprite("Button"),
                                        "Effects", 5, {0, 0, 0}, {1.0f, 0.78f, 0.22f, 1});
  engine::GameObject& mark = pill.gameObject();
  auto& counter = mark.AddComponent<ChainCounter>();
  counter.backing = &pill;
  engine::GameObject& glyphs = world.CreateObject("number", &mark);
  counter.glyphs = &glyphs.AddComponent<NumberCtrl>();
  counter.glyphs->source = &assets.digits;
  counter.glyphs->y = 0.02f;
  counter.glyphColor = {0.13f, 0.09f, 0.03f, 1};
  battle.chainCounter = &counter;
  mark.SetActive(false);
}

}  // namespace

BattleWorld BattleWorld::Build(engine::World& world, const GameAssets& assets, const BattleTemplates& t) {
  BattleWorld built;
  engine::Camera& camera = MakeCamera(world);
  engine::GameObject& controllers = world.CreateObject("controllers");
  built.controllers = &controllers;
  MakePools(controllers, t);
  MakeAudio(world, controllers, assets);
  controllers.AddComponent<MyScripts>();

  engine::GameObject& boardTrans = world.CreateObject("boardTrans");
  boardTrans.SetLocalPosition({0, kBoardStartY, 0});

  auto& themes = controllers.AddComponent<ThemeCtrl>();
  themes.themes = ThemeTable::Build(assets.sprites);
  themes.blockSprite0 = assets.Sprite("BlockTopOutline");
  themes.blockSprite1 = assets.Sprite("BlockTopShadow");
  themes.blockSprite2 = assets.Sprite("BlockBottom");
  themes.camera = &camera;
  const engine::Sprite* pixel = assets.Sprite("Pixel");
  // The frame runs from the top edge to the bottom edge of any portrait screen.
  themes.border1 = &Sprite(world, "border1", nullptr, pixel, "Background", 1, {-6.25f, 0, 0});
  themes.border2 = &Sprite(world, "border2", nullptr, pixel, "Background", 1, {6.25f, 0, 0});
  themes.border1->drawSize = engine::Vec2{0.1f, kFullHeight};
  themes.border2->drawSize = engine::Vec2{0.1f, kFullHeight};
  themes.mask1 = &Sprite(world, "mask1", nullptr, pixel, "Background", 0, {0, 0, 0}, {0, 0, 0, 0.15f});
  themes.mask1->drawSize = engine::Vec2{12.4f, kFullHeight};
  // The band under the launcher, for the bottom banner, reaches down past the bottom edge.
  themes.mask2 =
      &Sprite(world, "mask2", nullptr, pixel, "BlockDigit", 100, {0, kBannerBandTop - kFullHeight / 4, 0});
  themes.mask2->drawSize = engine::Vec2{14.4f, kFullHeight / 2};
  MakeCeiling(world, themes, boardTrans, pixel);

  auto& battle = controllers.AddComponent<BattleCtrl>();
  built.battle = &battle;
  battle.boardTrans = &boardTrans;
  battle.shooterBg = &Sprite(world, "shooterBg", nullptr, pixel, "BlockDigit", 101, {0, -8.6f, 0});
  battle.shooterBg->drawSize = engine::Vec2{12.4f, 2.6f};
  battle.whiteBg = &Sprite(world, "whiteBg", nullptr, assets.Sprite("WhiteBg"), "BlockDigit", 102,
                           {0, -8.62f, 0}, {1, 1, 1, 0.12f})
                        .gameObject();
  battle.whiteBg->SetActive(false);  // until the first bullet sits on it
  battle.highlight = &Sprite(world, "highlight", nullptr, assets.Sprite("Highlight"), "Board", 1,
                             {0, 1.7f, 0}, {1, 1, 1, 0.35f})
                          .gameObject();
  MakeNextSlot(world, assets, battle, themes);
  // Over the tiles and the column highlight, under every block and coin.
  engine::SpriteRenderer& landing =
      Sprite(world, "landingGuide", &boardTrans, assets.Sprite("LandingOutline"), "Board", 2, {0, 0, 0});
  battle.landingGuide = &landing.gameObject().AddComponent<LandingGuide>();
  battle.landingGuide->outline = &landing;
  landing.gameObject().SetActive(false);
  battle.DefaultblockObj = t.preview;
  battle.comboObj = t.combo;
  battle.particle = t.particle;
  battle.glassEffect = t.glass;
  // On the board: each streak mark is put where its merge happened and rides with it.
  battle.comboTransform = &world.CreateObject("comboTransform", &boardTrans);
  MakeChainCounter(world, assets, boardTrans, battle);
  launcher_danger_setup::Build(world, assets, controllers, battle);
  return built;
}
