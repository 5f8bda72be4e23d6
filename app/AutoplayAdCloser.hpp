#pragma once
// The autoplay player's answer to a full-screen advertisement: while one covers the
// game the player does nothing else; once the card's close button is there it waits a
// moment, as a person reads what is on the card, then presses the button with its
// finger (through the host's input, like any press). A card still covering the game
// after kLongestCoveredFrames (a rewarded countdown is 5 s, so 20 s is far past any
// honest card) is a fault: the card offers no close, or its close does not close it.
// Frames are counted, not the network's clock, so a clock that stands still is caught
// too.

#include <optional>
#include <string>

#include "app/AutoplayFinger.hpp"
#include "app/AutoplayJournal.hpp"
#include "engine/core/World.hpp"

namespace app {

class AdCloser {
 public:
  static constexpr int kPauseFrames = 30;             // half a second at 60 frames a second
  static constexpr int kLongestCoveredFrames = 1200;  // 20 s at 60 frames a second

  // Before every frame, with the player's finger. True while an advertisement covers
  // the game: the player takes no other step then.
  bool Tend(engine::World& world, AutoplayFinger& finger, AutoplayJournal& journal);
  // What went wrong, once a card overstayed.
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  int coveredFrames_ = 0;     // 0: nothing covers the game
  int closeShownFrames_ = 0;  // frames since the close button appeared
  std::optional<std::string> failure_;
};

}  // namespace app
