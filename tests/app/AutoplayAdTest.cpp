// The autoplay player under a full-screen advertisement: it waits for the close button,
// pauses as a person would, closes the card with a press, and plays on; a card that
// never offers a close stops it with what it saw.

#include <sstream>

#include "engine/adnet/Network.hpp"
#include "tests/app/AutoplayTestSupport.hpp"

namespace {

class AutoplayAdTest : public AutoplayBattleTest {
 protected:
  void SetUp() override {
    Boot();
    ASSERT_TRUE(PlayToFirstAim());
    ads().SetFillAll(1);
    ads().SetLatency(0);
    scope = std::make_unique<adnet::Scope>();  // once the host's network is there
  }
  adnet::Network& ads() { return host().ads(); }

  // Shows an advertisement over the battle, as the game does from a frame of its own.
  template <class Ad>
  std::unique_ptr<Ad> Loaded() {
    std::unique_ptr<Ad> held;
    Ad::Load("unit", {}, *scope, [&held](std::unique_ptr<Ad> ad, auto) { held = std::move(ad); });
    host().Frame();
    return held;
  }

  std::unique_ptr<adnet::Scope> scope;
};

TEST_F(AutoplayAdTest, ThePlayerClosesACardOnceItsCloseButtonIsThereAndPlaysOn) {
  auto rewarded = Loaded<adnet::RewardedAd>();
  ASSERT_NE(rewarded, nullptr);
  int closed = 0;
  rewarded->OnAdFullScreenContentClosed = [&closed] { ++closed; };
  rewarded->Show(nullptr);
  const double shownAt = ads().clock();
  double closeSeenAt = -1;
  ASSERT_TRUE(PlayUntil(
      [&] {
        if (closeSeenAt < 0 && ads().closeButtonRect(host().world().screen()).width > 0)
          closeSeenAt = ads().clock();
        return !ads().coversApp();
      },
      2000));
  EXPECT_FALSE(player.failure().has_value());
  EXPECT_GE(ads().clock() - shownAt, adnet::Network::kRewardedCountdown);
  EXPECT_GE(ads().clock() - closeSeenAt, app::AdCloser::kPauseFrames / 60.0 - 1e-6) << "a human pause";

  const int score = battle().scoreVal;
  ASSERT_TRUE(PlayUntil([&] { return closed == 1 && battle().scoreVal > score; }, 3000))
      << "the game heard the close and the player shoots again";
}

TEST_F(AutoplayAdTest, ACardThatNeverOffersACloseStopsThePlayer) {
  auto rewarded = Loaded<adnet::RewardedAd>();
  ASSERT_NE(rewarded, nullptr);
  rewarded->Show(nullptr);
  // A host that forgets to step the network while covered: the countdown never ends.
  for (int frame = 0; frame <= app::AdCloser::kLongestCoveredFrames && !player.failure(); ++frame) {
    player.BeforeFrame(host().world());
  }
  ASSERT_TRUE(player.failure().has_value());
  EXPECT_EQ(*player.failure(),
            "a full-screen advertisement covered the game for 1200 frames with no close button");
  EXPECT_TRUE(ads().coversApp());
}

TEST_F(AutoplayAdTest, TheFreezeWatchDoesNotCountTheFramesUnderACard) {
  // A battle that is busy for good, as in the freeze tests, with a card over it on the way.
  battle().curGameState = GameSate::ProcessingInput;
  constexpr int kBusyBefore = 400;
  for (int frame = 0; frame < kBusyBefore; ++frame) {
    player.BeforeFrame(host().world());
    host().Frame();
  }
  auto rewarded = Loaded<adnet::RewardedAd>();
  ASSERT_NE(rewarded, nullptr);
  rewarded->Show(nullptr);
  int covered = 0;
  ASSERT_TRUE(PlayUntil([&] { return !ads().coversApp() || (++covered, false); }, 1000));
  EXPECT_GT(kBusyBefore + covered, app::FreezeWatch::FrozenFrames) << "long enough to matter";
  EXPECT_FALSE(player.failure().has_value()) << *player.failure();

  // Busy frames go on counting where they were before the card.
  int frames = 0;
  ASSERT_TRUE(PlayUntil([&] { return player.failure().has_value() || (++frames, false); }, 400));
  EXPECT_EQ(player.failure()->rfind("busy for 600 frames", 0), 0u) << *player.failure();
  EXPECT_NEAR(frames, app::FreezeWatch::FrozenFrames - kBusyBefore, 3);
}

}  // namespace
