/*
 * Maps each shared game value to a key in the preference store and holds no copy in memory. Plain
 * values have fixed keys, while theme ownership and shop slots get one key per theme id. The
 * increase and decrease calls read the stored number, adjust it with a saturating sum and write it
 * back.
 */
#include "services/Setting.hpp"

#include "engine/store/Prefs.hpp"
#include "services/MathUtil.hpp"

using engine::Prefs;

int Setting::GetRecord() { return Prefs::GetInt(KeyRecord, 0); }
void Setting::SetRecord(int val) { Prefs::SetInt(KeyRecord, val); }

int Setting::GetPlayCount() { return Prefs::GetInt(KeyPlayCount, 0); }
void Setting::SetPlayCount(int value) { Prefs::SetInt(KeyPlayCount, value); }
void Setting::IncreasePlayCount() { SetPlayCount(MathUtil::SaturatingAdd(GetPlayCount(), 1)); }
// Counts 0 and 1 answer false; 2 is the first to answer true.
bool Setting::IsEnoughPlayToShowAds() { return GetPlayCount() > 1; }

int Setting::GetCoin() { return Prefs::GetInt(KeyCoin, 0); }
void Setting::SetCoin(int value) { Prefs::SetInt(KeyCoin, value); }
void Setting::IncreaseCoin(int val) { SetCoin(MathUtil::SaturatingAdd(GetCoin(), val)); }
void Setting::DecreaseCoin(int val) { SetCoin(MathUtil::SaturatingSubtract(GetCoin(), val)); }

int Setting::GetThemeId() { return Prefs::GetInt(KeyThemeId, 0); }
void Setting::SetThemeId(int value) { Prefs::SetInt(KeyThemeId, value); }

int Setting::GetThemePos(int id) { return Prefs::GetInt(GetThemePosKey(id), ThemePosNotFound); }
void Setting::SetThemePos(int id, int pos) { Prefs::SetInt(GetThemePosKey(id), pos); }

bool Setting::IsBoughtThemeId(int themeId) {
  // Answered before the store is read, so theme 0 needs no stored entry.
  if (themeId == 0) return true;
  return Prefs::GetInt(GetBoughtThemeIdKey(themeId), 0) > 0;
}

void Setting::SetBoughtThemeId(int themeId, bool didBought) {
  Prefs::SetInt(GetBoughtThemeIdKey(themeId), didBought ? 1 : 0);
}

std::optional<std::string> Setting::GetSavedGameData() { return Prefs::GetString(KeySavedGameData); }
void Setting::SetSavedGameData(std::string_view s) { Prefs::SetString(KeySavedGameData, s); }

std::string Setting::GetBoughtThemeIdKey(int themeId) {
  return std::string(KeyBoughtThemeIdPrefix) + std::to_string(themeId);
}

std::string Setting::GetThemePosKey(int themeId) {
  // Theme 3 is stored under "Setting_KeyThemePosPrefix_3"; changing the prefix would orphan the
  // slots already saved.
  return std::string(KeyThemePosPrefix) + std::to_string(themeId);
}
