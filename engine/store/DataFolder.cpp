#include "engine/store/DataFolder.hpp"

#include <cstdlib>

namespace engine {

namespace {

constexpr const char* kGameFolderName = "twofold";

bool IsAbsolute(const char* path) { return path != nullptr && std::filesystem::path(path).is_absolute(); }

}  // namespace

std::filesystem::path DataFolderFor(const char* xdgDataHome, const char* home) {
  // Relative values are ignored: they would move with the working folder.
  if (IsAbsolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / kGameFolderName;
  if (IsAbsolute(home)) return std::filesystem::path(home) / ".local" / "share" / kGameFolderName;
  return {};
}

std::filesystem::path DefaultDataFolder() {
  return DataFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace engine
