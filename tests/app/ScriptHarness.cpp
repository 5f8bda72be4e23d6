/*
 * Runs script text through app::RunScript inside the test process, with string streams in place of
 * the console, and keeps the exit code and both outputs. Tests join pieces such as StartOfGame and
 * ShotAt into a script, run it, then pass the result to DumpsOf to get the printed states as JSON.
 * StoredInt looks at the preferences file on disk instead.
 */
#include "tests/app/ScriptHarness.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <variant>

#include "app/JsonInOnePass.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/store/PreferenceFormat.hpp"
#include "engine/store/Prefs.hpp"

namespace script_test {

namespace fs = std::filesystem;

namespace {

ScriptRun Run(const std::string& text, const app::ScriptOptions& options,
              const std::function<void()>& afterBoot) {
  std::istringstream script(text);
  std::ostringstream out, err;
  ScriptRun run;
  run.code = app::RunScript(script, options, out, err, afterBoot);
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace

ScriptRun RunText(const std::string& text, const app::ScriptOptions& options) {
  return Run(text, options, {});
}

ScriptRun RunTextAfter(const std::function<void()>& afterBoot, const std::string& text,
                       const app::ScriptOptions& options) {
  return Run(text, options, afterBoot);
}

// Dumps come back in the order they were printed; any line that doesn't start with '{' is skipped.
std::vector<nlohmann::ordered_json> DumpsOf(const ScriptRun& run) {
  std::vector<nlohmann::ordered_json> dumps;
  std::istringstream lines(run.out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line.front() != '{') continue;
    // Read as the dump reads stored text: a dump of a store of many names parses in time.
    std::optional<nlohmann::ordered_json> dump = app::ParseJsonInOnePass(line);
    if (!dump) ADD_FAILURE() << "a dump that is not JSON: " << line.substr(0, 200);
    // A line that fails to parse still adds a null entry, so the count and the positions of later
    // dumps stay right.
    dumps.push_back(dump ? std::move(*dump) : nlohmann::ordered_json());
  }
  return dumps;
}

// The data folder itself does not exist yet: the game makes it.
ScratchFolder::ScratchFolder() : root_("twofold-script"), path_(root_.Path() / "data") {}

ScratchFolder::~ScratchFolder() = default;

// Empty when the file is missing, can't be decoded, lacks the key or holds another type under it.
std::optional<int> StoredInt(const fs::path& folder, const std::string& key) {
  std::ifstream file(folder / "prefs.json", std::ios::binary);
  if (!file) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::optional<engine::DecodedPreferences> decoded = engine::DecodePreferences(text);
  if (!decoded) return std::nullopt;
  const auto it = decoded->values.find(key);
  if (it == decoded->values.end() || !std::holds_alternative<std::int32_t>(it->second)) return std::nullopt;
  return std::get<std::int32_t>(it->second);
}

std::string StartOfGame() { return "click PlayGameNow\ntap 0 0\nuntil state == WaittingInput\n"; }

// Press and release share one x, so the aim doesn't move between them.
std::string ShotAt(int col) {
  const std::string x = std::to_string(BattleCtrl::GetBlockX(col));
  return "down " + x + " 0\nup " + x + " 0\nuntil state == WaittingInput\n";
}

}  // namespace script_test
