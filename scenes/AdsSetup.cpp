/*
 * Sets up the battle screen's advertising in two stages: ReadEnvironment overwrites the static
 * AdSettings, then BuildAds creates the components and the Configure overloads hand those settings
 * to them. ReadEnvironment therefore has to run first, since a later change to the test mode does
 * not reach components already configured.
 */
#include "scenes/AdsSetup.hpp"

#include <cstdlib>
#include <string_view>

#include "ads/AdCtrl.hpp"
#include "ads/AdsController.hpp"
#include "ads/AdsScripts.hpp"
#include "engine/adnet/AdTypes.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace {

using Ads::AdType;
using Ads::Placement;

// An unset or empty variable leaves `value` as it was, so an empty TWOFOLD_AD_UNIT_BANNER keeps
// "twofold-android/banner".
void ReadText(const char* variable, std::string& value) {
  const char* text = std::getenv(variable);
  if (text != nullptr && *text != '\0') value = text;
}

// Several names share a type, while AdSettings holds one unit id per type: the four interstitial
// placements have no ids of their own.
std::vector<Placement> PlacementTable() {
  return {
      {"AppOpen", AdType::AppOpen},
      {"BANNER_BOTTOM", AdType::Banner},
      {"BANNER_MREC", AdType::MRec},
      {"interstitial_pause", AdType::Interstitial},
      {"interstitial_loss", AdType::Interstitial},
      {"interstitial_newlvl", AdType::Interstitial},
      {"interstitial_restart", AdType::Interstitial},
      {"rewarded_revive", AdType::Rewarded},
      {"rewarded_NEXT", AdType::Rewarded},
      {"rewarded_512", AdType::Rewarded},
      {"rewarded_coins", AdType::Rewarded},
  };
}

void Configure(Ads::AdsController& ads) {
  ads.provider = Ads::AdsController::Provider::AdMob;
  // The ids are matched by position, so swapping two of them would still compile and send requests
  // to the wrong unit.
  ads.admob_android = {AdSettings::appOpenId, AdSettings::interstitialId, AdSettings::rewardedId,
                       AdSettings::bannerId, false};
  ads.admob_ios = ads.admob_android;
  // One controller for the app's life: the delays hold across restarts.
  ads.keepAcrossScreens = true;
  ads.initializeOnStart = true;
  ads.initializeOnSetConsent = false;
  ads.appOpenAdDelay = 30;
  // No interstitial within a minute of another, nor within half a minute of a reward.
  ads.interstitialDelay = 60;
  ads.rewardedDelay = 0;
  // Both interstitial limits apply together: after an interstitial at second 0 and a reward at
  // second 50, the next interstitial waits until second 80, not 60.
  ads.interstitialAfterRewardedDelay = 30;
  ads.isTest = AdSettings::testMode;
  ads.placements = PlacementTable();
  ads.enabledAd = {AdType::AppOpen, AdType::Banner, AdType::Interstitial, AdType::Rewarded, AdType::MRec};
  ads.skipAd = {};
}

// The direct script's units: the network's test units in test mode.
void Configure(Ads::AdsScripts& scripts) {
  // Test ids are substituted here for the direct script, whereas the controller keeps the
  // configured ids and receives the isTest flag.
  const bool test = AdSettings::testMode;
  scripts._adUnitId = test ? std::string(adnet::TestAdUnits::Interstitial) : AdSettings::interstitialId;
  scripts.rewardedAdm = test ? std::string(adnet::TestAdUnits::Rewarded) : AdSettings::rewardedId;
  scripts.bannerAd = test ? std::string(adnet::TestAdUnits::MRec) : AdSettings::mrecId;
  scripts.bannerAd2 = "";  // the facade's bottom banner is the only one
}

}  // namespace

void AdSettings::ReadEnvironment() {
  if (const char* test = std::getenv("TWOFOLD_ADS_TEST"); test != nullptr && *test != '\0') {
    const std::string_view value(test);
    // The match is exact: "false" or "00" only logs the warning and leaves testMode unchanged, so
    // a typo does not turn test mode off.
    if (value == "0" || value == "1") {
      testMode = value == "1";
    } else {
      engine::Log::Warning("TWOFOLD_ADS_TEST is neither 0 nor 1; test advertisements stay on");
    }
  }
  ReadText("TWOFOLD_AD_UNIT_APP_OPEN", appOpenId);
  ReadText("TWOFOLD_AD_UNIT_BANNER", bannerId);
  ReadText("TWOFOLD_AD_UNIT_INTERSTITIAL", interstitialId);
  ReadText("TWOFOLD_AD_UNIT_REWARDED", rewardedId);
  ReadText("TWOFOLD_AD_UNIT_MREC", mrecId);
}

void BuildAds(engine::World& world, engine::GameObject& controllers) {
  // The controller gets an object of its own, apart from the screen's `controllers`, because it is
  // set to be kept across screens. The component's type selects the Configure overload.
  Configure(world.CreateObject("AdsController").AddComponent<Ads::AdsController>());
  Configure(controllers.AddComponent<Ads::AdsScripts>());
  controllers.AddComponent<AdCtrl>();
}
