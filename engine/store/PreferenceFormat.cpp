#include "engine/store/PreferenceFormat.hpp"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/store/JsonNesting.hpp"

namespace engine {

namespace {

using Json = nlohmann::json;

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

}  // namespace

std::string EncodePreferences(const PreferenceMap& values) {
  Json entries = Json::object();
  for (const auto& [key, value] : values) entries[key] = ToJson(value);
  const Json root = {
      {"format", kPreferenceFormatName}, {"version", kPreferenceFormatVersion}, {"values", entries}};
  // One entry per line keeps a saved file readable when someone opens it to help a player.
  return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

std::optional<DecodedPreferences> DecodePreferences(std::string_view text) {
  if (!JsonNestsWithin(text)) return std::nullopt;
  const Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !HasOurHeader(root)) return std::nullopt;
  DecodedPreferences decoded;
  for (const auto& [key, entry] : root.at("values").items()) {
    std::optional<PreferenceValue> value = ValueOf(entry);
    if (value.has_value()) {
      decoded.values.insert_or_assign(key, std::move(*value));
    } else {
      ++decoded.skippedEntries;
    }
  }
  return decoded;
}

}  // namespace engine
