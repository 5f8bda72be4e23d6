/*
 * Checks the advertising facade: when its static instance pointer is set and cleared, and that a
 * request through it leaves one debug line with the placement in single quotes. Both tests run a
 * frame after waking the facade, because activation, not creation, sets the pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenusTestSupport.hpp"
#include "ads/AdsShow.hpp"
#include "engine/core/Log.hpp"

namespace {

using menus_test::Wake;

TEST(AdsShowTest, TheFacadeIsInUseFromItsFirstActivation) {
  engine::HeadlessHost host;
  AdsShow& ads = Wake<AdsShow>(host.world(), "AdsShow", [](AdsShow&) {});
  EXPECT_EQ(AdsShow::instance, nullptr) << "not yet at creation";
  // This frame runs the first activation, which sets the pointer; the frame after Destroy likewise
  // comes before the check that it is null again.
  host.Frame();
  EXPECT_EQ(AdsShow::instance, &ads);
  host.world().Destroy(ads.gameObject());
  host.Frame();
  EXPECT_EQ(AdsShow::instance, nullptr);
}

TEST(AdsShowTest, EveryRequestIsAnsweredWithOneDebugLineNamingItsPlacement) {
  engine::HeadlessHost host;
  AdsShow& ads = Wake<AdsShow>(host.world(), "AdsShow", [](AdsShow&) {});
  host.Frame();
  struct Case {
    std::function<void()> request;
    const char* placement;
  };
  const Case cases[] = {
      {[&] { ads.ShowBanner(); }, "BANNER_BOTTOM"},
      {[&] { ads.AppOpenAd(); }, "AppOpen"},
      {[&] { ads.ShowInterstitial("interstitial_loss"); }, "interstitial_loss"},
      {[&] { ads.HideBanner(); }, "BANNER_MREC"},
      {[&] { ads.ShowSquareBanner("BANNER_MREC"); }, "BANNER_MREC"},
      {[&] { ads.ShowRewardedAd("rewarded_revive"); }, "rewarded_revive"},
      {[&] { ads.ShowRewardedAd("no_such_placement"); }, "no_such_placement"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    // A new capture for each case keeps the count to this request alone, and the two seconds that
    // follow would also catch a late second line.
    engine::LogCapture log;
    c.request();
    host.RunFor(2);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Debug);
    EXPECT_NE(log.Lines()[0].text.find(std::string("'") + c.placement + "'"), std::string::npos)
        << log.Lines()[0].text;
  }
}

}  // namespace
