#pragma once
// Turns script text into checked commands. The whole script is read and checked before
// the game boots, so a typo on the last line costs no time and runs nothing.

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScriptCommand.hpp"

namespace app {

struct ScriptError {
  int line = 0;
  std::string message;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::vector<ScriptError> errors;  // every bad line, in order
};

// A line holds a command, nothing (blank or comment only) or an error.
struct ParsedLine {
  std::optional<ScriptCommand> command;
  std::string error;
};

ParsedLine ParseScriptLine(std::string_view line, int lineNumber);
ParsedScript ParseScript(std::istream& script);

}  // namespace app
