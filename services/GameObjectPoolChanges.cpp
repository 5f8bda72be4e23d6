/*
 * Records a pool's latest changes in a ring, numbered from one shared count.
 */
#include "services/GameObjectPoolChanges.hpp"

GameObjectPoolChanges::GameObjectPoolChanges() : firstMark_(NextMark()), lastMark_(firstMark_) {}

void GameObjectPoolChanges::Note(const engine::GameObject& moved) {
  lastMark_ = NextMark();
  Change& slot = kept_[next_];
  // The 33rd change overwrites the first, whose mark becomes the forgotten one; an unused slot's 0
  // never does.
  if (slot.mark > forgottenMark_) forgottenMark_ = slot.mark;
  slot = {lastMark_, &moved};
  next_ = (next_ + 1) % kKept;
}

std::uint64_t GameObjectPoolChanges::NextMark() {
  // Pools live and change on the frame's thread only.
  static std::uint64_t last = 0;
  return ++last;
}
