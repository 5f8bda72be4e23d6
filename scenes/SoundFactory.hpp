#pragma once
// Synthesises the game's sound effects at start-up (the game ships no sound files):
// short mono float clips at 44100 Hz, each faded in and out so none clicks, peaking
// below 0.9 so a few playing together stay clean. The frequent ones are the quietest.
//
//   button      a soft tick for every tap                              0.07 s
//   launch      a soft rush of air as a shot leaves the launcher        0.11 s
//   shoot       a wooden knock as the shot block comes to rest          0.16 s
//   merge1..12  a pop springing into its note, a semitone higher for    0.28 s
//               each step of a chain (C5 up to B5)
//   streak      a quick G major run as a streak's coins are paid        0.46 s
//   coin        a two-note chime                                        0.40 s
//   rewardCoin  a tiny high ding, one per coin flying to the pile       0.14 s
//   milestone   a pick-up and a ringing C major chord for a new block   0.75 s
//   congrats    a warm two-octave arpeggio for a congratulation         1.00 s
//   winEffect   a rising arpeggio for a level completed                 0.60 s
//   danger      a soft low "uh-oh" as the launcher's warning lights     0.50 s
//   gameOver    a gentle phrase falling to the home note                1.10 s
//   revive      a sweep up onto a bright fifth as a game continues      0.55 s
//   purchase    a till's click and two bright bells for a theme bought  0.50 s

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"

class SoundFactory {
 public:
  static constexpr int kSampleRate = 44100;
  // Merges past this step of a chain keep its sound.
  static constexpr int kMergeSteps = 12;
  static constexpr int kClipCount = 13 + kMergeSteps;

  // Appends the effects to `out`, named as above.
  static void Build(std::vector<engine::AudioClip>& out);
  // "merge1" for the first merge of a chain, and so on up to kMergeSteps.
  static std::string MergeStepName(int step);
  // The clip called `name` among `clips`, or nullptr.
  static const engine::AudioClip* Find(const std::vector<engine::AudioClip>& clips, std::string_view name);
};
