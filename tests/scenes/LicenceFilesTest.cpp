// The licence files of the source tree: the game's own, the list of what it ships and
// links, and each component's full licence text, named in the list and in the About
// dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "scenes/AboutText.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = TWOFOLD_SOURCE_DIR;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool AboutNames(const std::string& component) {
  return std::any_of(
      std::begin(about_text::kShipped), std::end(about_text::kShipped),
      [&component](const char* line) { return std::string(line).find(component) != std::string::npos; });
}

// The row of the list's table that points at this licence text; empty when none does.
std::string RowOf(const std::string& list, const std::string& file) {
  std::istringstream lines(list);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("| ") && line.find("`" + file + "`") != std::string::npos) return line;
  }
  return {};
}

struct Component {
  const char* name;     // as the list and the About dialog write it
  const char* file;     // its full text, in licenses/
  const char* holder;   // who holds the copyright, as the text says
  const char* licence;  // words of the licence itself
};

constexpr Component kComponents[] = {
    {"SDL2", "SDL2.txt", "Sam Lantinga", "This notice may not be removed or altered"},
    {"SDL2_ttf", "SDL2_ttf.txt", "Sam Lantinga", "This notice may not be removed or altered"},
    {"FreeType", "FreeType.txt", "David Turner, Robert Wilhelm and Werner Lemberg",
     "The FreeType Project LICENSE"},
    {"HarfBuzz", "HarfBuzz.txt", "Behdad Esfahbod", "without written agreement and without license"},
    {"libpng", "libpng.txt", "The PNG Reference Library Authors",
     "COPYRIGHT NOTICE, DISCLAIMER, and LICENSE"},
    {"zlib", "zlib.txt", "Jean-loup Gailly and Mark Adler", "This notice may not be removed or altered"},
    {"Fontconfig", "Fontconfig.txt", "Keith Packard", "Permission to use, copy, modify, distribute"},
    {"nlohmann/json", "nlohmann-json.txt", "Niels Lohmann", "Permission is hereby granted"},
    {"DejaVu fonts", "DejaVu-fonts.txt", "Bitstream, Inc.", "DejaVu changes are in public domain"},
    {"Emscripten", "emscripten-and-musl.txt", "The Emscripten Authors", "Permission is hereby granted"},
    {"musl", "emscripten-and-musl.txt", "Rich Felker", "Permission is hereby granted"},
    {"libc++", "libcxx.txt", "LLVM", "LLVM Exceptions to the Apache 2.0 License"},
};

TEST(LicenceFiles, TheGameIsUnderTheZlibLicenceOfItsDevelopers) {
  const std::string licence = Read(kSource / "LICENSE");
  EXPECT_NE(licence.find("Copyright (C) 2027 The Twofold developers"), std::string::npos);
  EXPECT_NE(licence.find("This notice may not be removed or altered from any source distribution."),
            std::string::npos);
  EXPECT_EQ(std::string(about_text::kGameLicence), "Game: zlib licence");
}

TEST(LicenceFiles, EachComponentIsListedWithItsFullTextAndNamedInTheAboutDialog) {
  const std::string list = Read(kSource / "THIRD-PARTY.md");
  ASSERT_FALSE(list.empty());
  for (const Component& c : kComponents) {
    SCOPED_TRACE(c.name);
    const std::string file = std::string("licenses/") + c.file;
    EXPECT_TRUE(RowOf(list, file).find(c.name) != std::string::npos) << "its row points at its text";
    const std::string text = Read(kSource / file);
    EXPECT_NE(text.find(c.holder), std::string::npos) << file;
    EXPECT_NE(text.find(c.licence), std::string::npos) << file;
    EXPECT_TRUE(AboutNames(c.name));
  }
}

// A text no row names would ship unexplained; a row without its text would ship none.
TEST(LicenceFiles, EveryLicenceTextIsOneTheListNames) {
  const std::string list = Read(kSource / "THIRD-PARTY.md");
  std::set<std::string> inTable;
  for (const Component& c : kComponents) inTable.insert(c.file);
  std::set<std::string> inFolder;
  for (const fs::directory_entry& entry : fs::directory_iterator(kSource / "licenses")) {
    const std::string name = entry.path().filename().string();
    inFolder.insert(name);
    EXPECT_NE(list.find("`licenses/" + name + "`"), std::string::npos) << name;
  }
  EXPECT_EQ(inFolder, inTable);
}

}  // namespace
