#pragma once
// The headless script driver: boots the game with no window, runs until the battle's
// first frame, then plays a script of inputs, set-ups and checks line by line
// (docs/scripting.md). For QA, bug reports and tests of whole turns.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "engine/render/DrawList.hpp"

namespace app {

inline constexpr int kScriptEnded = 0;        // the last line ran, or quit, or kill
inline constexpr int kScriptCheckFailed = 1;  // an expect or until did not hold
inline constexpr int kScriptInvalid = 2;      // a line the driver cannot run

struct ScriptOptions {
  std::filesystem::path dataDir;  // empty: the store lives in memory only
  std::optional<std::uint64_t> seed;
  // Writes the draw list as an image at `path`; false when it could not. Empty: the
  // screenshot command is an error.
  std::function<bool(const engine::DrawList&, int width, int height, const std::string& path)> screenshot;
  // What kill does once the output is flushed. Empty: the process ends with SIGKILL, as
  // when the system kills the app. If it returns (tests), the script ends there.
  std::function<void()> kill;
};

// Messages for failures and errors go to `err` as "line N: ..."; dumps go to `out`.
int RunScript(std::istream& script, const ScriptOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
