// The direct app-open component: loaded at creation, shown 0.2 s of game time after
// the app comes back to the foreground.
#include <gtest/gtest.h>

#include "ads/AppOpenAdController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessHost.hpp"

namespace {

TEST(AppOpenAdControllerTest, BackInTheForegroundItShowsOnlyOnceGameTimeRunsAgain) {
  engine::HeadlessHost host;
  host.ads().SetFillAll(1);
  host.ads().SetLatency(0);
  host.world().CreateObject("AppOpenAdController").AddComponent<Ads::AppOpenAdController>();
  host.Frames(3);
  host.GoToBackground();
  host.ComeToForeground();
  host.world().time().timeScale = 0;
  host.RunFor(3);
  EXPECT_FALSE(host.ads().coversApp());
  host.world().time().timeScale = 1;
  host.RunFor(0.1);
  EXPECT_FALSE(host.ads().coversApp());
  host.RunFor(0.15);
  EXPECT_TRUE(host.ads().coversApp());
  // Closed: the next one loads at once, for the next return.
  ASSERT_TRUE(host.ads().Close());
  host.Frames(3);
  EXPECT_EQ(host.ads().LoadedFormats(), std::vector<adnet::Format>{adnet::Format::AppOpen});
}

TEST(AppOpenAdControllerTest, WithNothingLoadedItSaysSo) {
  engine::HeadlessHost host;  // nothing fills
  auto& ads = host.world().CreateObject("AppOpenAdController").AddComponent<Ads::AppOpenAdController>();
  host.Frames(3);
  engine::LogCapture log;
  ads.ShowAppOpenAd();
  EXPECT_EQ(log.CountContaining("App open ad is not ready yet."), 1u);
  EXPECT_FALSE(host.ads().coversApp());
}

}  // namespace
