// The headless host with a full-screen advertisement on screen: the world stands still,
// the card takes the input, waiting goes on, and the game hears everything in order
// after the close.

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/headless/HeadlessHost.hpp"

namespace {

using Lines = std::vector<std::string>;

// A component that counts the world's frames and holds an advertisement, as a game's does.
class AdHolder : public engine::Cloneable<AdHolder> {
 public:
  // Has to be spelled out, because declaring the copy constructor below takes away the implicit
  // default one.
  AdHolder() = default;
  // The unique_ptr members rule out a generated copy constructor. Only the base is passed on; the
  // counters, the scope and the lists of the copy start fresh, so no handler bound to the original
  // ends up in it.
  AdHolder(const AdHolder& other) : engine::Cloneable<AdHolder>(other) {}  // a copy holds no ads

  int updates = 0;
  bool showRewarded = false;  // in the next update, as the game shows one
  Lines heard;
  adnet::Scope scope;
  std::unique_ptr<adnet::RewardedAd> rewarded;
  std::unique_ptr<adnet::InterstitialAd> interstitial;

  void LoadBoth() {
    adnet::RewardedAd::Load("unit", {}, scope, [this](auto ad, auto) { Hold(rewarded, std::move(ad)); });
    adnet::InterstitialAd::Load("unit", {}, scope,
                                [this](auto ad, auto) { Hold(interstitial, std::move(ad)); });
  }

 protected:
  // The count goes up before the show, so the update that shows the card already has its own
  // number when the opened handler reads it.
  void Update() override {
    ++updates;
    if (!showRewarded) return;
    // Cleared before Show so that one request leads to one show, not one in every later update.
    showRewarded = false;
    rewarded->Show([this](const adnet::Reward&) { heard.push_back("reward"); });
  }

 private:
  // Takes over whatever the load answered, including null for an unfilled one, which also empties
  // the slot. The handlers read the update count when they run, not when they are attached, and
  // that is how the tests learn in which frame an event arrived.
  template <class Ad>
  void Hold(std::unique_ptr<Ad>& slot, std::unique_ptr<Ad> ad) {
    slot = std::move(ad);
    if (!slot) return;
    slot->OnAdFullScreenContentOpened = [this] {
      heard.push_back("opened at update " + std::to_string(updates));
    };
    slot->OnAdFullScreenContentClosed = [this] {
      heard.push_back("closed at update " + std::to_string(updates));
    };
    slot->OnAdPaid = [this](const adnet::AdValue&) { heard.push_back("paid"); };
  }
};

class HostCoveredTest : public ::testing::Test {
 protected:
  HostCoveredTest() {
    // The host starts with a fill rate of 0, so this has to come before the loads or both would be
    // answered with null. The 0.5 s run below then covers the 0.25 s latency with room to spare.
    host.ads().SetFillAll(1);
    host.ads().SetLatency(0.25);
    holder = &host.world().CreateObject("ads").AddComponent<AdHolder>();
    holder->LoadBoth();
    host.RunFor(0.5);
  }
  engine::Vec2 CloseButton() { return host.ads().closeButtonRect(host.world().screen()).center(); }

  // The options are filled in by a lambda called on the spot, since the screen size is needed when
  // the host is constructed. CloseButton depends on that size.
  engine::HeadlessHost host{[] {
    engine::HeadlessOptions options;
    options.screenWidth = 540;
    options.screenHeight = 960;
    return options;
  }()};
  AdHolder* holder = nullptr;
};

TEST(HostAdsTest, TheHostStartsWithNothingFilledAndReportsItsAppState) {
  engine::HeadlessHost host;
  EXPECT_TRUE(adnet::Network::HasCurrent());
  EXPECT_EQ(&adnet::Network::Current(), &host.ads());
  for (int i = 0; i < adnet::kFormatCount; ++i) {
    EXPECT_EQ(host.ads().behaviour(static_cast<adnet::Format>(i)).fillRate, 0);
  }
  // Both changes are in the journal without a frame being run by the test.
  host.GoToBackground();
  host.ComeToForeground();
  EXPECT_EQ(host.ads().TakeJournal(), (Lines{"app state Background", "app state Foreground"}));
}

TEST_F(HostCoveredTest, UnderARewardedCardTheWorldStandsStillAndHearsAllAfterTheClose) {
  ASSERT_NE(holder->rewarded, nullptr);
  holder->showRewarded = true;
  host.Frame();  // opened arrives in the network's step of the frame that showed it
  EXPECT_TRUE(host.ads().coversApp());
  // Taken after the frame that showed the card, so it includes that update; from here until the
  // close the number must not move.
  const int updatesUnder = holder->updates;
  const double worldTime = host.world().time().unscaledTime;
  const double hostTime = host.hostTime();
  // The host's clock and the card's countdown advance while the world's time does not, which is
  // why the world time below is compared exactly.
  host.RunFor(adnet::Network::kRewardedCountdown);
  EXPECT_TRUE(host.ads().coversApp());
  EXPECT_EQ(holder->updates, updatesUnder);
  EXPECT_EQ(host.world().time().unscaledTime, worldTime);
  EXPECT_NEAR(host.hostTime() - hostTime, adnet::Network::kRewardedCountdown, 1e-6) << "waiting goes on";

  host.Tap({20, 20});  // beside the button: the card's, and the game never sees it
  EXPECT_TRUE(host.ads().coversApp());
  host.PointerUp(CloseButton());
  EXPECT_FALSE(host.ads().coversApp());
  // Closing by itself runs no update; the game goes on with the next frame.
  EXPECT_EQ(holder->updates, updatesUnder);
  // The world updates first and the network delivers afterwards, so the closed event sees the
  // count one higher. If the card was shown in update 5, the list reads opened at 5, reward, paid,
  // closed at 6.
  host.Frame();
  const std::string opened = "opened at update " + std::to_string(updatesUnder);
  const std::string closed = "closed at update " + std::to_string(updatesUnder + 1);
  EXPECT_EQ(holder->heard, (Lines{opened, "reward", "paid", closed}));
  EXPECT_EQ(holder->updates, updatesUnder + 1);
}

TEST_F(HostCoveredTest, TheBackKeyClosesAnInterstitialAndThePlaceholdersAreInThePicture) {
  ASSERT_NE(holder->interstitial, nullptr);
  holder->interstitial->Show();
  host.Frame();
  const auto& items = host.drawList().uiItems();
  EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const engine::UiDrawItem& item) {
    return item.kind == engine::UiDrawKind::Text && item.text == "Test advertisement";
  }));
  EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const engine::UiDrawItem& item) {
    return item.kind == engine::UiDrawKind::Text && item.text == "Close";
  }));
  host.BackKey();
  EXPECT_FALSE(host.ads().coversApp());
  host.Frame();
  // Checks only how the line begins, as the update number does not matter here.
  EXPECT_EQ(holder->heard.back().rfind("closed", 0), 0u);
  // This world draws no UI of its own, so an empty list means that nothing of the card was left
  // behind.
  EXPECT_TRUE(host.drawList().uiItems().empty()) << "the card is gone from the picture";
}

}  // namespace
