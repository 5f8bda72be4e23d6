#pragma once
// One named entry of the placement table: the name game code asks for and its kind.

#include <string>

#include "ads/AdType.hpp"

namespace Ads {

// Wall-clock times are fractional seconds since the epoch (engine::WallClock); this one
// is earlier than any, so "seconds since" it is larger than any delay.
inline constexpr double kMinDate = -1e15;

struct Placement {
  std::string placement;
  AdType type = AdType::Interstitial;
  double lastShow = kMinDate;  // the last close of an advertisement shown for it
};

}  // namespace Ads
