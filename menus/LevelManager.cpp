#include "menus/LevelManager.hpp"

#include <string>

#include "board/BattleCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/CoinReward.hpp"
#include "services/AudioCtrl.hpp"
#include "services/MathUtil.hpp"
#include "services/Setting.hpp"

using engine::Prefs;

namespace {

constexpr const char* kLevelKey = "LEVEL";
constexpr const char* kLevelValueKey = "LEVELVAL";
constexpr const char* kScoreToNextLevelKey = "STNL";

void SeedInt(const char* key, int value) {
  if (!Prefs::HasKey(key)) Prefs::SetInt(key, value);
}

}  // namespace

void LevelManager::Awake() {
  SeedInt(kLevelKey, 1);
  SeedInt(kLevelValueKey, 0);
  SeedInt(kScoreToNextLevelKey, scoreToNextLevel);
  scoreToNextLevel = Prefs::GetInt(kScoreToNextLevelKey);
  instance = this;
  currentLevel = Prefs::GetInt(kLevelKey);
  LoadData();
  UpdateLevelText();
}

void LevelManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void LevelManager::LoadData() {
  currentScore = Prefs::GetInt(kLevelValueKey);
  UpdateLevelSlider();
}

void LevelManager::UpdateLevelText() {
  Prefs::SetInt(kLevelKey, currentLevel);
  startLevelTxt->SetText(std::to_string(currentLevel));
  nextLevelTxt->SetText(std::to_string(static_cast<long long>(currentLevel) + 1));
}

void LevelManager::UpdateLevelSlider() {
  levelSlider->SetMaxValue(static_cast<float>(scoreToNextLevel));
  levelSlider->SetValue(static_cast<float>(currentScore));
}

// The points are stored as they come: a new game (PLAY AGAIN, HOME) or a killed app
// finds them, as it finds the level.
void LevelManager::AddScore(int scoreToAdd) {
  currentScore = MathUtil::SaturatingAdd(currentScore, scoreToAdd);
  if (currentScore < scoreToNextLevel) {
    UpdateLevelSlider();
  } else {
    LevelUp();
  }
  SaveProgress();
}

// The bar shows the multiplied size until the next point arrives; from then on the
// stored size counts, which grows by a fixed step per level.
void LevelManager::LevelUp() {
  const int oldScoreToNextLevel = scoreToNextLevel;
  currentLevel = MathUtil::SaturatingAdd(currentLevel, 1);
  currentScore = MathUtil::SaturatingSubtract(currentScore, oldScoreToNextLevel);
  scoreToNextLevel = MathUtil::SaturatingTruncate(levelMultiplier * static_cast<float>(oldScoreToNextLevel));
  UpdateLevelText();
  UpdateLevelSlider();
  lvlEffectObj->SetActive(true);
  lvlEffect->Play();
  AudioCtrl& audio = *AudioCtrl::Instance();
  audio.PlayClick(audio.winEffect);
  levelTxt->SetText(std::to_string(currentLevel));
  coinTxt->SetText(std::to_string(Setting::GetCoin()));
  Prefs::SetInt(kScoreToNextLevelKey,
                MathUtil::SaturatingAdd(Prefs::GetInt(kScoreToNextLevelKey), ScoreToNextLevelStep));
  scoreToNextLevel = Prefs::GetInt(kScoreToNextLevelKey);
  StartCoroutine(Levels());
}

// Each level's panel offers its own doubled reward: one taken for an earlier level
// does not take away this level's coins.
void LevelManager::OfferDoubledReward() {
  isDouble = false;
  if (doubleBtn != nullptr) doubleBtn->SetActive(true);
  if (resumeTxt != nullptr) resumeTxt->SetText(ResumeWithCoins);
  if (resumeCoin != nullptr) resumeCoin->SetActive(true);
}

void LevelManager::ShowDoubledReward() {
  if (doubleBtn != nullptr) doubleBtn->SetActive(false);
  if (resumeTxt != nullptr) resumeTxt->SetText(ResumeWithoutCoins);
  if (resumeCoin != nullptr) resumeCoin->SetActive(false);
  ShowBalance();
}

bool LevelManager::PanelShows() const { return levelPanel != nullptr && levelPanel->activeInHierarchy(); }

void LevelManager::ShowBalance() {
  if (coinTxt != nullptr) coinTxt->SetText(std::to_string(Setting::GetCoin()));
  if (coinReward::instance != nullptr) coinReward::instance->ShowBalance();
}

engine::Routine LevelManager::Levels() {
  co_await engine::WaitForSeconds(LevelPanelDelay);
  lvlEffectObj->SetActive(false);
  // Over a pause, a dialog or the end of a game the panel waits its turn (it would bring
  // back a state that is no longer the battle's); it opens once the game is in play and
  // the shot that filled the bar has merged all it will: stopping time mid-chain would
  // leave blocks half-way onto one another under the panel.
  co_await engine::WaitUntil([] {
    const BattleCtrl* battle = BattleCtrl::Instance();
    return battle != nullptr && battle->CanLevelPanelPause();
  });
  OfferDoubledReward();
  levelPanel->SetActive(true);
  // Coins paid since the level up (a streak, a coin cell) and a count-up on its way.
  ShowBalance();
  // Remembers the battle's state and pauses it with time scale 0.
  BattleCtrl::Instance()->LevelComplete();
}

void LevelManager::OnApplicationPause(bool paused) {
  if (paused) SaveProgress();
}

void LevelManager::SaveProgress() { Prefs::SetInt(kLevelValueKey, currentScore); }

void LevelManager::RemapReferences(const engine::CloneMap& map) {
  map.Remap(startLevelTxt);
  map.Remap(nextLevelTxt);
  map.Remap(levelSlider);
  map.Remap(levelPanel);
  map.Remap(levelTxt);
  map.Remap(coinTxt);
  map.Remap(doubleBtn);
  map.Remap(resumeTxt);
  map.Remap(resumeCoin);
  map.Remap(lvlEffectObj);
  map.Remap(lvlEffect);
}
