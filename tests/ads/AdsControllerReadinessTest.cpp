// Which placement may show when: enabled, skipped, each delay, the app-open hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ControllerFixture.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace ads_test {
namespace {

using Ads::AdType;

// The tests on this fixture follow one controller through shows, closes and failures while moving
// two clocks apart: host.RunFor runs frames and game time, clock.Advance moves the wall clock. The
// rule table below needs a fresh controller for each row, so it is a plain TEST that builds its
// own ControllerRig.
class AdsControllerReadinessTest : public ControllerFixture {};

// Rows share a starting state, with the four kinds loaded and both interstitial delays set; setUp
// departs from it and IsReady is asked once. Show times are set back from the present instead of
// waited for. A delay refuses only while less than its length has passed: 59.999 s of 60 is
// refused, 60 is ready.
TEST(AdsControllerReadinessRules, EachRuleRefusesWithItsLineAndTheDelaysEndExactlyOnTime) {
  struct Case {
    const char* name;
    std::function<void(ControllerRig&)> setUp;
    const char* placement;
    bool ready;
    const char* line;  // expected in the log, or "" for none of the rules' lines
  };
  const Case cases[] = {
      {"loaded and allowed", [](auto&) {}, "interstitial_loss", true, ""},
      {"nothing loaded", [](auto& t) { t.provider().ready[AdType::Interstitial] = false; },
       "interstitial_loss", false, ""},
      {"kind disabled", [](auto& t) { t.ads().EnableAd(AdType::Interstitial, false); }, "interstitial_loss",
       false, "Interstitial is disabled!"},
      {"kind skipped",
       [](auto& t) {
         // The refusal prints the whole skip list in the order given here, not just the kind that
         // was asked for.
         const std::vector<AdType> skip{AdType::Banner, AdType::Interstitial};
         t.ads().SkipAd(&skip);
       },
       "interstitial_pause", false, "OnAdSkiped: Interstitial, Skip ad types: Banner,Interstitial"},
      {"skip list emptied again",
       [](auto& t) {
         const std::vector<AdType> skip{AdType::Interstitial};
         t.ads().SkipAd(&skip);
         // Passing null ends the skipping, so the same placement that the row above refuses is
         // ready again.
         t.ads().SkipAd(nullptr);
       },
       "interstitial_pause", true, ""},
      {"interstitial a moment before its delay ends",
       [](auto& t) { t.ads().LastInterstitialShow = engine::WallClock::Now() - 59.999; }, "interstitial_loss",
       false, "OnAdDelayed: Interstitial Last interstitial displayed 59.999sec ago. Timeout: 60sec"},
      {"interstitial exactly at its delay",
       [](auto& t) { t.ads().LastInterstitialShow = engine::WallClock::Now() - 60; }, "interstitial_loss",
       true, ""},
      {"interstitial soon after a rewarded one",
       [](auto& t) { t.ads().LastRewardedShow = engine::WallClock::Now() - 29.5; }, "interstitial_loss",
       false, "OnAdDelayed: Interstitial Last rewarded displayed 29.500sec ago. Timeout: 30sec"},
      {"interstitial 30 s after a rewarded one",
       [](auto& t) { t.ads().LastRewardedShow = engine::WallClock::Now() - 30; }, "interstitial_loss", true,
       ""},
      {"rewarded within its own delay",
       [](auto& t) {
         // With 3 s of 20 gone the placement is refused. The next row shows that this delay counts
         // from rewarded shows only: an interstitial shown this instant does not hold a rewarded
         // one back.
         t.ads().SetRewardedDelay(20);
         t.ads().LastRewardedShow = engine::WallClock::Now() - 3;
       },
       "rewarded_revive", false,
       "OnAdDelayed: Rewarded Last rewarded displayed 3.000sec ago. Timeout: 20sec"},
      {"rewarded right after an interstitial",
       [](auto& t) { t.ads().LastInterstitialShow = engine::WallClock::Now(); }, "rewarded_revive", true, ""},
      {"app-open within 5 s of an interstitial",
       [](auto& t) { t.ads().LastInterstitialShow = engine::WallClock::Now() - 4.9; }, "AppOpen", false,
       "OnAdDelayed: AppOpen"},
      {"app-open within 5 s of a rewarded one",
       [](auto& t) { t.ads().LastRewardedShow = engine::WallClock::Now() - 1; }, "AppOpen", false,
       "OnAdDelayed: AppOpen"},
      {"app-open 5 s after both",
       [](auto& t) { t.ads().LastInterstitialShow = engine::WallClock::Now() - 5; }, "AppOpen", true, ""},
      {"a banner is never delayed",
       [](auto& t) {
         // The strictest moment for the delay rules: with both shown just now, an interstitial
         // would have its full 60 s and 30 s still to wait.
         t.ads().LastInterstitialShow = engine::WallClock::Now();
         t.ads().LastRewardedShow = engine::WallClock::Now();
       },
       "BANNER_BOTTOM", true, ""},
      {"a name outside the table", [](auto&) {}, "interstitial_nowhere", false,
       "Placement 'interstitial_nowhere' not found!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each row keeps a skip list, a disabled kind or a show time from deciding the
    // rows after it.
    ControllerRig t;
    t.Start();
    // Loaded up front, so that a refusal comes from the rule under test and not from an empty
    // provider.
    for (const AdType type : {AdType::AppOpen, AdType::Banner, AdType::Interstitial, AdType::Rewarded})
      t.provider().ready[type] = true;
    // The two delays hold independently: an interstitial has to be 60 s past the last interstitial
    // and also 30 s past the last rewarded one.
    t.ads().SetInterstitialDelay(60);
    t.ads().SetInterstitialAfterRewardedDelay(30);
    // Runs after the defaults, so a row can take a loaded flag back or add a delay of its own.
    c.setUp(t);
    // Opened only now, so that lines written during start and setUp cannot pass for the refusal.
    engine::LogCapture log;
    EXPECT_EQ(t.ads().IsReady(c.placement), c.ready);
    // A row with an empty line skips the log check altogether; "nothing loaded" is judged by its
    // result alone.
    if (*c.line != '\0') {
      ASSERT_FALSE(log.Lines().empty());
      EXPECT_EQ(log.Lines().back().text, c.line);
    }
  }
}

TEST_F(AdsControllerReadinessTest, NothingIsReadyOrRequestedBeforeTheProviderIsInitialised) {
  engine::GameObject& object = host.world().CreateObject("AdsController");
  Ads::AdsController& early = object.AddComponent<Ads::AdsController>();
  // Set before the first frame runs. The placement and its kind are both enabled below, which
  // leaves the uninitialised provider as the reason for the refusal.
  early.initializeOnStart = false;
  early.placements = {{"interstitial_loss", AdType::Interstitial}};
  early.enabledAd = {AdType::Interstitial};
  host.Frame();
  EXPECT_FALSE(early.IsReady("interstitial_loss"));
  early.RequestAll();  // no provider: nothing to ask
  EXPECT_EQ(early.GetCurrentPlacement(AdType::Interstitial), nullptr);
  // The two flags start at the opposite of what is expected, so a callback that never ran could
  // not pass.
  bool answered = false;
  bool shown = true;
  early.Show("interstitial_loss", Ads::AdsController::ShowCallback([&](bool s) {
               answered = true;
               shown = s;
             }));
  EXPECT_TRUE(answered) << "a request that finds nothing ready is answered at once";
  EXPECT_FALSE(shown);
}

TEST_F(AdsControllerReadinessTest,
       AnInterstitialThatOpenedHoldsBackOthersUntilItsDelayHasPassedOnTheWallClock) {
  Start();
  ads().SetInterstitialDelay(60);
  provider().ready[AdType::Interstitial] = true;
  ads().Show("interstitial_loss", Ads::AdsController::ShowCallback([](bool) {}));
  provider().Open(AdType::Interstitial);
  provider().Close(AdType::Interstitial);
  // Loaded again after the show, so that only the delay can refuse from here on.
  provider().ready[AdType::Interstitial] = true;
  // Game time does not count: a long pause still holds it back.
  host.world().time().timeScale = 0;
  // Twice the delay in frames, yet the manual wall clock has not moved, so none of the 60 s has
  // passed.
  host.RunFor(120);
  EXPECT_FALSE(ads().IsReady("interstitial_pause"));
  clock.Advance(59.9);
  EXPECT_FALSE(ads().IsReady("interstitial_pause"));
  // 59.9 + 0.1 reaches the 60 s exactly, and the limit itself counts as passed.
  clock.Advance(0.1);
  EXPECT_TRUE(ads().IsReady("interstitial_pause"));
}

TEST_F(AdsControllerReadinessTest, TheAppOpenHoldStopsRequestsAndShowsForFiveSecondsOfGameTime) {
  Start();
  for (const AdType type : {AdType::AppOpen, AdType::Interstitial}) provider().ready[type] = true;
  ads().Show("interstitial_loss", Ads::AdsController::ShowCallback([](bool) {}));
  provider().Open(AdType::Interstitial);
  provider().Close(AdType::Interstitial);
  clock.Advance(10);  // the wall-clock rule of five seconds is over; the hold is not
  // No frame has run since the interstitial opened, so the hold is still whole.
  EXPECT_FLOAT_EQ(ads().delayAppOpenTime, 5);

  // Made not ready so that a request would have a reason to go out; the list is cleared because
  // the close before it asked for placements too.
  provider().ready[AdType::AppOpen] = false;
  provider().requested.clear();
  ads().Request("AppOpen");
  EXPECT_TRUE(provider().requested.empty()) << "no request during the hold";

  // Readiness passes but the direct show is refused: the routine waits for a close that
  // never comes, and its callback never runs.
  provider().ready[AdType::AppOpen] = true;
  int appOpenAnswers = 0;
  ads().Show("AppOpen", Ads::AdsController::ShowCallback([&](bool) { ++appOpenAnswers; }));
  // Counted after the call, so the comparison further down tells whether the refused show is made
  // up for once the hold runs out. It is not.
  const auto shownBefore = provider().shown.size();
  host.world().time().timeScale = 0;
  host.RunFor(10);
  EXPECT_GT(ads().delayAppOpenTime, 4.9f) << "the hold counts game time";
  host.world().time().timeScale = 1;
  // Just over the 5 s that the frames at time scale 0 left untouched.
  host.RunFor(5.1);
  EXPECT_LE(ads().delayAppOpenTime, 0);
  EXPECT_EQ(appOpenAnswers, 0);
  EXPECT_EQ(provider().shown.size(), shownBefore);
  ads().Request("AppOpen");
  ads().Show("interstitial_pause", Ads::AdsController::ShowCallback([](bool) {}));  // replaces the routine
  host.RunFor(1);
  EXPECT_EQ(appOpenAnswers, 0);
}

// A failed load is asked for again after 2, 4, 8 ... 64 s of wall-clock time, each kind
// on its own; a fill starts the waits over.
TEST_F(AdsControllerReadinessTest, AFailedLoadIsTriedAgainAfterAWaitThatDoublesUntilTheKindFills) {
  Start();
  // Counts by kind, so requests for two placements of one kind add up.
  const auto requestsOf = [this](AdType type) {
    return std::count(provider().requested.begin(), provider().requested.end(), type);
  };
  // Waits the interstitials go through after each failure in a row.
  const double waits[] = {2, 4, 8, 16, 32, 64, 64};
  // The wait doubles up to 64 s and stays there: the sixth and the seventh failure in a row both
  // wait 64.
  for (const double wait : waits) {
    SCOPED_TRACE(wait);
    provider().Fail(AdType::Interstitial);
    // RetryDue is a moment on the wall clock, not a remaining time: a third failure at time t
    // gives t + 8.
    EXPECT_DOUBLE_EQ(ads().RetryDue(AdType::Interstitial), clock.now() + wait);
    const auto before = requestsOf(AdType::Interstitial);
    clock.Advance(wait - 0.1);
    // The retry goes out from a frame, so moving the clock alone would prove nothing. At 0.1 s
    // before the due time this frame must still ask for nothing.
    host.Frame();
    EXPECT_EQ(requestsOf(AdType::Interstitial), before);
    clock.Advance(0.1);
    host.Frame();
    // Both interstitial placements are asked for; the provider loads the kind once.
    EXPECT_EQ(requestsOf(AdType::Interstitial), before + 2);
    // Zero means that no retry is pending; it is cleared once the request is made, so later frames
    // do not repeat it.
    EXPECT_EQ(ads().RetryDue(AdType::Interstitial), 0);
  }
  EXPECT_EQ(ads().RetryDue(AdType::Rewarded), 0) << "another kind waits on its own";
  // After seven failures the next wait would be 64 s; the fill in between brings it back to 2.
  provider().OnLoad.Raise(AdType::Interstitial, "unit");
  provider().Fail(AdType::Interstitial);
  EXPECT_DOUBLE_EQ(ads().RetryDue(AdType::Interstitial), clock.now() + 2);
}

}  // namespace
}  // namespace ads_test
