#pragma once
// The game's sound effects and the player's switch for them. Every effect goes through
// here (or checks enableEffect() first), so switching effects off silences the game.
// The screen builder sets the sources (see kEffects); the switches are read when the
// object wakes.

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"

class AudioCtrl : public engine::Cloneable<AudioCtrl> {
 public:
  static constexpr std::string_view Key_EnableEffect = "Key_EnableEffect";
  static constexpr std::string_view Key_EnableBg = "Key_EnableBg";

  static AudioCtrl* Instance() { return instance; }

  engine::AudioSource* button = nullptr;      // button clicks
  engine::AudioSource* launch = nullptr;      // a shot leaving the launcher
  engine::AudioSource* shoot = nullptr;       // the shot block coming to rest
  engine::AudioSource* merge = nullptr;       // the middle of a merge's pulse (see PlayMerge)
  engine::AudioSource* streak = nullptr;      // the coins of a streak of merges paid
  engine::AudioSource* coin = nullptr;        // a coin on the board earned
  engine::AudioSource* rewardCoin = nullptr;  // a rewarded coin reaching the counter
  engine::AudioSource* milestone = nullptr;   // the banner of a new highest block
  engine::AudioSource* congrats = nullptr;    // the congratulations dialog opening
  engine::AudioSource* winEffect = nullptr;   // a level completed
  engine::AudioSource* danger = nullptr;      // the launcher's warning lighting up
  engine::AudioSource* gameOver = nullptr;    // the board reaching the launcher
  engine::AudioSource* revive = nullptr;      // a game continued
  engine::AudioSource* purchase = nullptr;    // a theme bought in the shop

  // Every source by the name of its clip, for the screen builder and for tests.
  struct Effect {
    std::string_view name;
    engine::AudioSource* AudioCtrl::*source;
  };
  static const std::array<Effect, 14> kEffects;

  // The merge sound of each step of a chain, the first merge's first; a chain longer
  // than the list keeps to its last (highest) sound. Empty: the merge source's own clip.
  std::vector<const engine::AudioClip*> mergeSteps;

  bool enableEffect() const { return enableEffect_; }
  // Read for completeness: the game plays no background music.
  bool enableBg() const { return enableBg_; }

  // Callers pass -1 (or 0) for at once; a positive delay starts it that many seconds later.
  void PlayEffect(engine::AudioSource* source, float delayTime);
  void PlayClick(engine::AudioSource* source);
  // Despite the name it obeys the switch too: no sound plays while effects are off.
  void ForcePlayEffect(engine::AudioSource* source);
  // The effect of the current controller named by the member (&AudioCtrl::danger, say),
  // at once; nothing without a controller or with effects off.
  static void PlayNow(engine::AudioSource* AudioCtrl::*source);
  // The merge sound for the chainStep-th merge of a chain (1 for the first), at once.
  void PlayMerge(int chainStep);
  const engine::AudioClip* MergeClipFor(int chainStep) const;
  // Stored at once, so the choice survives the app being killed.
  void SetEnableEffect(bool value);
  // Reads the store rather than the field; only SetEnableEffect changes either.
  bool IsEnableEffect() const;

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline AudioCtrl* instance = nullptr;
  bool enableEffect_ = true;
  bool enableBg_ = true;
};
