/*
 * Asks fontconfig for the closest font to a pattern and accepts it only if it is scalable and has
 * a file path. Failing that, it takes the first listed scalable font with a path. A font of
 * another family is still returned, with an error logged and wanted left false.
 */
#include "engine/sdl/FontLookup.hpp"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

std::string StringOf(const FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return {};
  // Fontconfig's string belongs to the pattern; returning a std::string copies it before the
  // pattern is destroyed.
  return reinterpret_cast<const char*>(value);
}

bool IsScalable(const FcPattern* pattern) {
  FcBool scalable = FcFalse;
  return FcPatternGetBool(pattern, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable == FcTrue;
}

FontFile FileOf(const FcPattern* pattern) {
  return {StringOf(pattern, FC_FILE), StringOf(pattern, FC_FAMILY), StringOf(pattern, FC_STYLE), false};
}

std::optional<FontFile> BestMatch(std::string_view pattern) {
  // A string_view need not end in a null character, so a temporary string supplies one; it lives
  // until the parse returns.
  PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>(std::string(pattern).c_str())));
  if (!wanted) return std::nullopt;
  // Fontconfig expects the configuration's substitutions and then the defaults to be applied
  // before FcFontMatch. The null argument means the current configuration.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(nullptr, wanted.get(), &result));
  // The closest match can be a bitmap font; rejecting it lets FindFont go on to AnyScalableFont.
  if (!match || !IsScalable(match.get())) return std::nullopt;
  FontFile file = FileOf(match.get());
  if (file.path.empty()) return std::nullopt;
  return file;
}

// The first scalable font fontconfig lists, for a system without the one we asked for.
std::optional<FontFile> AnyScalableFont() {
  PatternPtr scalable(FcPatternCreate());
  FcPatternAddBool(scalable.get(), FC_SCALABLE, FcTrue);
  // Listed fonts carry only the properties named here, the three that FileOf reads. The null ends
  // the argument list.
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FAMILY, FC_STYLE, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, scalable.get(), objects);
  FcObjectSetDestroy(objects);
  std::optional<FontFile> found;
  for (int i = 0; fonts != nullptr && i < fonts->nfont && !found; ++i) {
    FontFile file = FileOf(fonts->fonts[i]);
    // found owns copies of the strings, so it stays valid after the font set is destroyed.
    if (!file.path.empty()) found = file;
  }
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  return found;
}

}  // namespace

void StartFontLibrary() { FcInit(); }

std::optional<FontFile> FindFont(std::string_view pattern, std::string_view family,
                                 std::string_view package) {
  // Once fontconfig has been initialised, by StartFontLibrary or an earlier lookup, this returns
  // without loading again.
  if (FcInit() != FcTrue) {
    Log::Error("Fontconfig did not start: texts are not drawn");
    return std::nullopt;
  }
  std::optional<FontFile> match = BestMatch(pattern);
  // Family names are compared without regard to case, using the first family the font lists.
  if (match && strcasecmp(match->family.c_str(), std::string(family).c_str()) == 0) {
    match->wanted = true;
    return match;
  }
  if (!match) match = AnyScalableFont();
  std::string missing = "The font " + std::string(family) + " is not installed";
  if (!package.empty()) missing += " (package " + std::string(package) + ")";
  if (!match) {
    Log::Error(missing + " and no other scalable font was found: texts are not drawn");
    return std::nullopt;
  }
  Log::Error(missing + "; drawing texts with " + match->family + " " + match->style + " instead");
  return match;
}

const std::optional<FontFile>& GameFont() {
  // A failed lookup is remembered too, so its error is logged once and a font installed later is
  // not noticed during this run.
  static const std::optional<FontFile> font =
      FindFont("DejaVu Sans:bold", "DejaVu Sans", "fonts-dejavu-core");
  return font;
}

}  // namespace engine
