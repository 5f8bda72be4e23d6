#pragma once
// Synthesises the game's sound effects at start-up (the game ships no sound files):
// short mono float clips at 44100 Hz, each faded in and out so none clicks, peaking
// below 0.9 so a few playing together stay clean.
//
//   button      a soft tick for every tap                          0.07 s
//   shoot       a quick whoosh ending in a pluck as a block lands  0.20 s
//   merge       a bright pop that rises in pitch                   0.28 s
//   coin        a two-note chime                                   0.40 s
//   rewardCoin  a tiny high ding, one per coin flying to the pile  0.14 s
//   winEffect   a rising arpeggio for a new record or level        0.60 s

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"

class SoundFactory {
 public:
  static constexpr int kSampleRate = 44100;

  // Appends the six effects to `out`, named as above.
  static void Build(std::vector<engine::AudioClip>& out);
  // The clip called `name` among `clips`, or nullptr.
  static const engine::AudioClip* Find(const std::vector<engine::AudioClip>& clips, std::string_view name);
};
