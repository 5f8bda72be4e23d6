// The page has no fontconfig and no system fonts: the game's font travels with it, cut
// down to the Latin-1 characters the game writes (see scripts/web).

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/sdl/FontLookup.hpp"

namespace engine {

namespace {

constexpr const char* kBundledFontPath = "/fonts/DejaVuSans-Bold.ttf";

std::optional<FontFile> FindBundledFont() {
  std::error_code error;
  if (!std::filesystem::exists(kBundledFontPath, error)) {
    Log::Warning(std::string("The bundled font is missing (") + kBundledFontPath + "): texts are not drawn");
    return std::nullopt;
  }
  return FontFile{kBundledFontPath, "DejaVu Sans", "Bold", true};
}

}  // namespace

void StartFontLibrary() {}

const std::optional<FontFile>& GameFont() {
  static const std::optional<FontFile> font = FindBundledFont();
  return font;
}

}  // namespace engine
