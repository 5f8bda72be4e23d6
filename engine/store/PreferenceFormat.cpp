#include "engine/store/PreferenceFormat.hpp"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/store/JsonNesting.hpp"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// The integer a JSON number holds, if it is an integer that fits in int64.
// Unsigned values above int64 and all floats (even 5.0) give nullopt.
std::optional<std::int64_t> IntegerOf(const Json& number) {
  if (number.is_number_unsigned()) {
    const auto value = number.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  if (number.is_number_integer()) return number.get<std::int64_t>();
  return std::nullopt;
}

std::optional<PreferenceValue> ValueOf(const Json& entry) {
  if (entry.is_string()) return PreferenceValue(entry.get<std::string>());
  const std::optional<std::int64_t> integer = IntegerOf(entry);
  if (!integer.has_value()) return std::nullopt;
  if (*integer < std::numeric_limits<std::int32_t>::min() ||
      *integer > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return PreferenceValue(static_cast<std::int32_t>(*integer));
}

bool HasOurHeader(const Json& root) {
  if (!root.is_object()) return false;
  const auto format = root.find("format");
  if (format == root.end() || !format->is_string() || format->get<std::string>() != kPreferenceFormatName) {
    return false;
  }
  const auto version = root.find("version");
  if (version == root.end() || IntegerOf(*version) != kPreferenceFormatVersion) return false;
  const auto values = root.find("values");
  return values != root.end() && values->is_object();
}

Json ToJson(const PreferenceValue& value) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return Json(*integer);
  return Json(std::get<std::string>(value));
}

// Reads the text as the parser meets it and keeps the tree down to the header: the
// entries of "values" go straight into the map, and members of no interest are dropped
// unseen. The tree keeps an object's members in the order written and finds one by
// looking through those before it, so building the tree of an object of n members
// takes n * n / 2 steps: a store of many entries, or a damaged file of many members,
// would load slowly beyond use. As in a tree, a later entry of the same name replaces an earlier one, and
// a later "values" replaces everything before it.
class HeaderAndEntries {
 public:
  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    if (depth == 2 && inValues_) return OnEntry(event, parsed);
    if (depth != 1) return true;
    switch (event) {
      case Json::parse_event_t::key: return OnRootMember(parsed.get_ref<const std::string&>());
      case Json::parse_event_t::object_start:
        inValues_ = member_ == Member::Values;
        return inValues_;  // "format" and "version" are no objects: such a file is not ours
      case Json::parse_event_t::array_start: return false;
      case Json::parse_event_t::object_end: inValues_ = false; return true;
      default: return true;
    }
  }

  DecodedPreferences Take() {
    DecodedPreferences decoded;
    decoded.values = std::move(values_);
    decoded.skippedEntries = skipped_.size();
    return decoded;
  }

 private:
  enum class Member { Header, Values, Other };

  bool OnRootMember(const std::string& name) {
    inValues_ = false;
    if (name == "values") {
      member_ = Member::Values;
      values_.clear();
      skipped_.clear();
    } else {
      member_ = name == "format" || name == "version" ? Member::Header : Member::Other;
    }
    return member_ != Member::Other;
  }

  bool OnEntry(Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::key:
        entry_ = parsed.get_ref<const std::string&>();
        return false;  // keeps the entry out of the tree, whatever its value
      case Json::parse_event_t::value: Keep(ValueOf(parsed)); return true;
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start: Keep(std::nullopt); return true;
      default: return true;
    }
  }

  void Keep(std::optional<PreferenceValue> value) {
    if (value.has_value()) {
      skipped_.erase(entry_);
      values_.insert_or_assign(entry_, std::move(*value));
    } else {
      values_.erase(entry_);
      skipped_.insert(entry_);
    }
  }

  Member member_ = Member::Other;  // the root member being read
  bool inValues_ = false;          // inside the object of "values"
  std::string entry_;              // the name of the entry being read
  PreferenceMap values_;
  std::set<std::string, std::less<>> skipped_;
};

}  // namespace

std::string EncodePreferences(const PreferenceMap& values) {
  Json entries = Json::object();
  // The map's names are unique already: they go straight to the end of the object,
  // without the tree's search for an earlier member of the same name.
  Json::object_t& members = entries.get_ref<Json::object_t&>();
  members.reserve(values.size());
  for (const auto& [key, value] : values) members.emplace_back(key, ToJson(value));
  // The members in the order the file has always had them.
  const Json root = {{"format", kPreferenceFormatName},
                     {"values", std::move(entries)},
                     {"version", kPreferenceFormatVersion}};
  // One entry per line keeps a saved file readable when someone opens it to help a player.
  return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

std::optional<DecodedPreferences> DecodePreferences(std::string_view text) {
  if (!JsonNestsWithin(text)) return std::nullopt;
  HeaderAndEntries reader;
  const Json root = Json::parse(
      text.begin(), text.end(),
      [&reader](int depth, Json::parse_event_t event, Json& parsed) { return reader(depth, event, parsed); },
      /*allow_exceptions=*/false);
  if (root.is_discarded() || !HasOurHeader(root)) return std::nullopt;
  return reader.Take();
}

}  // namespace engine
