#pragma once
// The battle screen's advertising: the ads controller with its placement table, delays
// and ad units, the direct ad components the screen carries, and the old inert one.
//
// Which direct components exist, so that nothing shows twice: the app-open
// advertisement comes through the facade only (no AppOpenAdController), the bottom
// banner is the facade's "BANNER_BOTTOM" only (the direct script has no unit for its
// own bottom banner), and the direct script serves the level panel's doubled reward.

#include <string>

#include "engine/core/World.hpp"

namespace engine {
class GameObject;
}

// The ad units and test mode are settings of the app: the environment variables
// TWOFOLD_ADS_TEST (0 turns test mode off), TWOFOLD_AD_UNIT_APP_OPEN, ..._BANNER,
// ..._INTERSTITIAL, ..._REWARDED and ..._MREC replace the defaults below when set.
struct AdSettings {
  static inline bool testMode = true;
  static inline std::string appOpenId = "twofold-android/app-open";
  static inline std::string bannerId = "twofold-android/banner";
  static inline std::string interstitialId = "twofold-android/interstitial";
  static inline std::string rewardedId = "twofold-android/rewarded";
  static inline std::string mrecId = "twofold-android/mrec";

  static void ReadEnvironment();
};

void BuildAds(engine::World& world, engine::GameObject& controllers);
