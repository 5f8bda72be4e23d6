#include "tests/app/ScriptHarness.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <variant>

#include "app/ScriptParser.hpp"
#include "app/ScriptRunner.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/store/PreferenceFormat.hpp"
#include "engine/store/Prefs.hpp"

namespace script_test {

namespace fs = std::filesystem;

namespace {

int RunCommands(const std::vector<app::ScriptCommand>& commands, const std::function<void()>& afterBoot,
                const app::ScriptOptions& options, std::ostream& out, std::ostream& err) {
  app::ScriptRunner runner(options, out, err);
  const std::size_t first = runner.SetUpNetwork(commands);
  if (!runner.Boot()) return app::kScriptInvalid;
  afterBoot();
  for (std::size_t i = first; i < commands.size(); ++i) {
    const app::ScriptCommand& command = commands[i];
    const app::StepResult result = runner.Run(command);
    switch (result.kind) {
      case app::StepResult::Kind::Next: break;
      case app::StepResult::Kind::End: return app::kScriptEnded;
      case app::StepResult::Kind::Failed:
        err << "line " << command.line << ": " << result.message << '\n';
        return app::kScriptCheckFailed;
      case app::StepResult::Kind::Invalid:
        err << "line " << command.line << ": " << result.message << '\n';
        return app::kScriptInvalid;
    }
  }
  return app::kScriptEnded;
}

}  // namespace

ScriptRun RunText(const std::string& text, const app::ScriptOptions& options) {
  std::istringstream script(text);
  std::ostringstream out, err;
  ScriptRun run;
  run.code = app::RunScript(script, options, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

ScriptRun RunTextAfter(const std::function<void()>& afterBoot, const std::string& text,
                       const app::ScriptOptions& options) {
  std::istringstream script(text);
  const app::ParsedScript parsed = app::ParseScript(script);
  std::ostringstream out, err;
  ScriptRun run;
  for (const app::ScriptError& error : parsed.errors)
    err << "line " << error.line << ": " << error.message << '\n';
  if (parsed.errors.empty())
    run.code = RunCommands(parsed.commands, afterBoot, options, out, err);
  else
    run.code = app::kScriptInvalid;
  engine::Prefs::Use(nullptr);  // the store went with the runner's host
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::vector<nlohmann::ordered_json> DumpsOf(const ScriptRun& run) {
  std::vector<nlohmann::ordered_json> dumps;
  std::istringstream lines(run.out);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.front() == '{') dumps.push_back(nlohmann::ordered_json::parse(line));
  }
  return dumps;
}

ScratchFolder::ScratchFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  for (char& c : name) c = (c == '/' ? '-' : c);
  path_ = fs::path(::testing::TempDir()) / ("twofold-script-" + name);
  fs::remove_all(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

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

std::string ShotAt(int col) {
  const std::string x = std::to_string(BattleCtrl::GetBlockX(col));
  return "down " + x + " 0\nup " + x + " 0\nuntil state == WaittingInput\n";
}

}  // namespace script_test
