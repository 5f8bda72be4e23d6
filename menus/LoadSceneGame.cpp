/*
 * Loads the battle in the background, holds it until it reports ready, then lets it activate and
 * requests the interstitial.
 */
#include "menus/LoadSceneGame.hpp"

#include <memory>

#include "ads/AdsShow.hpp"
#include "engine/core/World.hpp"

void LoadSceneGame::Start() {
  if (instance != nullptr && instance != this) {
    world().Destroy(gameObject());
    return;
  }
  instance = this;
}

void LoadSceneGame::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void LoadSceneGame::LoadGameScene() { StartCoroutine(Loadgame()); }

engine::Routine LoadSceneGame::Loadgame() {
  const std::shared_ptr<engine::AsyncLoad> load = world().scenes().LoadSceneAsync(BattleBuildIndex);
  // Without this the scene would activate by itself once loaded.
  load->allowSceneActivation = false;
  // The coroutine keeps the shared pointer, so this raw one stays valid throughout the wait.
  const engine::AsyncLoad* watched = load.get();
  co_await engine::WaitUntil([watched] { return watched->progress() >= ReadyProgress || watched->isDone(); });
  if (load->progress() >= ReadyProgress) {
    load->allowSceneActivation = true;
    AdsShow::instance->ShowInterstitial("interstitial_restart");
  }
  co_await engine::NextFrame();
}
