/*
 * Creates the two warning glows and hands their renderers to the danger component. The battle's
 * band and bullet backdrop must already be set, because the glows take their places from them; if
 * either is null, its glow is left out. Both glows start at zero alpha, so nothing shows at first.
 */
#include "scenes/LauncherDangerSetup.hpp"

#include "board/LauncherDanger.hpp"
#include "scenes/SpriteFactoryEffects.hpp"
#include "scenes/SpriteKit.hpp"

namespace launcher_danger_setup {

void Build(engine::World& world, const GameAssets& assets, engine::GameObject& holder, BattleCtrl& battle) {
  auto& danger = holder.AddComponent<LauncherDanger>();
  const engine::Color clear = engine::Color::White().WithAlpha(0);
  if (battle.shooterBg != nullptr) {
    // Over the band (never below it, where the banner goes), glowing up into the board.
    const engine::Vec3 band = battle.shooterBg->gameObject().position();
    const float bandHalf = battle.shooterBg->size().y * 0.5f;
    engine::GameObject& glow = world.CreateObject("dangerBandGlow");
    // Measured up from the band's bottom edge: a band centred at -8.6 and 2.6 high starts at -9.9.
    glow.SetLocalPosition({band.x, band.y - bandHalf + effect_pictures::kBandGlowSize.y * 0.5f, 0});
    danger.bandGlow = &sprite_kit::AddSprite(glow, assets.Sprite("DangerBandGlow"), "BlockDigit", 103, clear);
    danger.bandGlow->drawSize = engine::Vec2{
        battle.shooterBg->size().x,
        effect_pictures::kBandGlowSize.y * battle.shooterBg->size().y / effect_pictures::kBandHeight};
  }
  if (battle.whiteBg != nullptr) {
    engine::GameObject& halo = world.CreateObject("dangerBulletGlow", battle.whiteBg);
    // Set in world space, as the parent has its own position; only x is taken from it.
    halo.SetPosition({battle.whiteBg->position().x, LauncherDanger::kLauncherY, 0});
    danger.bulletGlow =
        &sprite_kit::AddSprite(halo, assets.Sprite("DangerBulletGlow"), "BlockDigit", 104, clear);
  }
}

}  // namespace launcher_danger_setup
