/*
 * Fills one asset set, pictures first and sounds second, and then answers lookups by name with
 * pointers into that set.
 */
#include "scenes/GameAssets.hpp"

#include <string>

#include "scenes/SoundFactory.hpp"
#include "scenes/SpriteFactory.hpp"

std::unique_ptr<GameAssets> GameAssets::Build() {
  auto assets = std::make_unique<GameAssets>();
  assets->Fill();
  return assets;
}

void GameAssets::Fill() {
  FillSprites();
  FillSounds();
}

void GameAssets::FillSprites() {
  SpriteFactory::Build(sprites);
  // Needs the sprites built above, since each digit is looked up by name. The table keeps the
  // order of kGlyphs.
  for (const char glyph : NumberSpriteSource::kGlyphs)
    digits.sprites.push_back(Sprite(SpriteFactory::DigitSpriteName(glyph)));
}

void GameAssets::FillSounds() { SoundFactory::Build(clips); }

const engine::Sprite* GameAssets::Sprite(std::string_view name) const { return sprites.FindSprite(name); }

const engine::AudioClip* GameAssets::Clip(std::string_view name) const {
  // A linear search; the pointer is into the vector, so adding clips later could leave it
  // dangling.
  for (const engine::AudioClip& clip : clips) {
    if (clip.name() == name) return &clip;
  }
  return nullptr;
}
