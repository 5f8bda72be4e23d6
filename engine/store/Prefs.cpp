/*
 * Keeps one process-wide store pointer, null until Use() sets it, and falls back to a memory-only
 * store built the first time it is needed.
 */
#include "engine/store/Prefs.hpp"

namespace engine {

namespace {

PreferenceStore*& ChosenStore() {
  static PreferenceStore* chosen = nullptr;
  return chosen;
}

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

}  // namespace engine
