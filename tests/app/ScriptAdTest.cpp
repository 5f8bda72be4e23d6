// Scripts under a full-screen advertisement: the game stands still under the card, and
// `wait` and `until` still count their seconds, so a script that waits for the game to
// move on fails in time instead of running for ever.

#include <gtest/gtest.h>

#include "engine/adnet/Network.hpp"
#include "tests/app/ScriptHarness.hpp"

namespace {

// A card that nobody closes, shown in the script's first frame. It outlives the script's
// host, whose network then lets go of it (and says so in one error line).
struct StuckCard {
  std::unique_ptr<adnet::Scope> scope;
  std::unique_ptr<adnet::InterstitialAd> ad;

  void ShowOverTheGame() {
    adnet::Network& network = adnet::Network::Current();
    network.SetFillAll(1);
    network.SetLatency(0);
    scope = std::make_unique<adnet::Scope>();
    adnet::InterstitialAd::Load("unit", {}, *scope,
                                [this](std::unique_ptr<adnet::InterstitialAd> loaded, auto) {
                                  ad = std::move(loaded);
                                  ad->Show();
                                });
  }
};

TEST(ScriptAdTest, WaitAndUntilCountTimeWhileACardCoversTheGame) {
  StuckCard card;
  const script_test::ScriptRun run = script_test::RunTextAfter([&card] { card.ShowOverTheGame(); },
                                                               "wait 2\n"
                                                               "until state == GameOver 3\n");
  EXPECT_EQ(run.code, 1) << run.err;
  EXPECT_NE(run.err.find("until state == GameOver 3 failed after 3 s"), std::string::npos) << run.err;
  EXPECT_NE(card.ad, nullptr);
}

}  // namespace
