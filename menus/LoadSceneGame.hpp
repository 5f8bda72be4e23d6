#pragma once
// The loader that restarts the battle: it survives screen loads, loads the new battle
// screen in the background and lets it in together with the restart interstitial.
// Copies brought in by later battle screens remove themselves, so exactly one exists.
// Its object carries a PersistentObject, which is what keeps it through the loads.

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

class LoadSceneGame : public engine::Cloneable<LoadSceneGame> {
 public:
  static constexpr int BattleBuildIndex = 1;
  // A background load held back from activation reports this progress once ready.
  static constexpr float ReadyProgress = 0.9f;

  // The loader that lives across screen loads.
  static inline LoadSceneGame* instance = nullptr;

  void LoadGameScene();
  // Run on the loader itself, so it outlives the screen it was started from.
  engine::Routine Loadgame();

 protected:
  void Start() override;
  void OnDestroy() override;
};
