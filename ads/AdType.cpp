/*
 * Gives each ad kind a fixed name for messages; the views point at string literals, so they stay
 * valid for the whole run.
 */
#include "ads/AdType.hpp"

namespace Ads {

std::string_view AdTypeName(AdType type) {
  switch (type) {
    case AdType::AppOpen: return "AppOpen";
    case AdType::Banner: return "Banner";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Rewarded: return "Rewarded";
    case AdType::RewardedInterstitial: return "RewardedInterstitial";
    case AdType::MRec: return "MRec";
  }
  // Reached only by a value outside the enumerators, such as 6 cast to AdType.
  return "Unknown";
}

}  // namespace Ads
