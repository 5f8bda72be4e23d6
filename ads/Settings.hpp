#pragma once
// The ad-unit identifiers of one platform, one per kind the providers serve.

#include <string>

namespace Ads {

struct Settings {
  std::string appOpenId;
  std::string interstitialId;
  std::string rewardedId;
  std::string bannerId;
  bool adapterDebug = false;  // read by nothing

  const std::string& AppOpenId() const { return appOpenId; }
  const std::string& InterstitialId() const { return interstitialId; }
  const std::string& RewardedId() const { return rewardedId; }
  const std::string& BannerId() const { return bannerId; }
  bool AdapterDebug() const { return adapterDebug; }
};

}  // namespace Ads
