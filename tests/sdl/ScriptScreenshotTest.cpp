// A script's screenshot shows the block numbers as the window draws them: with the
// game's font, not the stroke digits the headless game starts with.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/FontDigits.hpp"
#include "app/ScriptDriver.hpp"
#include "engine/sdl/FontLookup.hpp"
#include "scenes/GameAssets.hpp"
#include "scenes/SpriteFactory.hpp"

namespace {

// The pictures of the digit sprites the frame draws, by sprite name.
void CollectDigits(const engine::DrawList& list, const std::vector<std::string>& names,
                   std::vector<std::pair<std::string, std::vector<engine::Rgba8>>>& out) {
  const auto take = [&](const engine::Sprite* sprite) {
    if (sprite == nullptr) return;
    for (const std::string& name : names) {
      if (sprite->name() == name) out.emplace_back(name, sprite->texture().pixels());
    }
  };
  for (const engine::SpriteDrawItem& item : list.sprites()) take(item.sprite);
  for (const engine::UiDrawItem& item : list.uiItems()) take(item.sprite);
}

TEST(ScriptScreenshotTest, BlockNumbersAreDrawnWithTheWindowsFont) {
  const std::optional<engine::FontFile>& font = engine::GameFont();
  if (!font || !font->wanted)
    GTEST_SKIP() << "the game's font is not installed: the window keeps the stroke digits too";
  // The window's digits: the game's assets, repainted as the window repaints them.
  const std::unique_ptr<GameAssets> window = GameAssets::Build();
  ASSERT_TRUE(app::UseFontDigits(*window));
  std::vector<std::string> names;
  for (char glyph = '0'; glyph <= '9'; ++glyph) names.push_back(SpriteFactory::DigitSpriteName(glyph));

  std::vector<std::pair<std::string, std::vector<engine::Rgba8>>> shown;
  app::ScriptOptions options;
  options.seed = 3;
  options.screenshot = [&](const engine::DrawList& list, int, int, const std::string&) {
    CollectDigits(list, names, shown);
    return true;
  };
  std::istringstream script(
      "click PlayGameNow\ntap 0 0\nuntil state == WaittingInput\nplace 0 2 1024\nwait 0.1\nscreenshot "
      "a.png\n");
  std::ostringstream out, err;
  ASSERT_EQ(app::RunScript(script, options, out, err), app::kScriptEnded) << err.str();
  ASSERT_FALSE(shown.empty()) << "the frame draws block numbers";
  for (const auto& [name, pixels] : shown) {
    EXPECT_EQ(pixels, window->sprites.FindTexture(name)->pixels()) << name << " is not the window's";
  }
}

}  // namespace
