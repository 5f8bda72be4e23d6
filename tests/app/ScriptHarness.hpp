#pragma once
// Runs script text through the driver and keeps what it said.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptDriver.hpp"

namespace script_test {

struct ScriptRun {
  int code = -1;
  std::string out;
  std::string err;
};

ScriptRun RunText(const std::string& text, const app::ScriptOptions& options = {});
// The same, with `afterBoot` run once the battle is on screen and before the first line:
// for what no script line can do yet (opening a dialog whose button is not built).
ScriptRun RunTextAfter(const std::function<void()>& afterBoot, const std::string& text,
                       const app::ScriptOptions& options = {});

// The lines of `out` that are dumps, parsed.
std::vector<nlohmann::ordered_json> DumpsOf(const ScriptRun& run);

// A fresh, empty folder of its own for the current test, removed again by the destructor.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The integer the preferences file in `folder` holds for `key`, as it is on disk now.
std::optional<int> StoredInt(const std::filesystem::path& folder, const std::string& key);

// Script text that presses PLAY, taps to start and waits until the first shot may go.
std::string StartOfGame();
// Script text that aims at a column and shoots, then waits until the turn is over.
std::string ShotAt(int col);

}  // namespace script_test
