#include "app/ScriptDriver.hpp"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <vector>

#include "app/ScriptExcerpt.hpp"
#include "app/ScriptParser.hpp"
#include "app/ScriptRunner.hpp"
#include "engine/store/FileText.hpp"
#include "engine/store/Prefs.hpp"

namespace app {

namespace {

void Report(std::ostream& err, int line, const std::string& message) {
  err << "line " << line << ": " << message << '\n';
}

// Enough to fix a script by hand; a file that is not a script at all would say no more.
constexpr std::size_t kParseErrorsShown = 20;

void ReportParseErrors(std::ostream& err, const std::vector<ScriptError>& errors) {
  const std::size_t shown = std::min(errors.size(), kParseErrorsShown);
  for (std::size_t i = 0; i < shown; ++i) Report(err, errors[i].line, errors[i].message);
  // With 25 errors, 20 are printed and this adds "and 5 more".
  if (errors.size() > shown) err << "and " << errors.size() - shown << " more lines with errors\n";
}

int RunCommands(const std::vector<ScriptCommand>& commands, const ScriptOptions& options, std::ostream& out,
                std::ostream& err, const std::function<void()>& afterBoot) {
  ScriptRunner runner(options, out, err);
  // The network is set up before Boot. The loop below starts at the index returned here, so
  // commands before it are not passed to Run.
  const std::size_t first = runner.SetUpNetwork(commands);
  // A failed boot returns before afterBoot is called and before any command reaches Run.
  if (!runner.Boot()) {
    err << "the Battle screen did not start\n";
    return kScriptInvalid;
  }
  if (afterBoot) afterBoot();
  for (std::size_t i = first; i < commands.size(); ++i) {
    const ScriptCommand& command = commands[i];
    const StepResult result = runner.Run(command);
    switch (result.kind) {
      case StepResult::Kind::Next: break;
      case StepResult::Kind::End: return kScriptEnded;
      case StepResult::Kind::Failed: Report(err, command.line, result.message); return kScriptCheckFailed;
      case StepResult::Kind::Invalid: Report(err, command.line, result.message); return kScriptInvalid;
    }
  }
  return kScriptEnded;
}

// A script of more than this is no script anyone wrote, on standard input as in a file.
constexpr std::size_t kMaxScriptBytes = 16u * 1024u * 1024u;

std::string WhyUnreadable(const engine::FileText& file) {
  switch (file.status) {
    case engine::ReadStatus::Ok: break;
    case engine::ReadStatus::Missing: return "there is no such file";
    case engine::ReadStatus::TooLarge: return "it is larger than 16 MB";
    case engine::ReadStatus::NotRegular:
      return std::string("it is ") + engine::DescribeFileType(file.fileType);
    case engine::ReadStatus::Failed:
      return file.error == EISDIR ? "it is a folder" : std::strerror(file.error);
  }
  return "";
}

int CannotRead(std::ostream& err, const std::string& path, const engine::FileText& file) {
  err << "twofold: cannot read the script " << Excerpt(path, kLineExcerpt) << ": " << WhyUnreadable(file)
      << '\n';
  return kScriptInvalid;
}

// Stops one byte past the cap: an input larger than that, or one without end
// (`yes | twofold --script -`), is refused as soon as it is known to be too large.
engine::FileText ReadCapped(std::istream& in, std::size_t maxBytes) {
  engine::FileText read;
  read.status = engine::ReadStatus::Ok;
  char chunk[64 * 1024];
  while (in && read.text.size() <= maxBytes) {
    const std::size_t wanted = std::min(sizeof chunk, maxBytes + 1 - read.text.size());
    in.read(chunk, static_cast<std::streamsize>(wanted));
    read.text.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  if (read.text.size() > maxBytes) {
    read.status = engine::ReadStatus::TooLarge;
    read.text.clear();
  }
  return read;
}

}  // namespace

int RunScript(std::istream& script, const ScriptOptions& options, std::ostream& out, std::ostream& err,
              const std::function<void()>& afterBoot) {
  const ParsedScript parsed = ParseScript(script);
  if (!parsed.errors.empty()) {
    ReportParseErrors(err, parsed.errors);
    return kScriptInvalid;
  }
  // The runner is a local of RunCommands, so it is destroyed on each return path before Prefs is
  // reset below. A parse error returns earlier and leaves Prefs as it was.
  const int result = RunCommands(parsed.commands, options, out, err, afterBoot);
  // The store the game wrote through went with the run's host.
  engine::Prefs::Use(nullptr);
  return result;
}

int RunScriptFile(const std::string& path, const ScriptOptions& options, std::istream& standardInput,
                  std::ostream& out, std::ostream& err) {
  // Any kind of file: `--script <(make-script)` reads from a pipe, waiting as it must.
  const engine::FileText file = path == "-"
                                    ? ReadCapped(standardInput, kMaxScriptBytes)
                                    : engine::ReadFileText(path, kMaxScriptBytes, engine::FileKinds::Any);
  if (file.status != engine::ReadStatus::Ok) return CannotRead(err, path, file);
  std::istringstream script(file.text);
  return RunScript(script, options, out, err);
}

}  // namespace app
