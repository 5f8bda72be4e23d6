/*
 * Runs the font search against the fonts really installed. The game's own font must be found, be
 * bold and open in SDL_ttf, while a search for a made-up family must still return a file, marked
 * as not wanted and reported in the log.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/sdl/FontLookup.hpp"
#include "engine/sdl/TtfSession.hpp"

namespace {

TEST(FontLookupTest, TheGameFontIsDejaVuSansBoldAndOpens) {
  const std::optional<engine::FontFile>& font = engine::GameFont();
  ASSERT_TRUE(font.has_value()) << "fonts-dejavu-core is one of the game's packages";
  EXPECT_TRUE(font->wanted);
  EXPECT_EQ(font->family, "DejaVu Sans");
  EXPECT_NE(font->style.find("Bold"), std::string::npos) << font->style;
  // SDL_ttf must be initialised before a font is opened, and the font is closed before this
  // session leaves scope.
  const engine::TtfSession ttf;
  ASSERT_TRUE(ttf.ok());
  TTF_Font* opened = TTF_OpenFont(font->path.c_str(), 20);
  EXPECT_NE(opened, nullptr) << font->path;
  if (opened != nullptr) TTF_CloseFont(opened);
}

TEST(FontLookupTest, AMissingFontIsNamedAndAnyScalableFontStandsIn) {
  // The capture has to exist before the search, which writes its message while it runs.
  const engine::LogCapture log;
  const std::optional<engine::FontFile> font =
      engine::FindFont("Qwzx Missing Sans:bold", "Qwzx Missing Sans", "fonts-qwzx");
  ASSERT_TRUE(font.has_value()) << "the machine has DejaVu at least";
  EXPECT_FALSE(font->wanted);
  EXPECT_FALSE(font->path.empty());
  EXPECT_TRUE(
      log.Contains("The font Qwzx Missing Sans is not installed (package fonts-qwzx); drawing texts with "))
      << (log.Lines().empty() ? std::string("no log line") : log.Lines().back().text);
}

}  // namespace
