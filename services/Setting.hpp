#pragma once
// The stored values the whole game shares: record, play count, coins, themes and the
// saved game. Every call goes straight to the preference store, so a value written
// here is what the next reader sees, in this run and the next.

#include <optional>
#include <string>
#include <string_view>

class Setting {
 public:
  Setting() = delete;

  // The game-over dialog offers the rate dialog every this many plays.
  static constexpr int PlayCountToRate = 10;
  // Coins given by the game-over dialog's rewarded advertisement.
  static constexpr int CoinByRewardedAds = 25;
  // Every theme in the shop costs the same.
  static constexpr int ThemePrice = 1000;
  // The slot of a theme that has never been placed in the shop.
  static constexpr int ThemePosNotFound = -1;

  static int GetRecord();
  static void SetRecord(int val);

  static int GetPlayCount();
  static void SetPlayCount(int value);
  static void IncreasePlayCount();  // stops at the largest int
  // A first game is never interrupted by advertisements.
  static bool IsEnoughPlayToShowAds();

  static int GetCoin();
  static void SetCoin(int value);
  // Both stop at the ends of the int range rather than overflow: a balance edited up
  // to the largest int stays there when a reward comes in.
  static void IncreaseCoin(int val);
  // No lower bound: every caller checks the balance against the price first.
  static void DecreaseCoin(int val);

  static int GetThemeId();
  static void SetThemeId(int value);
  static int GetThemePos(int id);
  static void SetThemePos(int id, int pos);
  // Theme 0 is the free theme: always owned, whatever the store holds.
  static bool IsBoughtThemeId(int themeId);
  static void SetBoughtThemeId(int themeId, bool didBought);

  // No value when nothing was ever saved; an empty text also means no saved game.
  static std::optional<std::string> GetSavedGameData();
  static void SetSavedGameData(std::string_view s);

 private:
  static constexpr std::string_view KeyRecord = "Setting_KeyRecord";
  static constexpr std::string_view KeyPlayCount = "Setting_KeyPlayCount";
  static constexpr std::string_view KeyCoin = "Setting_KeyCoin";
  static constexpr std::string_view KeyThemeId = "Setting_KeyThemeId";
  static constexpr std::string_view KeySavedGameData = "Setting_KeySavedGameData";
  static constexpr std::string_view KeyBoughtThemeIdPrefix = "Setting_KeyBoughtThemeId_";
  static constexpr std::string_view KeyThemePosPrefix = "Setting_KeyThemePosPrefix_";

  static std::string GetBoughtThemeIdKey(int themeId);
  static std::string GetThemePosKey(int themeId);
};
