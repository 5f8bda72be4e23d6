#pragma once
// What the preference store holds: each key maps to either a signed 32-bit
// integer or a text. Keys are case-sensitive and never deleted.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<std::int32_t, std::string>;

// std::less<> lets a std::string_view find a key without building a std::string,
// so the reads the game does every frame do not allocate.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace engine
