#pragma once
// The text layout of the preferences file, kept apart from the disk work so it
// can be checked on plain strings.
//
//   {"format":"twofold-prefs","values":{"Name":"text","Setting_KeyCoin":50},"version":1}
//
// written with one member per line, the values in the order of their names; a file
// is read whatever the order of its members.
//
// Integers are JSON integers, texts are JSON strings. A file is accepted when it
// is a JSON object with exactly this "format" marker, "version" 1 and a "values"
// object; anything else counts as unreadable. Inside "values", entries that are
// neither an integer within int32 nor a string (floats such as 5.0, booleans,
// null, arrays, objects, numbers out of range) are skipped and counted, so one
// odd entry does not cost the player the rest of the file. Reading stops at a NUL
// byte: a file that is whole up to one still gives the player's progress. Text that
// nests deeper than kMaxJsonNesting levels (JsonNesting.hpp) is unreadable as a whole;
// the saved game inside is a string here, so its own nesting does not count.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/PreferenceValue.hpp"

namespace engine {

inline constexpr std::string_view kPreferenceFormatName = "twofold-prefs";
inline constexpr int kPreferenceFormatVersion = 1;

struct DecodedPreferences {
  PreferenceMap values;
  std::size_t skippedEntries = 0;
};

// Never throws. Text that is not valid UTF-8 is written with U+FFFD in place of
// the bad bytes, since JSON cannot carry it.
std::string EncodePreferences(const PreferenceMap& values);

// Never throws, whatever the bytes; nullopt when the text is not a preferences file.
std::optional<DecodedPreferences> DecodePreferences(std::string_view text);

}  // namespace engine
