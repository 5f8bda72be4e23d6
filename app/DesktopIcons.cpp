// twofold_desktop_icons FOLDER SIZE...: paints the desktop's icons of the game, one PNG
// file FOLDER/<SIZE>x<SIZE>.png for each SIZE (pixels square, at least 16), the same
// rounded tile as the web page's icon for any use. Their digits are drawn with the font
// the game itself finds (engine/sdl/FontLookup.hpp), so the icons match the blocks.
//
// The build runs it on the build machine; the install rules give the files their
// names in the icon theme.

#include <png.h>

#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppIcon.hpp"
#include "app/FontDigits.hpp"
#include "engine/sdl/FontLookup.hpp"
#include "engine/sdl/TtfSession.hpp"

// Fontconfig keeps its configuration until the process ends; LeakSanitizer (in a build
// that has it) would otherwise fail the build on it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

constexpr int kSmallestIcon = 16;

std::optional<int> IconSize(std::string_view text) {
  int size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (error != std::errc() || end != text.data() + text.size() || size < kSmallestIcon) return std::nullopt;
  return size;
}

bool WritePng(const std::string& path, const app::IconPicture& picture) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(picture.size);
  png.height = static_cast<png_uint_32>(picture.size);
  png.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&png, path.c_str(), 0, picture.rowsTopFirst.data(), picture.size * 4,
                              nullptr) != 0)
    return true;
  std::cerr << "twofold_desktop_icons: cannot write " << path << ": " << png.message << "\n";
  return false;
}

std::unique_ptr<app::FontDigitPainter> GameFontDigits() {
  const std::optional<engine::FontFile>& font = engine::GameFont();
  if (!font || !font->wanted) {
    std::cerr << "twofold_desktop_icons: the game's font (DejaVu Sans Bold, package fonts-dejavu-core) "
                 "is not installed\n";
    return nullptr;
  }
  std::unique_ptr<app::FontDigitPainter> digits = app::FontDigitPainter::Load(font->path);
  if (!digits)
    std::cerr << "twofold_desktop_icons: the font " << font->path << " cannot draw the block numbers\n";
  return digits;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: twofold_desktop_icons FOLDER SIZE...\n";
    return 2;
  }
  const std::string folder = argv[1];
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    const std::optional<int> size = IconSize(argv[i]);
    if (!size) {
      std::cerr << "twofold_desktop_icons: " << argv[i] << " is not an icon size (whole pixels, at least "
                << kSmallestIcon << ")\n";
      return 2;
    }
    sizes.push_back(*size);
  }
  const engine::TtfSession ttf;
  if (!ttf.ok()) {
    std::cerr << "twofold_desktop_icons: SDL_ttf did not start\n";
    return 1;
  }
  const std::unique_ptr<app::FontDigitPainter> digits = GameFontDigits();
  if (!digits) return 1;
  for (const int size : sizes) {
    const std::string path = folder + "/" + std::to_string(size) + "x" + std::to_string(size) + ".png";
    if (!WritePng(path, app::PaintAppIcon(size, app::IconKind::Any, *digits))) return 1;
  }
  return 0;
}
