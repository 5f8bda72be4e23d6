#pragma once
// What the About dialog says: the game's version (the one `twofold --version` prints),
// its licence, the software and the font it ships with their licences, and the credits.
// THIRD-PARTY.md and licenses/ beside the program hold the full texts.

#include <string>

namespace about_text {

inline constexpr const char* kVersion = TWOFOLD_VERSION;
inline constexpr const char* kGameLicence = "Game: zlib licence";
// One line each, short enough for the dialog's box in the game's font.
inline constexpr const char* kShipped[] = {
    "SDL2, SDL2_ttf, zlib: zlib licence",
    "FreeType: FreeType licence",
    "libpng: libpng licence",
    "HarfBuzz, nlohmann/json: MIT licence",
    "Fontconfig: MIT-style licence",
    "Emscripten, musl: MIT licence",
    "libc++: Apache 2.0, LLVM exceptions",
    "DejaVu fonts: Bitstream Vera licence",
};
inline constexpr const char* kCredits = "Made by the Twofold developers";
inline constexpr const char* kFullTexts = "Full texts: THIRD-PARTY.md, licenses/";

inline std::string VersionLine() { return std::string("Version ") + kVersion; }

}  // namespace about_text
