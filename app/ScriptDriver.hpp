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

#include "app/ScreenSize.hpp"
#include "engine/render/DrawList.hpp"

namespace app {

inline constexpr int kScriptEnded = 0;        // the last line ran, or quit, or kill
inline constexpr int kScriptCheckFailed = 1;  // an expect or until did not hold
inline constexpr int kScriptInvalid = 2;      // a line the driver cannot run, or no script to read

struct ScriptOptions {
  std::filesystem::path dataDir;  // empty: the store lives in memory only
  // Every random stream of the run starts from it; absent: a seed from the system's
  // entropy, a new game each run (the dump's `seed` names it).
  std::optional<std::uint64_t> seed;
  // Writes the draw list as an image at `path`; false when it could not. Empty: the
  // screenshot command is an error.
  std::function<bool(const engine::DrawList&, int width, int height, const std::string& path)> screenshot;
  // What kill does once the output is flushed. Empty: the process ends at once with exit
  // code 0, running no destructor and no exit handler, so the disk is left as a kill by
  // the system would leave it. If it returns (tests), the script ends there.
  std::function<void()> kill;
  ScreenSize screen;  // zero: the headless host's own
};

// Messages for failures and errors go to `err` as "line N: ..."; dumps go to `out`.
// `afterBoot`, if given, runs once the battle has started, before the first line (tests
// set the game up there).
int RunScript(std::istream& script, const ScriptOptions& options, std::ostream& out, std::ostream& err,
              const std::function<void()>& afterBoot = {});

// Reads the script at `path` ("-": standard input) and runs it. A path that names no
// readable file (missing, a folder, no permission), or a script of more than 16 MB
// (either way), is an error (kScriptInvalid) that says why, and nothing runs.
int RunScriptFile(const std::string& path, const ScriptOptions& options, std::istream& standardInput,
                  std::ostream& out, std::ostream& err);

}  // namespace app
