#pragma once
// The folder the window keeps the player's progress (and its own size and place) in:
// --data-dir when given; else $XDG_DATA_HOME/twofold or $HOME/.local/share/twofold
// (engine::DataFolderFor); else, where the environment names neither, the per-user
// folder SDL knows for the platform (SDL_GetPrefPath). A folder that cannot be made or
// written is no folder: the game then plays with its store in memory, and the run says
// once, in the log, that it keeps nothing.

#include <filesystem>
#include <functional>
#include <string>

namespace app {

struct WindowDataFolder {
  std::filesystem::path folder;  // empty: nothing is kept
  std::string warning;           // why nothing is kept; empty when the folder is usable
};

// The platform's per-user folder for the game; empty when there is none.
using PlatformDataFolder = std::function<std::filesystem::path()>;

// The choice from given values (nullptr for an unset variable). The folder chosen is
// made when missing, to be sure it can be written.
WindowDataFolder ChooseWindowDataFolder(const std::string& given, const char* xdgDataHome, const char* home,
                                        const PlatformDataFolder& platform);

// SDL's per-user folder for the game ("twofold", no organisation), made by SDL; empty
// when SDL has none or gives a relative one.
std::filesystem::path SdlDataFolder();

// From the command line's folder, the environment and SDL; logs the warning.
std::filesystem::path FindWindowDataFolder(const std::string& given);

}  // namespace app
