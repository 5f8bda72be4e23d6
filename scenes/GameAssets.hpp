#pragma once
// Everything the screens draw and play, made once at start-up: sprites, the digit
// table of block numbers and the sound clips. Screens keep pointers into it, so it
// must outlive every screen built from it. A window makes it after its first picture
// (see WindowGame), into the set the screens were registered with.

#include <memory>
#include <string_view>
#include <vector>

#include "board/NumberSpriteSource.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/render/SpriteLibrary.hpp"

struct GameAssets {
  engine::SpriteLibrary sprites;
  NumberSpriteSource digits;
  std::vector<engine::AudioClip> clips;

  static std::unique_ptr<GameAssets> Build();
  // Paints the pictures and makes the sounds into this set, which must be empty.
  void Fill();
  // The two halves of Fill, for a host that makes them at different times.
  void FillSprites();
  void FillSounds();
  const engine::Sprite* Sprite(std::string_view name) const;
  const engine::AudioClip* Clip(std::string_view name) const;
};
