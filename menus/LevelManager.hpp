#pragma once
// The level bar: every merge step adds a point; a full bar raises the level, plays an
// effect and a sound, and 1.5 s later, once the shot's merges are over, pauses the
// battle with the level panel, whose resume button pays the level's coins
// (BattleCtrl::OnLevelClickResume). The panel and the coin counter at the top show the
// same balance while it is open. Level, progress and the size of the next level persist
// across games: each is stored as it changes (the progress also when the app goes to
// the background or quits).

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class GameObject;
}

class LevelManager : public engine::Cloneable<LevelManager> {
 public:
  // Points added to the stored size of the next level at every level up.
  static constexpr int ScoreToNextLevelStep = 5;
  static constexpr float LevelPanelDelay = 1.5f;
  static constexpr const char* ResumeWithCoins = "CONTINUE +5";
  static constexpr const char* ResumeWithoutCoins = "CONTINUE";

  // Set when it first becomes active.
  static inline LevelManager* instance = nullptr;

  engine::Text* startLevelTxt = nullptr;
  engine::Text* nextLevelTxt = nullptr;
  engine::Slider* levelSlider = nullptr;
  int startingLevel = 1;      // kept for the screens; nothing reads it
  int scoreToNextLevel = 10;  // the size of the first level on a fresh install
  float levelMultiplier = 1;
  engine::GameObject* levelPanel = nullptr;
  engine::Text* levelTxt = nullptr;
  engine::Text* coinTxt = nullptr;
  bool isDouble = false;  // the doubled reward of the panel on screen was taken
  // The panel's offer of the doubled reward (by advertisement), and the resume button's
  // caption and coin, which say what resuming pays.
  engine::GameObject* doubleBtn = nullptr;
  engine::Text* resumeTxt = nullptr;
  engine::GameObject* resumeCoin = nullptr;
  engine::GameObject* lvlEffectObj = nullptr;
  engine::ParticleEffect* lvlEffect = nullptr;

  void AddScore(int scoreToAdd);
  // Reloads the points of the current level from the store into the bar.
  void LoadData();
  // The doubled reward comes from the rewarded-video script instead.
  void OnClickDouble() {}
  // The doubled reward was paid: the panel no longer offers it, and resuming pays nothing more.
  void ShowDoubledReward();
  bool PanelShows() const;
  // The stored balance on the panel and on the counter at the top.
  void ShowBalance();
  int CurrentLevel() const { return currentLevel; }
  int CurrentScore() const { return currentScore; }  // points gathered in this level

  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // Ready at load, before any Start: the battle may replay a restored turn in its own.
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveProgress(); }

 private:
  void OfferDoubledReward();
  void UpdateLevelText();
  void UpdateLevelSlider();
  void LevelUp();
  void SaveProgress();
  engine::Routine Levels();

  int currentLevel = 0;
  int currentScore = 0;
};
