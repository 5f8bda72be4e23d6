/*
 * Counts the frames one advertisement covers the game and, from those counts, decides between
 * waiting, pressing close and reporting a failure.
 */
#include "app/AutoplayAdCloser.hpp"

#include "engine/adnet/Network.hpp"

namespace app {

bool AdCloser::Tend(engine::World& world, AutoplayFinger& finger, AutoplayJournal& journal) {
  if (!adnet::Network::HasCurrent() || !adnet::Network::Current().coversApp()) {
    coveredFrames_ = 0;
    closeShownFrames_ = 0;
    return false;
  }
  const adnet::Network& ads = adnet::Network::Current();
  const std::uint64_t frame = world.time().frameCount;
  if (coveredFrames_++ == 0) journal.Note(frame, "an advertisement covers the game");
  const engine::Rect close = ads.closeButtonRect(world.screen());
  // Tested ahead of the finger, so a busy finger cannot delay it: the 1201st covered frame fails.
  if (coveredFrames_ > kLongestCoveredFrames) {
    failure_ = "a full-screen advertisement covered the game for " + std::to_string(kLongestCoveredFrames) +
               " frames" + (close.width > 0 ? ", its close button pressed in vain" : " with no close button");
    return true;
  }
  if (!finger.Step(world.input())) return true;
  if (close.width <= 0) return true;
  // Only frames with a free finger and a visible button count: 30 pass, the 31st presses, and
  // later ones press again without waiting.
  if (closeShownFrames_++ < kPauseFrames) return true;
  journal.Note(frame, "closes the advertisement");
  finger.Press(world.input(), close.center());
  return true;
}

}  // namespace app
