// twofold_icons FONT FOLDER: paints the web app's icons into FOLDER, their digits drawn
// with FONT as the page draws the block numbers. Each icon is a PAM file (Netpbm's RGBA
// picture: a short text header, then the rows top first), which the web build turns
// into PNG (web/png.mjs). The file names tell the site what each one is for.
//
// The web build runs it under node, on the real file system.

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/AppIcon.hpp"
#include "app/FontDigits.hpp"
#include "engine/sdl/TtfSession.hpp"

namespace {

struct IconFile {
  const char* name;
  int size;
  app::IconKind kind;
};

// The manifest's icons for any use and for masking, and the one the phone's home screen
// takes from the page's apple-touch-icon link.
constexpr IconFile kIcons[] = {
    {"icon-192", 192, app::IconKind::Any},
    {"icon-512", 512, app::IconKind::Any},
    {"icon-maskable-192", 192, app::IconKind::Maskable},
    {"icon-maskable-512", 512, app::IconKind::Maskable},
    {"apple-touch-icon", 180, app::IconKind::TouchIcon},
};

bool WritePam(const std::string& path, const app::IconPicture& picture) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << "P7\nWIDTH " << picture.size << "\nHEIGHT " << picture.size
      << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
  for (const engine::Rgba8& pixel : picture.rowsTopFirst) {
    const char channels[] = {static_cast<char>(pixel.r), static_cast<char>(pixel.g),
                             static_cast<char>(pixel.b), static_cast<char>(pixel.a)};
    out.write(channels, sizeof channels);
  }
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: twofold_icons FONT FOLDER\n";
    return 2;
  }
  const std::string font = argv[1];
  const std::string folder = argv[2];
  const engine::TtfSession ttf;
  if (!ttf.ok()) {
    std::cerr << "twofold_icons: SDL_ttf did not start\n";
    return 1;
  }
  const std::unique_ptr<app::FontDigitPainter> digits = app::FontDigitPainter::Load(font);
  if (!digits) {
    std::cerr << "twofold_icons: the font " << font << " cannot draw the block numbers\n";
    return 1;
  }
  for (const IconFile& icon : kIcons) {
    const std::string path = folder + "/" + icon.name + ".pam";
    if (!WritePam(path, app::PaintAppIcon(icon.size, icon.kind, *digits))) {
      std::cerr << "twofold_icons: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
