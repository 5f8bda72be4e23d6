// The show routine's answers in every order of the reward and close signals: each
// request is answered once (or, when a newer one replaced it, never), and a reward
// counts only for the advertisement its routine showed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ControllerFixture.hpp"

namespace ads_test {
namespace {

using Ads::AdType;

// The two arguments of a reward callback. They are independent: an advertisement that opened and
// then met an error can be answered as not shown and still rewarded.
struct Expected {
  bool shown;
  bool rewarded;
};

// Each row plays provider signals into a rewarded show already under way and lists the answers it
// must lead to. The close starts a wait of 2 s for a reward still to come; a reward inside it
// counts, one after it does not change the answer already given.
TEST(AdsControllerRewards, EveryOrderOfRewardAndCloseIsAnsweredOnceWithTheRightReward) {
  struct Case {
    const char* name;
    std::function<void(ControllerRig&)> play;
    std::vector<Expected> answers;
  };
  // Captured by reference in the rows, which is sound because they are played inside this
  // function.
  const auto open = [](ControllerRig& t) { t.provider().Open(AdType::Rewarded); };
  const Case cases[] = {
      {"reward, then close",
       [&](ControllerRig& t) {
         open(t);
         t.provider().EarnReward(AdType::Rewarded);
         t.provider().Close(AdType::Rewarded);
       },
       {{true, true}}},
      {"close, then the reward within 2 s",
       [&](ControllerRig& t) {
         open(t);
         t.provider().Close(AdType::Rewarded);
         // 1.5 s is inside the 2 s wait, so the routine is still there to take the reward.
         t.host.RunFor(1.5);
         t.provider().EarnReward(AdType::Rewarded);
       },
       {{true, true}}},
      {"close, then the reward after 2 s",
       [&](ControllerRig& t) {
         open(t);
         t.provider().Close(AdType::Rewarded);
         // By 2.5 s the wait has run out and the answer was given without a reward; the signal
         // below must not bring a second answer.
         t.host.RunFor(2.5);
         t.provider().EarnReward(AdType::Rewarded);
       },
       {{true, false}}},
      {"close without a reward",
       [&](ControllerRig& t) {
         open(t);
         t.provider().Close(AdType::Rewarded);
       },
       {{true, false}}},
      {"to the background and back while it shows",
       [&](ControllerRig& t) {
         open(t);
         // Leaving the app and returning must not be taken for a close, or the reward that follows
         // would find its show already ended.
         t.host.GoToBackground();
         t.host.ComeToForeground();
         t.provider().EarnReward(AdType::Rewarded);
         t.provider().Close(AdType::Rewarded);
       },
       {{true, true}}},
      {"it fails to show", [](ControllerRig& t) { t.provider().Fail(AdType::Rewarded); }, {{false, false}}},
      {"another kind's load fails while it shows",
       [&](ControllerRig& t) {
         open(t);
         // The error belongs to another kind, yet it turns "shown" to false for the routine that
         // is running, even though its advertisement did open.
         t.provider().Fail(AdType::Interstitial);
         t.provider().Close(AdType::Rewarded);
       },
       {{false, false}}},
      // A failed load leaves the reward wait alone (the answer says "not shown", as any
      // error while a routine runs does); only a failed show ends it.
      {"another kind's load fails after the close, the reward comes 0.5 s later",
       [&](ControllerRig& t) {
         open(t);
         t.provider().Close(AdType::Rewarded);
         t.provider().Fail(AdType::Interstitial);
         t.host.RunFor(0.5);
         t.provider().EarnReward(AdType::Rewarded);
       },
       {{false, true}}},
      {"the next rewarded load fails after the close, the reward comes 0.5 s later",
       [&](ControllerRig& t) {
         open(t);
         t.provider().Close(AdType::Rewarded);
         // The same kind as the one awaited, but after the close this can only be the load of the
         // next advertisement, so it must not end the wait as a failed show would.
         t.provider().Fail(AdType::Rewarded);
         t.host.RunFor(0.5);
         t.provider().EarnReward(AdType::Rewarded);
       },
       {{false, true}}},
      {"it opens, errs after the reward signal",
       [&](ControllerRig& t) {
         open(t);
         t.provider().EarnReward(AdType::Rewarded);
         // No close follows: the error itself ends the show, and the reward noted before it is
         // kept.
         t.provider().Fail(AdType::Rewarded);
       },
       {{false, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ControllerRig t;
    t.Start();
    t.provider().ready[AdType::Rewarded] = true;
    t.AskRewarded();
    // Makes sure the show has begun, so that the signals played next have a current placement to
    // reach.
    ASSERT_EQ(t.provider().shown, std::vector<AdType>{AdType::Rewarded});
    c.play(t);
    // Longer than the 2 s reward wait, so a row that leaves the routine waiting has its answer by
    // now.
    t.host.RunFor(3);
    // Comparing the count catches both a missing answer and a second one.
    ASSERT_EQ(t.answers.size(), c.answers.size());
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      EXPECT_EQ(t.answers[i].shown, c.answers[i].shown) << i;
      EXPECT_EQ(t.answers[i].rewarded, c.answers[i].rewarded) << i;
    }
    // The next request, with nothing to show, gets no reward from what came before.
    t.AskRewarded("rewarded_512");
    // No frame has run since the request, so the answer must have come from within the call.
    ASSERT_EQ(t.answers.size(), c.answers.size() + 1);
    EXPECT_FALSE(t.answers.back().shown);
    EXPECT_FALSE(t.answers.back().rewarded);
  }
}

class AdsControllerRewardTest : public ControllerFixture {};

// The callback after the RewardCallback is for a reward that arrives when its request can no
// longer report it: here the request was answered without one after the 2 s wait.
TEST_F(AdsControllerRewardTest, ALateRewardSignalGoesToItsOwnRequestOnceAndNeverToTheNext) {
  Start();
  provider().ready[AdType::Rewarded] = true;
  int lateRewards = 0;
  ads().Show("rewarded_revive", Ads::AdsController::RewardCallback([this](bool shown, bool rewarded) {
               answers.push_back({shown, rewarded});
             }),
             [&] { ++lateRewards; });
  provider().Open(AdType::Rewarded);
  provider().Close(AdType::Rewarded);
  host.RunFor(3);  // the reward wait gave up
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].rewarded);
  EXPECT_EQ(lateRewards, 0);
  provider().EarnReward(AdType::Rewarded);
  provider().EarnReward(AdType::Rewarded);  // a test advertisement signals twice
  // Two signals, one payment: the late callback is used up by the first.
  EXPECT_EQ(lateRewards, 1);
  EXPECT_TRUE(ads().earnedReward) << "the late signal is noted";
  AskRewarded("rewarded_512");  // nothing loaded: answered at once
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_FALSE(answers[1].rewarded);
  // The newer request neither takes the late reward over nor sets the old callback off again.
  EXPECT_EQ(lateRewards, 1);
}

// A replaced request never hears through its main callback, so a reward earned for it would be
// lost without the late one. It must be paid once, whichever of the reward and the newer request
// comes first.
TEST_F(AdsControllerRewardTest, ARewardForAReplacedRequestGoesToItsLateCallback) {
  struct Case {
    const char* name;
    bool rewardBeforeTheNewRequest;
  };
  for (const Case c :
       {Case{"the reward came before the newer request", true}, Case{"the reward came after it", false}}) {
    SCOPED_TRACE(c.name);
    ControllerRig t;
    t.Start();
    t.provider().ready[AdType::Rewarded] = true;
    int lateRewards = 0;
    // The main callback fails the test if it runs at all, since this request is replaced before it
    // is answered.
    t.ads().Show("rewarded_revive", Ads::AdsController::RewardCallback([&](bool, bool) { ADD_FAILURE(); }),
                 [&] { ++lateRewards; });
    t.provider().Open(AdType::Rewarded);
    t.provider().Close(AdType::Rewarded);
    // No frame runs between this signal and the next Show, so the reward is noted but not yet
    // answered when the routine is replaced.
    if (c.rewardBeforeTheNewRequest) t.provider().EarnReward(AdType::Rewarded);
    t.ads().Show("BANNER_BOTTOM", Ads::AdsController::ShowCallback([](bool) {}));
    // A reward already noted is paid at the moment of replacement; otherwise nothing is owed yet.
    EXPECT_EQ(lateRewards, c.rewardBeforeTheNewRequest ? 1 : 0);
    // The first signal in one case and a repeat in the other; both must end at a count of one.
    t.provider().EarnReward(AdType::Rewarded);
    t.host.RunFor(3);
    EXPECT_EQ(lateRewards, 1);
  }
}

// The 2 s wait counts game time, so with the game paused it cannot run out, and the request stays
// open until the reward arrives.
TEST_F(AdsControllerRewardTest, AtTimeScaleZeroOnlyTheRewardSignalEndsTheWait) {
  Start();
  provider().ready[AdType::Rewarded] = true;
  AskRewarded();
  provider().Open(AdType::Rewarded);
  provider().Close(AdType::Rewarded);
  host.world().time().timeScale = 0;
  // Five times the wait in unscaled time, and still no answer.
  host.RunFor(10);
  EXPECT_TRUE(answers.empty());
  provider().EarnReward(AdType::Rewarded);
  // The signal is only noted when it arrives; the routine picks it up in a later frame, which also
  // runs at time scale 0.
  host.Frames(3);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].rewarded);
}

TEST_F(AdsControllerRewardTest, ANewerRequestReplacesTheWaitingOneWhoseCallbackNeverRuns) {
  Start();
  provider().ready[AdType::Rewarded] = true;
  AskRewarded();
  provider().Open(AdType::Rewarded);
  provider().Close(AdType::Rewarded);
  // Lets the routine see the close and enter its reward wait before it is replaced.
  host.Frame();
  // A banner request while the reward is awaited: the rewarded routine is dropped.
  provider().ready[AdType::Banner] = true;
  int bannerAnswers = 0;
  ads().Show("BANNER_BOTTOM", Ads::AdsController::ShowCallback([&](bool) { ++bannerAnswers; }));
  provider().Open(AdType::Banner);
  // The reward comes after the replacement, and must not wake the dropped routine into answering.
  provider().EarnReward(AdType::Rewarded);
  host.RunFor(3);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(bannerAnswers, 0) << "a banner does not close, so its routine waits";
}

TEST_F(AdsControllerRewardTest, EveryCloseRequestsEveryPlacementAgainAndRecordsTheClose) {
  Start();
  provider().ready[AdType::Interstitial] = true;
  ads().Show("interstitial_loss", Ads::AdsController::ShowCallback([](bool) {}));
  provider().Open(AdType::Interstitial);
  provider().requested.clear();
  // The wall clock is moved by hand and stands still here, so the recorded close can be compared
  // for exact equality.
  const double closedAt = engine::WallClock::Now();
  provider().Close(AdType::Interstitial);
  EXPECT_EQ(ads().GetPlacement("interstitial_loss")->lastShow, closedAt);
  // Not-ready kinds are asked for; the enabled, loaded banner is not.
  provider().ready[AdType::Banner] = true;
  // Drops what the first close asked for, leaving only the requests of the second.
  provider().requested.clear();
  // Requests go out by placement, not by kind, so interstitial and rewarded each appear twice in
  // the expected list.
  provider().Close(AdType::Interstitial);
  // The app-open one waits for the hold that the interstitial's opening started.
  EXPECT_EQ(provider().requested,
            (std::vector<AdType>{AdType::MRec, AdType::Interstitial, AdType::Interstitial, AdType::Rewarded,
                                 AdType::Rewarded}));
}

TEST_F(AdsControllerRewardTest, EventsOfAKindWithNoCurrentPlacementAreIgnored) {
  Start();
  // Nothing was shown first, so no placement is current. Without that check the opening would
  // start the app-open hold and the reward would be credited to no request.
  provider().Open(AdType::Rewarded);
  provider().EarnReward(AdType::Rewarded);
  provider().Close(AdType::Rewarded);
  EXPECT_FALSE(ads().earnedReward);
  EXPECT_FALSE(ads().showAdResult);
  EXPECT_EQ(ads().delayAppOpenTime, 0);
}

}  // namespace
}  // namespace ads_test
