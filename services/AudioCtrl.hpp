#pragma once
// The game's sound effects and the player's switch for them. Every effect goes through
// here (or checks enableEffect() first), so switching effects off silences the game.
// The screen builder sets the six sources; the switches are read when the object wakes.

#include <string_view>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"

class AudioCtrl : public engine::Cloneable<AudioCtrl> {
 public:
  static constexpr std::string_view Key_EnableEffect = "Key_EnableEffect";
  static constexpr std::string_view Key_EnableBg = "Key_EnableBg";

  static AudioCtrl* Instance() { return instance; }

  engine::AudioSource* button = nullptr;      // button clicks
  engine::AudioSource* shoot = nullptr;       // shot landed, combo, new highest block
  engine::AudioSource* merge = nullptr;       // the middle of a merge's pulse
  engine::AudioSource* coin = nullptr;        // a coin on the board earned
  engine::AudioSource* rewardCoin = nullptr;  // a rewarded coin reaching the counter
  engine::AudioSource* winEffect = nullptr;   // a level completed

  bool enableEffect() const { return enableEffect_; }
  // Read for completeness: the game plays no background music.
  bool enableBg() const { return enableBg_; }

  // Callers pass -1 (or 0) for at once; a positive delay starts it that many seconds later.
  void PlayEffect(engine::AudioSource* source, float delayTime);
  void PlayClick(engine::AudioSource* source);
  // Despite the name it obeys the switch too: no sound plays while effects are off.
  void ForcePlayEffect(engine::AudioSource* source);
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
