#pragma once
// The kinds of advertisement and the record of one paid event.

#include <cstdint>
#include <string>
#include <string_view>

namespace Ads {

enum class AdType : std::int32_t {
  AppOpen = 0,
  Banner = 1,
  Interstitial = 2,
  Rewarded = 3,
  RewardedInterstitial = 4,
  MRec = 5,
};
inline constexpr AdType kAllAdTypes[] = {
    AdType::AppOpen, AdType::Banner, AdType::Interstitial, AdType::Rewarded, AdType::RewardedInterstitial,
    AdType::MRec};

// "AppOpen", "Banner", ... as the logs write them.
std::string_view AdTypeName(AdType type);

struct Revenue {
  std::string provider;
  std::string adUnit;
  std::string placement;
  std::string countryCode;
  std::string network;
  double value = 0;  // in currency units
  std::string currencyCode;
};

}  // namespace Ads
