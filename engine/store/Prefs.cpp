/*
 * Resolves the target store afresh on each static call, so a switch made with Use() takes effect
 * from the very next read or write.
 */
#include "engine/store/Prefs.hpp"

#include "engine/store/PreferenceStore.hpp"

namespace engine {

namespace {

// Returns a reference to the pointer itself so that Use() can assign through it.
PreferenceStore*& ChosenStore() {
  static PreferenceStore* chosen = nullptr;
  return chosen;
}

// Built on first need and then kept, so a value set before Use(&store) is readable again after
// Use(nullptr).
PreferenceStore& MemoryOnlyStore() {
  static PreferenceStore store;
  return store;
}

}  // namespace

void Prefs::Use(PreferenceStore* store) { ChosenStore() = store; }

PreferenceStore& Prefs::Current() {
  PreferenceStore* chosen = ChosenStore();
  return chosen != nullptr ? *chosen : MemoryOnlyStore();
}

bool Prefs::HasKey(std::string_view key) { return Current().HasKey(key); }

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return Current().GetInt(key, defaultValue);
}

void Prefs::SetInt(std::string_view key, std::int32_t value) { Current().SetInt(key, value); }

std::optional<std::string> Prefs::GetString(std::string_view key) { return Current().GetString(key); }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Current().GetString(key, defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }

}  // namespace engine
