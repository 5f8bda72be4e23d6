// The old ad component's time since the last interstitial, from the stored count of
// 100-nanosecond ticks since the start of year 1.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ads/AdCtrl.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/store/Prefs.hpp"

namespace {

// Text that is no 64-bit number counts as 0 ticks, the start of year 1. A stored count
// far from now is still answered: the difference of the two counts would not fit in
// 64 bits.
TEST(AdCtrlTest, TheTimeSinceTheLastInterstitialReadsAnyStoredTextWithoutOverflowing) {
  const engine::ManualWallClock clock;
  const double now = static_cast<double>(AdCtrl::NowTicks());
  const struct {
    const char* name;
    std::string stored;
    double seconds;
  } cases[] = {
      {"ten seconds ago", std::to_string(AdCtrl::NowTicks() - 100'000'000), 10},
      {"the start of year 1", "0", now / 1e7},
      {"not a number", "soon", now / 1e7},
      {"a number and more", "12x", now / 1e7},
      {"past the top of 64 bits", "99999999999999999999", now / 1e7},
      {"past the bottom of 64 bits", "-99999999999999999999", now / 1e7},
      {"the bottom of 64 bits", "-9223372036854775808", (now + 9223372036854775808.0) / 1e7},
      {"the top of 64 bits", "9223372036854775807", (now - 9223372036854775807.0) / 1e7},
  };
  for (const auto& c : cases) {
    engine::HeadlessHost host;
    AdCtrl& ads = host.world().CreateObject("AdCtrl").AddComponent<AdCtrl>();
    engine::Prefs::SetString(AdCtrl::KeyLastShowInterstitialTimeTicks, c.stored);
    EXPECT_NEAR(ads.GetTimeFromLastShowInterstitial(), c.seconds, 1e-6 * std::abs(c.seconds) + 1e-3)
        << c.name;
  }
}

}  // namespace
