/*
 * Picks one candidate folder, tests it by creating it and checking access, and hands back either
 * the path or an empty path with a warning. The choice takes its inputs as arguments, while the
 * last function feeds it the real environment and SDL. Failures travel as text inside the result,
 * never as exceptions thrown here on purpose.
 */
#include "app/WindowDataFolder.hpp"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/store/DataFolder.hpp"

namespace app {

namespace {

// Why the game cannot keep anything in `folder`; empty when it can.
std::string WhyNotWritable(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return error.message();
  // Adding files to a directory needs search permission as well as write permission, so both are
  // tested.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return "";
}

WindowDataFolder NothingKept(const std::string& why) {
  return {
      {},
      "Data folder: " + why + "; this run keeps nothing (progress stays in memory until the window closes)"};
}

}  // namespace

WindowDataFolder ChooseWindowDataFolder(const std::string& given, const char* xdgDataHome, const char* home,
                                        const PlatformDataFolder& platform) {
  std::filesystem::path folder =
      given.empty() ? engine::DataFolderFor(xdgDataHome, home) : std::filesystem::path(given);
  // Asked only when nothing else named a folder, since SDL creates the directory it returns.
  if (folder.empty() && platform) folder = platform();
  if (folder.empty())
    return NothingKept("neither XDG_DATA_HOME nor HOME names a folder, nor does the system");
  // An unusable folder ends the search: a bad `given` does not fall back to the environment or the
  // platform.
  if (const std::string why = WhyNotWritable(folder); !why.empty())
    return NothingKept(folder.string() + " cannot be written (" + why + ")");
  return {folder, ""};
}

std::filesystem::path SdlDataFolder() {
  char* path = SDL_GetPrefPath("", "twofold");
  if (path == nullptr) return {};
  std::filesystem::path folder(path);
  SDL_free(path);
  if (!folder.is_absolute()) return {};
  // "/a/twofold/" has an empty filename, so its parent, "/a/twofold", is returned.
  return folder.has_filename() ? folder : folder.parent_path();  // SDL ends it with a slash
}

std::filesystem::path FindWindowDataFolder(const std::string& given) {
  const WindowDataFolder chosen =
      ChooseWindowDataFolder(given, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), &SdlDataFolder);
  if (!chosen.warning.empty()) engine::Log::Warning(chosen.warning);
  return chosen.folder;
}

}  // namespace app
