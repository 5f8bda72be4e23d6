#include "scenes/GameAssets.hpp"

#include <string>

#include "scenes/SoundFactory.hpp"
#include "scenes/SpriteFactory.hpp"

std::unique_ptr<GameAssets> GameAssets::Build() {
  auto assets = std::make_unique<GameAssets>();
  SpriteFactory::Build(assets->sprites);
  for (const char glyph : NumberSpriteSource::kGlyphs)
    assets->digits.sprites.push_back(assets->Sprite(SpriteFactory::DigitSpriteName(glyph)));
  SoundFactory::Build(assets->clips);
  return assets;
}

const engine::Sprite* GameAssets::Sprite(std::string_view name) const { return sprites.FindSprite(name); }

const engine::AudioClip* GameAssets::Clip(std::string_view name) const {
  for (const engine::AudioClip& clip : clips) {
    if (clip.name() == name) return &clip;
  }
  return nullptr;
}
