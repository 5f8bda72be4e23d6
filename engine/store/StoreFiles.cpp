/*
 * Derives each path by appending a suffix to the main file's path, so they all sit in the same
 * folder.
 */
#include "engine/store/StoreFiles.hpp"

#include <string>

namespace engine {

namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  // Appends to the file name itself; operator/ would add a separator and make the suffix a child
  // path.
  result += std::string(suffix);
  return result;
}

}  // namespace

StoreFiles StoreFiles::In(const std::filesystem::path& folder, std::string_view mainFileName) {
  StoreFiles files;
  files.folder = folder;
  files.main = folder / std::string(mainFileName);
  files.backup = WithSuffix(files.main, ".bak");
  files.temp = WithSuffix(files.main, ".tmp");
  // Built on the backup's name, so it cannot collide with temp.
  files.backupTemp = WithSuffix(files.backup, ".tmp");
  return files;
}

std::filesystem::path StoreFiles::CorruptName(int attempt) const {
  if (attempt == 0) return WithSuffix(main, ".corrupt");
  return WithSuffix(main, ".corrupt." + std::to_string(attempt));
}

}  // namespace engine
