/*
 * Splits a check into two moments. ReadCondition runs while the script is parsed: it copies the
 * three words into a ScriptCondition and refuses an ordering of anything but a number.
 * CheckCondition runs during play: FindPath walks the dump along the dotted path, Holds compares
 * what it finds, and Describe words the same value for the message. Nothing here keeps state or
 * changes the dump.
 */
#include "app/ScriptCondition.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "app/ScriptExcerpt.hpp"
#include "app/ScriptNumbers.hpp"

namespace app {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::pair<std::string_view, CompareOp>, 6> kOps{{
    {"==", CompareOp::Equal},
    {"!=", CompareOp::NotEqual},
    {"<", CompareOp::Less},
    {"<=", CompareOp::LessEqual},
    {">", CompareOp::Greater},
    {">=", CompareOp::GreaterEqual},
}};

std::optional<CompareOp> FindOp(std::string_view word) {
  for (const auto& [spelling, op] : kOps) {
    if (spelling == word) return op;
  }
  return std::nullopt;
}

bool IsEquality(CompareOp op) { return op == CompareOp::Equal || op == CompareOp::NotEqual; }

// Any word is a value: what is neither a boolean nor a number stays Kind::Word, the default.
ScriptValue ReadValue(std::string_view word) {
  ScriptValue value;
  value.word = std::string(word);
  if (word == "true" || word == "false") {
    value.kind = ScriptValue::Kind::Boolean;
    value.boolean = word == "true";
  } else if (const std::optional<double> number = ParseScriptReal(word)) {
    value.kind = ScriptValue::Kind::Number;
    value.number = *number;
  }
  return value;
}

// Values within the tolerance count as equal for all six operators, so they agree with each other:
// 8.00005 against 8 passes ==, <= and >=, and fails !=, < and >.
bool CompareNumbers(double actual, CompareOp op, double expected) {
  const bool equal = std::fabs(actual - expected) <= kScriptTolerance;
  switch (op) {
    case CompareOp::Equal: return equal;
    case CompareOp::NotEqual: return !equal;
    case CompareOp::Less: return actual < expected && !equal;
    case CompareOp::LessEqual: return actual < expected || equal;
    case CompareOp::Greater: return actual > expected && !equal;
    case CompareOp::GreaterEqual: return actual > expected || equal;
  }
  return false;
}

// Takes any operator but Equal for NotEqual, so Holds turns the ordering ones away first.
bool CompareEquality(bool equal, CompareOp op) { return op == CompareOp::Equal ? equal : !equal; }

// A list of texts (the formats on screen, the sounds) reads as one text, its items
// joined by commas; nullopt for any other list.
std::optional<std::string> JoinedTexts(const Json& list) {
  // An empty list gives an empty text, not nullopt.
  std::string joined;
  bool first = true;
  for (const Json& item : list) {
    if (!item.is_string()) return std::nullopt;
    if (!first) joined += ',';
    joined += item.get_ref<const std::string&>();
    first = false;
  }
  return joined;
}

// A mismatch of kinds fails != as well as ==: a score of 8 does not satisfy "!= high".
bool Holds(const Json& actual, const ScriptCondition& condition) {
  const ScriptValue& expected = condition.value;
  if (actual.is_number()) {
    return expected.kind == ScriptValue::Kind::Number &&
           CompareNumbers(actual.get<double>(), condition.op, expected.number);
  }
  // The parser cannot know the dump's types, so "<" with a number may still meet a text here; it
  // fails.
  if (!IsEquality(condition.op)) return false;
  if (actual.is_boolean()) {
    return expected.kind == ScriptValue::Kind::Boolean &&
           CompareEquality(actual.get<bool>() == expected.boolean, condition.op);
  }
  if (actual.is_string())
    return CompareEquality(actual.get_ref<const std::string&>() == expected.word, condition.op);
  if (actual.is_array()) {
    const std::optional<std::string> joined = JoinedTexts(actual);
    return joined && CompareEquality(*joined == expected.word, condition.op);
  }
  return false;
}

const Json* Child(const Json& parent, std::string_view segment) {
  if (parent.is_object()) {
    const auto it = parent.find(std::string(segment));
    return it == parent.end() ? nullptr : &*it;
  }
  if (parent.is_array()) {
    // The index is compared at its full 64 bits before the cast, so a huge one cannot wrap into
    // range.
    const std::optional<std::uint64_t> index = ParseScriptUnsigned(segment);
    return index && *index < parent.size() ? &parent[static_cast<std::size_t>(*index)] : nullptr;
  }
  return nullptr;
}

// nullptr when the path names nothing; a null on the way is where it ends.
const Json* FindPath(const Json& root, std::string_view path) {
  // "board.0.2" is read as "board", "0", "2". After a trailing dot, start equals the path's size,
  // which substr accepts, and the last segment is empty.
  const Json* at = &root;
  std::size_t start = 0;
  while (at != nullptr && !at->is_null()) {
    const std::size_t dot = path.find('.', start);
    at = Child(*at, path.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return at;
}

std::string Describe(const Json& actual, const ScriptCondition& condition) {
  // A stored text may be as long as a script line.
  std::string text = Excerpt(condition.path) + " is " + Excerpt(ShowJson(actual), kLineExcerpt);
  if (actual.is_null()) text += " (nothing to read there on this screen)";
  return text;
}

}  // namespace

std::string ReadCondition(std::string_view path, std::string_view op, std::string_view value,
                          ScriptCondition& out) {
  const std::optional<CompareOp> compare = FindOp(op);
  if (!compare) return "unknown comparison " + QuotedExcerpt(op) + "; use one of == != < <= > >=";
  out.path = std::string(path);
  out.op = *compare;
  out.value = ReadValue(value);
  // Only the ordering operators are checked: "score == true" parses and then fails when it is run
  // against a number.
  if (!IsEquality(out.op) && out.value.kind != ScriptValue::Kind::Number) {
    return "'" + std::string(op) + "' compares numbers, not " + QuotedExcerpt(value);
  }
  return {};
}

ConditionCheck CheckCondition(const nlohmann::ordered_json& dump, const ScriptCondition& condition) {
  const Json* actual = FindPath(dump, condition.path);
  // A missing path fails != too; pathExists tells this case from a comparison that failed.
  if (actual == nullptr) return {false, false, Excerpt(condition.path) + " does not exist"};
  return {Holds(*actual, condition), true, Describe(*actual, condition)};
}

std::string ShowJson(const nlohmann::ordered_json& value) {
  // The -1 leaves out line breaks and indentation, and false keeps non-ASCII characters unescaped.
  // The library's default handler would throw on bytes that are not UTF-8.
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace app
