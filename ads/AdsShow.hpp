#pragma once
// The game's one door to advertising: game code asks for advertisements here, by
// placement name, and never talks to an ad network itself. No ad network is wired in
// yet, so every request is answered with "no advertisement": it is written to the
// debug log and nothing is shown or granted. Rewarded requests therefore give no
// reward: the calling dialogs stay as they are, as they do whenever an advertisement
// is not available, except the game-over dialog, whose reward button comes back.

#include <string_view>

#include "engine/core/Component.hpp"

namespace Ads {

class AdsShow : public engine::Cloneable<AdsShow> {
 public:
  // The placements the facade requests on its own behalf.
  static constexpr std::string_view BannerPlacement = "BANNER_BOTTOM";
  static constexpr std::string_view AppOpenPlacement = "AppOpen";
  static constexpr std::string_view SquareBannerPlacement = "BANNER_MREC";

  // The facade in use, set when it first becomes active.
  static inline AdsShow* instance = nullptr;

  void ShowBanner();
  void AppOpenAd();
  void ShowInterstitial(std::string_view placement);
  void HideBanner();
  void ShowSquareBanner(std::string_view placement);
  void ShowRewardedAd(std::string_view placement);
  // The answer to a rewarded request: what the placement's dialog gets for a reward,
  // or for none.
  void HandOutReward(std::string_view placement, bool rewarded);

 protected:
  void Start() override { instance = this; }
  void OnDestroy() override;
};

}  // namespace Ads

// Game code names the facade plainly.
using Ads::AdsShow;
