#pragma once
// The names the store uses inside its folder. With the main file "prefs.json":
//   prefs.json          the current contents
//   prefs.json.bak      the contents before the last replacement
//   prefs.json.tmp      a new version being written (never read)
//   prefs.json.bak.tmp  a backup being put in place (never read)
//   prefs.json.corrupt  a main file that did not parse, kept for a human to look at
//                       (.corrupt.1, .corrupt.2, ... when older ones are still there)

#include <filesystem>
#include <string_view>

namespace engine {

struct StoreFiles {
  std::filesystem::path folder;
  std::filesystem::path main;
  std::filesystem::path backup;
  std::filesystem::path temp;
  std::filesystem::path backupTemp;

  static StoreFiles In(const std::filesystem::path& folder, std::string_view mainFileName);

  // The n-th name to keep a corrupt main file under (0 is ".corrupt").
  std::filesystem::path CorruptName(int attempt) const;
};

}  // namespace engine
