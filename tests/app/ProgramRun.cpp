/*
 * Runs a program in a child process with its standard input, output and error tied to files in a
 * fresh temporary folder, waits for it, and reads the files back into the result. With files
 * instead of pipes, the child can't block on a full pipe while the parent is only waiting. The
 * argument and environment arrays are built before fork(); the child then redirects, changes user
 * if asked, and calls execve(). Set-up errors in the parent become test failures, while the child
 * can report its own only as exit code 126 or 127.
 */
#include "tests/app/ProgramRun.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "tests/support/ChildDeadline.hpp"
#include "tests/support/NobodysFolder.hpp"

namespace program_test {

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a child that stopped before creating its
// output reads as one that said nothing.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What execve() needs, made before fork(): the child only calls what is safe there.
struct Command {
  // Owns the characters that argv and envp point into: changing or copying it after the pointers
  // are taken would leave them pointing at the wrong strings.
  std::vector<std::string> texts;
  std::vector<char*> argv;
  std::vector<char*> envp;
};

Command CommandFor(const fs::path& program, const ProgramStart& start,
                   const std::vector<std::string>& environment) {
  Command command;
  command.texts.push_back(program.string());
  command.texts.insert(command.texts.end(), start.args.begin(), start.args.end());
  const std::size_t argCount = command.texts.size();
  // Compares up to and including the '=', so the entry HOME=/x matches HOME=/root but not
  // HOMEPAGE=1.
  const auto named = [](const std::string& variable, const std::string& entry) {
    return variable.compare(0, entry.find('=') + 1, entry, 0, entry.find('=') + 1) == 0;
  };
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    // The window, when asked for, must find no display: it would wait for a person.
    if (variable.rfind("DISPLAY=", 0) == 0 || variable.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        variable.rfind("SDL_VIDEODRIVER=", 0) == 0)
      continue;
    if (std::any_of(environment.begin(), environment.end(),
                    [&](const std::string& given) { return named(variable, given); }))
      continue;
    command.texts.push_back(variable);
  }
  command.texts.insert(command.texts.end(), environment.begin(), environment.end());
  // Pointers are taken only now that texts has its final size, since growth may move the strings.
  // With two arguments argCount is 3: texts 0 to 2 go to argv, the rest to envp.
  for (std::size_t i = 0; i < command.texts.size(); ++i) {
    (i < argCount ? command.argv : command.envp).push_back(command.texts[i].data());
  }
  command.argv.push_back(nullptr);
  command.envp.push_back(nullptr);
  return command;
}

// In the child: standard input, output and error from and to the files, then the program.
// `nobodysFolder`: the folder to run in as "nobody", or null to run as this process.
[[noreturn]] void StartChild(Command& command, const char* nobodysFolder, const fs::path& in,
                             const fs::path& out, const fs::path& err) {
  // Opened before the change of user: mkdtemp() makes a folder only its owner can enter, but open
  // descriptors stay usable afterwards.
  const int inFile = ::open(in.c_str(), O_RDONLY);
  const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (inFile < 0 || outFile < 0 || errFile < 0) ::_exit(126);
  if (::dup2(inFile, 0) < 0 || ::dup2(outFile, 1) < 0 || ::dup2(errFile, 2) < 0) ::_exit(126);
  if (nobodysFolder != nullptr && (!test_support::BecomeNobody() || ::chdir(nobodysFolder) != 0))
    ::_exit(126);
  ::execve(command.argv[0], command.argv.data(), command.envp.data());
  ::_exit(127);
}

// The wait status; nullopt when the child could not be waited for, or outlived `timeoutSeconds`.
std::optional<int> WaitFor(pid_t child, int timeoutSeconds) {
  // A failed fork() gives -1, which waitpid() would take to mean any child.
  if (child < 0) return std::nullopt;
  if (timeoutSeconds > 0) return test_support::WaitForChild(child, timeoutSeconds);
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return std::nullopt;
  return status;
}

}  // namespace

ProgramRun RunProgram(const ProgramStart& start, const std::vector<std::string>& environment) {
  std::string pattern = (fs::path(::testing::TempDir()) / "twofold-program-XXXXXX").string();
  ProgramRun run;
  if (::mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp failed for " << pattern;
    return run;
  }
  const fs::path folder = pattern;
  // The temporary stream closes at the end of this statement, so the input is complete on disk
  // before the child opens it.
  std::ofstream(folder / "in", std::ios::binary) << start.input;

  fs::path program = TWOFOLD_PROGRAM;
  // Declared outside the block below because the child runs from this folder until WaitFor
  // returns.
  std::optional<test_support::NobodysFolder> nobodys;
  if (start.asNobody) {
    nobodys.emplace("twofold-program");
    std::error_code failed;
    const fs::path copy = nobodys->Usable() ? nobodys->Path() / program.filename() : fs::path();
    if (!copy.empty()) fs::copy_file(program, copy, failed);
    if (!copy.empty() && !failed) {
      fs::permissions(copy,
                      fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::others_read | fs::perms::others_exec,
                      failed);
    }
    if (!nobodys->Usable() || failed) {
      ADD_FAILURE() << "no copy of " << program
                    << " for the user nobody: " << (failed ? failed.message() : nobodys->Why());
      fs::remove_all(folder, failed);
      return run;
    }
    program = copy;
  }
  Command command = CommandFor(program, start, environment);
  const std::string nobodysFolder = nobodys ? nobodys->Path().string() : std::string();
  const fs::path in = folder / "in", out = folder / "out", err = folder / "err";
  const pid_t child = ::fork();
  if (child == 0) StartChild(command, nobodys ? nobodysFolder.c_str() : nullptr, in, out, err);
  const std::optional<int> status = WaitFor(child, start.timeoutSeconds);
  // Without a timeout a missing status means that waiting failed; with one it counts as timed out.
  if (child < 0 || (!status && start.timeoutSeconds <= 0)) {
    ADD_FAILURE() << "could not run " << program;
  } else if (!status) {
    run.timedOut = true;
  } else {
    run.exited = WIFEXITED(*status);
    run.code = run.exited ? WEXITSTATUS(*status) : WTERMSIG(*status);
  }
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return run;
}

}  // namespace program_test
