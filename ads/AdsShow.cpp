#include "ads/AdsShow.hpp"

#include <string>

#include "engine/core/Log.hpp"

namespace Ads {

namespace {

constexpr std::string_view kNoAdvertisement = "no advertisement";

// One line per request: "AdsShow.ShowInterstitial 'interstitial_loss': no advertisement".
void Answer(std::string_view operation, std::string_view placement, std::string_view answer) {
  std::string line = "AdsShow.";
  line.append(operation).append(" '").append(placement).append("': ").append(answer);
  engine::Log::Debug(line);
}

}  // namespace

void AdsShow::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AdsShow::ShowBanner() { Answer("ShowBanner", BannerPlacement, kNoAdvertisement); }

void AdsShow::AppOpenAd() { Answer("AppOpenAd", AppOpenPlacement, kNoAdvertisement); }

void AdsShow::ShowInterstitial(std::string_view placement) {
  Answer("ShowInterstitial", placement, kNoAdvertisement);
}

// No square banner is ever shown, so there is none to hide.
void AdsShow::HideBanner() { Answer("HideBanner", SquareBannerPlacement, "nothing to hide"); }

void AdsShow::ShowSquareBanner(std::string_view placement) {
  Answer("ShowSquareBanner", placement, kNoAdvertisement);
}

// Without an advertisement there is no reward: the caller's dialog stays as it is.
void AdsShow::ShowRewardedAd(std::string_view placement) {
  Answer("ShowRewardedAd", placement, "no advertisement, no reward");
}

}  // namespace Ads
