/*
 * Works out every frame whether the hint is wanted and acts only when the answer changes, so the
 * hand is started or stopped once per change. Between changes a timer repeats the tap.
 */
#include "menus/FirstGameTapHand.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "services/Setting.hpp"

void FirstGameTapHand::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Every start of the battle screen counts a play, so the first screen is the first game.
bool FirstGameTapHand::Wanted() const {
  // The prompt and the entries of coveredBy are used without a null test, so they must be set.
  if (!prompt->activeInHierarchy() || Setting::GetPlayCount() > 1) return false;
  for (const engine::GameObject* panel : coveredBy) {
    if (panel->activeInHierarchy()) return false;
  }
  return true;
}

void FirstGameTapHand::Update() {
  const bool wanted = Wanted();
  if (wanted != shown_) {
    shown_ = wanted;
    sinceTap_ = 0;
    if (hint != nullptr) hint->SetActive(wanted);
    if (wanted) {
      tapHand->Show();
    } else {
      tapHand->Stop();
    }
    // The frame of a change adds no time, so the first repeat comes a full TapInterval after the
    // hand appears.
    return;
  }
  if (!shown_) return;
  sinceTap_ += world().time().deltaTime;
  if (sinceTap_ < TapInterval) return;
  sinceTap_ = 0;
  tapHand->Show();
}

void FirstGameTapHand::RemapReferences(const engine::CloneMap& map) {
  map.Remap(tapHand);
  map.Remap(prompt);
  map.Remap(hint);
  for (engine::GameObject*& panel : coveredBy) map.Remap(panel);
}
