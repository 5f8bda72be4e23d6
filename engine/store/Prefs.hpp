#pragma once
// The game's way to reach the preference store from anywhere, in the manner of
// a platform's player-preferences API. Each call forwards to the store set with
// Use(). Until one is set (or after Use(nullptr)) calls go to a store kept in
// memory only: values set then are readable for the rest of the run but never
// saved, and they do not move into a store set later. Game thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore;

// The forwards live in Prefs.cpp: the game reads preferences from dozens of files, and
// only the store's own files should rebuild when the store changes.
class Prefs {
 public:
  Prefs() = delete;

  // The store is not owned and must outlive its use here (call Use(nullptr) first).
  static void Use(PreferenceStore* store);
  // The store calls go to: the one set with Use(), else the in-memory one.
  static PreferenceStore& Current();

  static bool HasKey(std::string_view key);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static void SetInt(std::string_view key, std::int32_t value);
  static std::optional<std::string> GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetString(std::string_view key, std::string_view value);
};

}  // namespace engine
