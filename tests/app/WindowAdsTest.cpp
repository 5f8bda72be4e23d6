// What the window and the page serve: rewarded advertisements only unless told
// otherwise, so that nothing the player did not ask for stands in the way of play.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/WindowAds.hpp"
#include "app/WindowHost.hpp"
#include "engine/adnet/Network.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/store/Prefs.hpp"
#include "scenes/GameAssets.hpp"
#include "scenes/Screens.hpp"

namespace {

using adnet::Format;
using app::AdsServed;

constexpr Format kFormats[] = {Format::AppOpen, Format::Banner, Format::Interstitial, Format::Rewarded,
                               Format::MRec};

const char* NameOf(AdsServed served) {
  switch (served) {
    case AdsServed::None: return "none";
    case AdsServed::Rewarded: return "rewarded";
    case AdsServed::All: return "all";
  }
  return "?";
}

TEST(WindowAdsTest, EachChoiceFillsItsFormatsAndNoOther) {
  struct Case {
    AdsServed served;
    std::vector<Format> filled;
  };
  const Case defaults{app::WindowOptions{}.ads, {Format::Rewarded}};
  const std::vector<Case> cases = {
      defaults,
      {AdsServed::Rewarded, {Format::Rewarded}},
      {AdsServed::All,
       {Format::AppOpen, Format::Banner, Format::Interstitial, Format::Rewarded, Format::MRec}},
      {AdsServed::None, {}},
  };
  for (const Case& c : cases) {
    adnet::Network network;  // a new network fills everything: the choice must empty the rest
    app::ServeWindowAds(network, c.served);
    for (const Format format : kFormats) {
      const bool filled = std::find(c.filled.begin(), c.filled.end(), format) != c.filled.end();
      EXPECT_EQ(network.behaviour(format).fillRate, filled ? 1.0 : 0.0)
          << NameOf(c.served) << ": " << adnet::FormatName(format);
    }
    EXPECT_EQ(network.latency(), 0.5) << NameOf(c.served) << ": a load takes a moment, as on a network";
  }
}

TEST(WindowAdsTest, TheChoicesAreReadByTheirNamesOnly) {
  EXPECT_EQ(app::AdsServedNamed("all"), AdsServed::All);
  EXPECT_EQ(app::AdsServedNamed("rewarded"), AdsServed::Rewarded);
  EXPECT_EQ(app::AdsServedNamed("none"), AdsServed::None);
  for (const char* other : {"", "All", "rewarded ", "banner", "0", "1"})
    EXPECT_FALSE(app::AdsServedNamed(other).has_value()) << "'" << other << "'";
}

// The battle asks for an app-open advertisement 1 s in and the bottom banner 3 s in.
// Served as the window serves by default, neither shows; the rewarded one is loaded for
// when the player asks. Served with all, the app-open card comes as before.
TEST(WindowAdsTest, TheDefaultBattleShowsNoPlaceholderAndHasARewardedAdReady) {
  struct Case {
    AdsServed served;
    std::vector<Format> showing;
  };
  for (const Case& c : {Case{app::WindowOptions{}.ads, {}}, Case{AdsServed::All, {Format::AppOpen}}}) {
    const std::unique_ptr<GameAssets> assets = GameAssets::Build();
    engine::HeadlessOptions options;
    options.seed = 5;
    engine::HeadlessHost host(options);
    app::ServeWindowAds(host.ads(), c.served);
    RegisterScreens(host.world(), *assets);
    host.world().scenes().LoadScene("Boot");
    host.RunFor(4);
    EXPECT_EQ(host.world().scenes().activeSceneName(), "Battle") << NameOf(c.served);
    EXPECT_EQ(host.ads().ShowingFormats(), c.showing) << NameOf(c.served);
    const std::vector<Format> loaded = host.ads().LoadedFormats();
    const bool rewardedReady = std::find(loaded.begin(), loaded.end(), Format::Rewarded) != loaded.end();
    EXPECT_TRUE(rewardedReady || host.ads().coversApp())
        << NameOf(c.served) << ": a rewarded ad for the asking";
    engine::Prefs::Use(nullptr);
  }
}

}  // namespace
