// The icon reaches SDL in the byte order the painters make it, and the fullscreen keys
// are told apart from the game's.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/sdl/FullscreenKeys.hpp"
#include "engine/sdl/WindowIcon.hpp"

namespace {

// Each pixel gets four different channel values, and no two pixels are alike, so a swapped
// channel, a shifted pixel or a mixed-up row shows. The middle one, i = 4, has v = 80 and must
// come back as red 80, green 81, blue 82 and alpha 175.
TEST(WindowIconTest, TheSurfaceHoldsThePicturesPixelsInPlace) {
  engine::IconPixels icon;
  icon.size = 3;
  for (int i = 0; i < 9; ++i) {
    const auto v = static_cast<std::uint8_t>(i * 20);
    icon.rgba.insert(icon.rgba.end(), {v, static_cast<std::uint8_t>(v + 1), static_cast<std::uint8_t>(v + 2),
                                       static_cast<std::uint8_t>(255 - v)});
  }
  const engine::SurfacePtr surface = engine::IconSurface(icon);
  ASSERT_TRUE(surface);
  ASSERT_EQ(surface->w, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      Uint32 pixel = 0;
      // Rows are stepped by the pitch, which SDL may make larger than the width times 4.
      // SDL_GetRGBA then decodes by the surface's own format, so the check does not depend on the
      // machine's byte order.
      std::memcpy(&pixel, static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
      Uint8 r = 0, g = 0, b = 0, a = 0;
      SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
      const int i = y * 3 + x;
      EXPECT_EQ(r, i * 20) << x << "," << y;
      EXPECT_EQ(g, i * 20 + 1);
      EXPECT_EQ(b, i * 20 + 2);
      EXPECT_EQ(a, 255 - i * 20);
    }
  }
  // One byte short, 35 where a size of 3 needs 36: the result must be an empty pointer, not a
  // partly filled surface.
  icon.rgba.pop_back();
  EXPECT_FALSE(engine::IconSurface(icon)) << "pixels that do not match the size";
}

TEST(FullscreenKeysTest, F11AndEnterWithAltAreTheWindowsAndNothingElse) {
  struct Case {
    Uint32 type;
    SDL_Keycode key;
    Uint16 mod;
    // SDL sets this on the key-downs it repeats while a key is held. A repeated F11 is Taken, not
    // Toggle, so holding the key down toggles once.
    Uint8 repeat;
    engine::FullscreenKey expected;
  };
  using engine::FullscreenKey;
  const Case cases[] = {
      {SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 0, FullscreenKey::Toggle},
      {SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1, FullscreenKey::Taken},
      {SDL_KEYUP, SDLK_F11, KMOD_NONE, 0, FullscreenKey::Taken},
      {SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 0, FullscreenKey::Toggle},
      {SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_RALT, 0, FullscreenKey::Toggle},
      {SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT | KMOD_NUM, 0, FullscreenKey::Toggle},
      {SDL_KEYUP, SDLK_RETURN, KMOD_LALT, 0, FullscreenKey::Taken},
      {SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, 0, FullscreenKey::None},
      {SDL_KEYUP, SDLK_RETURN, KMOD_NONE, 0, FullscreenKey::None},
      {SDL_KEYDOWN, SDLK_RETURN, KMOD_LCTRL, 0, FullscreenKey::None},
      {SDL_KEYDOWN, SDLK_ESCAPE, KMOD_LALT, 0, FullscreenKey::None},
      {SDL_KEYDOWN, SDLK_F10, KMOD_NONE, 0, FullscreenKey::None},
  };
  for (const Case& c : cases) {
    SDL_Event event{};
    event.type = c.type;
    event.key.keysym.sym = c.key;
    event.key.keysym.mod = c.mod;
    event.key.repeat = c.repeat;
    EXPECT_EQ(engine::FullscreenKeyOf(event), c.expected)
        << SDL_GetKeyName(c.key) << " mod " << c.mod << (c.type == SDL_KEYUP ? " up" : " down");
  }
  // An event that is not about a key at all must also give None.
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  EXPECT_EQ(engine::FullscreenKeyOf(click), FullscreenKey::None);
}

}  // namespace
