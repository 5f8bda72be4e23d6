// Full-screen advertisements: shown once, failures to show, the rewarded countdown and
// every reward timing, and the events in their order.

#include <gtest/gtest.h>

#include "engine/adnet/PaidValues.hpp"
#include "tests/adnet/AdnetTestSupport.hpp"

namespace {

using adnet::Format;
using adnet::RewardTiming;
using adnet_test::EventLog;
using adnet_test::NetworkTest;
using Lines = std::vector<std::string>;

class FullScreenTest : public NetworkTest {
 protected:
  // Members of the derived fixture are destroyed before those of the base, so the scope and the
  // log go while the network still exists. Advertisements held in a test body go earlier still,
  // before the log their handlers write to.
  adnet::Scope scope;
  EventLog log;
};

TEST_F(FullScreenTest, AnInterstitialShowsOnceWithItsEventsInOrder) {
  auto ad = LoadInterstitial(scope);
  ASSERT_NE(ad, nullptr);
  log.Attach(*ad);
  ASSERT_TRUE(ad->CanShowAd());
  ad->Show();
  EXPECT_TRUE(network.coversApp());
  // Show uses the advertisement up at once, though its events are only queued; code must not wait
  // for the opened event to learn that it is spent.
  EXPECT_FALSE(ad->CanShowAd());
  EXPECT_TRUE(log.lines.empty()) << "nothing runs inside Show";
  EXPECT_EQ(network.ShowingFormats(), std::vector<Format>{Format::Interstitial});
  EXPECT_TRUE(network.LoadedFormats().empty()) << "a shown ad is no longer loaded";
  Frames(3);
  EXPECT_TRUE(network.Close());
  EXPECT_FALSE(network.coversApp());
  // Close takes the card off immediately but only queues the closed event, which needs one more
  // frame to arrive.
  Frames(1);
  EXPECT_EQ(log.lines, (Lines{"opened", "impression", "paid 1500000 USD", "closed"}));

  log.lines.clear();
  // Showing a spent advertisement is reported through the failed event, a frame later like the
  // others, and puts nothing on screen.
  ad->Show();
  EXPECT_FALSE(network.coversApp());
  Frames(1);
  EXPECT_EQ(log.lines, Lines{"failed: The ad has already been shown."});
}

TEST_F(FullScreenTest, OnlyOneCardAtATime) {
  auto first = LoadInterstitial(scope);
  auto second = LoadInterstitial(scope);
  ASSERT_TRUE(first && second);
  log.Attach(*second);
  first->Show();
  // The refusal does not use up the second advertisement. The log is attached to that one only, so
  // the first one's opened and impression events do not appear in it.
  second->Show();
  Frames(1);
  EXPECT_EQ(log.lines, Lines{"failed: Another full-screen ad is on screen."});
  EXPECT_TRUE(second->CanShowAd()) << "the one that could not show is still there to show";
}

TEST_F(FullScreenTest, AFailureToShowIsArmedForOneShowOfItsFormat) {
  auto ad = LoadInterstitial(scope);
  ASSERT_NE(ad, nullptr);
  log.Attach(*ad);
  // The armed failure belongs to the format, not to this advertisement, and the attempt clears it.
  // That is why the second Show below succeeds with the same object.
  network.FailNextShow(Format::Interstitial);
  EXPECT_TRUE(network.behaviour(Format::Interstitial).failNextShow);
  ad->Show();
  EXPECT_FALSE(network.coversApp());
  EXPECT_FALSE(network.behaviour(Format::Interstitial).failNextShow);
  Frames(1);
  ASSERT_EQ(log.lines.size(), 1u);
  // A search limited to position 0 is a prefix test: the event must be a failure, but its wording
  // is left open.
  EXPECT_EQ(log.lines[0].rfind("failed: ", 0), 0u);
  EXPECT_TRUE(ad->CanShowAd());
  ad->Show();
  EXPECT_TRUE(network.coversApp());
}

TEST_F(FullScreenTest, DestroyingAnAdOnScreenTakesItOffAndDropsItsEvents) {
  auto ad = LoadInterstitial(scope);
  ASSERT_NE(ad, nullptr);
  log.Attach(*ad);
  ad->Show();
  // Destroyed in the same frame as Show, while its opened event is still queued; two frames later
  // nothing may have been heard.
  ad->Destroy();
  EXPECT_FALSE(network.coversApp());
  EXPECT_FALSE(ad->CanShowAd());
  Frames(2);
  EXPECT_TRUE(log.lines.empty());

  auto dropped = LoadInterstitial(scope);
  ASSERT_NE(dropped, nullptr);
  dropped->Show();
  dropped.reset();
  EXPECT_FALSE(network.coversApp());
  Frames(2);  // the queued events of the freed ad are not run (ASan would see them)
}

// One row of the table below. With a reward 2 s after the close, atClose holds opened, impression
// and closed, and afterwards holds the reward and its payment. A card closed early earns nothing,
// so its second list is empty whatever the timing.
struct TimingCase {
  const char* name;
  RewardTiming timing;
  bool closeEarly;
  Lines atClose;     // what has arrived in the first frame after the close
  Lines afterwards;  // what arrives later
};

class RewardTimingTest : public FullScreenTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(RewardTimingTest, TheRewardAndItsPaidEventComeWhenTheTimingSays) {
  const TimingCase& c = GetParam();
  // Set before the load and the show, so the chosen timing is in force for the whole life of the
  // card.
  network.SetRewardTiming(c.timing);
  auto ad = LoadRewarded(scope);
  ASSERT_NE(ad, nullptr);
  log.Attach(*ad);
  ad->Show(log.RewardRecorder());
  const double countdown = adnet::Network::kRewardedCountdown;
  EXPECT_DOUBLE_EQ(network.countdownLeft(), countdown);
  if (c.closeEarly) {
    // Eight frames are 1 s, well inside the 5 s countdown, so a plain Close is refused and only
    // the forced one takes the card off.
    Frames(8);
    EXPECT_FALSE(network.Close()) << "no close button during the countdown";
    EXPECT_TRUE(network.Close(true));
  } else {
    // The card covers the app: the host steps it covered, as under a real card.
    for (double t = 0; t < countdown - 1e-9; t += adnet_test::kStep) {
      // Tried before each step: with 5 s and steps of 0.125 s the last refusal is at 4.875 s, and
      // the step after it brings the countdown to zero. The small margin in the loop condition
      // keeps rounding from adding a step.
      EXPECT_FALSE(network.Close()) << "at " << t << " s";
      network.StepCovered(adnet_test::kStep);
    }
    EXPECT_DOUBLE_EQ(network.countdownLeft(), 0);
    EXPECT_TRUE(network.Close());
  }
  // Covered steps deliver nothing, so on the full countdown path this single frame brings
  // everything from opened to closed.
  Frames(1);
  EXPECT_EQ(log.lines, c.atClose);
  log.lines.clear();
  // Long enough for the longest delay in the table, 2 s, and for a reward that should not come to
  // show itself.
  RunFor(5);
  EXPECT_EQ(log.lines, c.afterwards);
}

// Built from the network's own table, so the expected line follows a change of the rewarded value.
const std::string kPaid = "paid " + std::to_string(adnet::PaidValueMicros(Format::Rewarded)) + " USD";

INSTANTIATE_TEST_SUITE_P(
    Timings, RewardTimingTest,
    ::testing::Values(
        TimingCase{"BeforeClose",
                   {RewardTiming::When::BeforeClose, 0},
                   false,
                   {"opened", "impression", "reward coins 1", kPaid, "closed"},
                   {}},
        TimingCase{"AfterCloseTwoSeconds",
                   {RewardTiming::When::AfterClose, 2},
                   false,
                   {"opened", "impression", "closed"},
                   {"reward coins 1", kPaid}},
        TimingCase{"AfterCloseAtOnce",
                   {RewardTiming::When::AfterClose, 0},
                   false,
                   {"opened", "impression", "closed", "reward coins 1", kPaid},
                   {}},
        TimingCase{"Never", {RewardTiming::When::Never, 0}, false, {"opened", "impression", "closed"}, {}},
        TimingCase{"BeforeCloseClosedEarly",
                   {RewardTiming::When::BeforeClose, 0},
                   true,
                   {"opened", "impression", "closed"},
                   {}},
        TimingCase{"AfterCloseClosedEarly",
                   {RewardTiming::When::AfterClose, 1},
                   true,
                   {"opened", "impression", "closed"},
                   {}}),
    [](const ::testing::TestParamInfo<TimingCase>& test) { return std::string(test.param.name); });

TEST_F(FullScreenTest, TheRewardedCountdownCountsOnTheNetworkClock) {
  auto ad = LoadRewarded(scope);
  ASSERT_NE(ad, nullptr);
  ad->Show(nullptr);
  engine::ScreenInfo screen;
  // An empty rectangle stands for no button, so callers need to check the width before they use
  // its centre.
  EXPECT_EQ(network.closeButtonRect(screen).width, 0) << "no close button yet";
  network.StepCovered(2.0f);
  EXPECT_DOUBLE_EQ(network.countdownLeft(), 3.0);
  network.StepCovered(3.0f);
  EXPECT_DOUBLE_EQ(network.countdownLeft(), 0);
  EXPECT_GT(network.closeButtonRect(screen).width, 0);
}

TEST_F(FullScreenTest, ThePlayerClosesWithTheButtonOrTheBackKeyOnce_ItIsThere) {
  const engine::ScreenInfo screen{540, 960, 0};
  auto ad = LoadRewarded(scope);
  ASSERT_NE(ad, nullptr);
  ad->Show(nullptr);
  // The return value says who got the input, not whether the card closed: during the countdown the
  // key is swallowed and the card stays.
  EXPECT_TRUE(network.BackKey()) << "the card takes the key";
  EXPECT_TRUE(network.PointerUp({500, 900}, screen)) << "and every press";
  EXPECT_TRUE(network.coversApp());
  network.StepCovered(static_cast<float>(adnet::Network::kRewardedCountdown));
  // Read after the countdown has run out; before that the rectangle is empty and its centre would
  // not be a point on the button.
  const engine::Rect close = network.closeButtonRect(screen);
  EXPECT_TRUE(network.PointerUp({10, 10}, screen));
  EXPECT_TRUE(network.coversApp()) << "a press beside the button does not close";
  EXPECT_TRUE(network.PointerUp(close.center(), screen));
  EXPECT_FALSE(network.coversApp());
  EXPECT_FALSE(network.PointerUp(close.center(), screen)) << "nothing covers the app any more";

  auto interstitial = LoadInterstitial(scope);
  ASSERT_NE(interstitial, nullptr);
  interstitial->Show();
  // An interstitial has no countdown, so the first back key closes it. The second finds no card
  // and returns false, leaving the key to the game.
  EXPECT_TRUE(network.BackKey());
  EXPECT_FALSE(network.coversApp());
  EXPECT_FALSE(network.BackKey());
}

TEST_F(FullScreenTest, TheCloseButtonSitsInsideTheScreenAtTheTopRight) {
  auto ad = LoadInterstitial(scope);
  ASSERT_NE(ad, nullptr);
  ad->Show();
  for (const engine::ScreenInfo screen :
       {engine::ScreenInfo{540, 960, 0}, engine::ScreenInfo{1080, 1920, 0}}) {
    // The button scales with the width of the screen, taken as 360 dp: 44 dp is 66 pixels at 540
    // wide and 132 at 1080.
    const engine::Rect close = network.closeButtonRect(screen);
    EXPECT_GT(close.x, screen.width / 2.0f);
    // Y grows upwards here, so lying above 80 % of the height means near the top edge.
    EXPECT_GT(close.y, screen.height * 0.8f);
    EXPECT_LT(close.max().x, static_cast<float>(screen.width));
    EXPECT_LT(close.max().y, static_cast<float>(screen.height));
    // A finger's size: about 44 dp by 96 dp, in the screen's pixels.
    EXPECT_NEAR(close.height, 44.0f * static_cast<float>(screen.width) / 360, 0.5f);
  }
}

}  // namespace
