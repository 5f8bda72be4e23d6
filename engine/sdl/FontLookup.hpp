#pragma once
// Finds the font file every text of the game is drawn with, through fontconfig.
// Fontconfig always answers with its closest match, so the family it gave is checked:
// when the wanted one is not installed the log names it, and any scalable font on the
// system stands in so that texts still draw. A browser page has no fontconfig: there
// GameFont() is the font the page carries (engine/web/BundledFont.cpp).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FontFile {
  std::string path;
  std::string family;
  std::string style;
  bool wanted = false;  // the family asked for, not a stand-in
};

// Starts the font library ahead of the first lookup (fontconfig reads its configuration
// and caches: tens of milliseconds), from any thread: it logs nothing. The lookups start
// it themselves when nothing did. A page has nothing to start.
void StartFontLibrary();

// The game's font: DejaVu Sans Bold (Debian: fonts-dejavu-core). Looked up once per run.
const std::optional<FontFile>& GameFont();
// Its file, or an empty path when there is no font to draw texts with.
inline std::string GameFontPath() {
  const std::optional<FontFile>& font = GameFont();
  return font ? font->path : std::string();
}

// `pattern` is a fontconfig pattern such as "DejaVu Sans:bold"; `family` is the family
// the answer must have to count as found; `package` (may be empty) is named in the log
// when it is missing. Nothing when no scalable font is installed at all.
std::optional<FontFile> FindFont(std::string_view pattern, std::string_view family,
                                 std::string_view package = {});

}  // namespace engine
