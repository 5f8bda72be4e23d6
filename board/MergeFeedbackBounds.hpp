#pragma once
// How far the feedback of a merge may reach. The score, the coins and the level bar
// sit over the top of the view; nothing a merge shows may pass under them, whichever
// row the merge is in.

#include <algorithm>

namespace merge_bounds {

// World y of the lower edge of the head-up display: the top 3 of the 25.6 units in view.
inline constexpr float kHudLineY = 12.8f - 3.0f;

// The factor by which an effect reaching `reach` units above `centreY` must shrink to
// stay under the display: 1 when it fits, 0 when the centre itself is above the line.
inline float FitUnderHud(float centreY, float reach) {
  if (reach <= 0) return 1;
  return std::clamp((kHudLineY - centreY) / reach, 0.0f, 1.0f);
}

// The pop scale of a block of half height `halfSize` whose centre is at `centreY`:
// `wanted`, less where that would poke into the display, never below 1 (a pop never
// shrinks a block).
inline float PopScaleUnderHud(float centreY, float halfSize, float wanted) {
  if (halfSize <= 0) return wanted;
  return std::clamp((kHudLineY - centreY) / halfSize, 1.0f, std::max(wanted, 1.0f));
}

}  // namespace merge_bounds
