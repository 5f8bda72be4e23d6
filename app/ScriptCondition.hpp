#pragma once
// The checks of expect and until: PATH OP VALUE against the state dump.
//
// PATH is dotted: object keys and array indices ("board.0.2", "prefs.COUNT"). A path
// through a null (the battle is not on screen) ends at that null. Numbers compare
// within kScriptTolerance; true and false compare with booleans (== and != only); any
// other word compares as text with a text of the dump, or with a list of texts joined
// by commas (== and != only). A value of another kind than the dump's, or a null, fails
// every comparison.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/ScriptCommand.hpp"

namespace app {

inline constexpr double kScriptTolerance = 1e-4;

// Empty when the three words make a condition, else what is wrong with them.
std::string ReadCondition(std::string_view path, std::string_view op, std::string_view value,
                          ScriptCondition& out);

struct ConditionCheck {
  bool holds = false;
  bool pathExists = false;
  std::string actual;  // for messages: "score is 8", "prefs.X does not exist"
};

ConditionCheck CheckCondition(const nlohmann::ordered_json& dump, const ScriptCondition& condition);

// The dump's JSON as it appears in messages and on the output: one line, and bytes
// that are not UTF-8 replaced rather than thrown at.
std::string ShowJson(const nlohmann::ordered_json& value);

}  // namespace app
