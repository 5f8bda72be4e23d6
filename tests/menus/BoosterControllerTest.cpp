/*
 * Buys the two boosters through BoosterController with coins or by asking for an advertisement,
 * and checks the balance, the stored flags, the buttons and the notice line afterwards.
 * BoostersScreen builds the scene and runs one frame before a test acts; it stores the balance
 * first, because the coin counter takes its text from it on activation. The kBoosters table lets
 * one test body serve both boosters. Setting, Prefs and WebPages are reached statically, so a test
 * that changes a page puts it back. The last tests cover the links and the click sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "MenusTestSupport.hpp"
#include "ads/AdsShow.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/BoosterController.hpp"
#include "menus/CoinReward.hpp"
#include "services/Setting.hpp"
#include "services/SocialUtil.hpp"
#include "services/WebPages.hpp"

namespace {

using engine::GameObject;
using engine::Prefs;
using menus_test::Part;
using menus_test::Wake;

// The boosters panel with its buttons and notice line, the ad facade, the sounds and
// the coin counter.
struct BoostersScreen {
  // Has to stay the first member: sounds is built from its world, and members are destroyed in
  // reverse order, so the host goes last.
  engine::HeadlessHost host;
  menus_test::Sounds sounds{host.world()};
  BoosterController* boosters = nullptr;
  coinReward* reward = nullptr;

  // The counter shows `balance` from its first activation.
  explicit BoostersScreen(int balance = 0) {
    Setting::SetCoin(balance);
    engine::World& w = host.world();
    Wake<AdsShow>(w, "AdsShow", [](AdsShow&) {});
    reward = &Wake<coinReward>(w, "coinReward", [&](coinReward& r) {
      r.counter = &Part<engine::Text>(w, "counter", nullptr);
      r.pileOfCoins = &w.CreateObject("pileOfCoins");
      r.pileOfCoins->SetActive(false);
    });
    boosters = &Wake<BoosterController>(w, "BoosterController", [&](BoosterController& b) {
      b.boostersPanel = &w.CreateObject("boostersPanel");
      // Loops over the addresses of the four pointer fields, so each field receives a button of
      // its own under the panel.
      for (GameObject** button : {&b.b1VidBtn, &b.b1CoinBtn, &b.b2VidBtn, &b.b2CoinBtn}) {
        *button = &w.CreateObject("button", b.boostersPanel);
      }
      b.b1Tick = &w.CreateObject("b1Tick", b.boostersPanel);
      b.b2Tick = &w.CreateObject("b2Tick", b.boostersPanel);
      // The ticks start hidden and the buttons shown, the opposite of what MarkedBought looks for,
      // so a purchase has to change them all.
      b.b1Tick->SetActive(false);
      b.b2Tick->SetActive(false);
      b.notiObject = &w.CreateObject("notiObject");
      b.notiObject->SetActive(false);
      b.NotiTxt = &Part<engine::Text>(w, "NotiTxt", b.notiObject);
    });
    host.Frame();
  }
};

// One of the two boosters as its buttons and key see it.
struct Booster {
  // The pointers to members name a method and fields of BoosterController without an object; each
  // test applies them to its own controller with .* or ->*.
  const char* name;
  void (BoosterController::*buy)(std::string_view);
  const char* key;
  GameObject* BoosterController::*vidBtn;
  GameObject* BoosterController::*coinBtn;
  GameObject* BoosterController::*tick;
  const char* placement;
};
// The order matters: a test below uses entry 1 as the next block booster.
const Booster kBoosters[] = {
    {"512 block", &BoosterController::CustomBlock, "B1", &BoosterController::b1VidBtn,
     &BoosterController::b1CoinBtn, &BoosterController::b1Tick, "rewarded_512"},
    {"next block", &BoosterController::NextBlock, "NEXTB", &BoosterController::b2VidBtn,
     &BoosterController::b2CoinBtn, &BoosterController::b2Tick, "rewarded_NEXT"},
};

// Wants the tick on and both buttons off, so a purchase that updates only part of the row does not
// pass. activeSelf reads the object's own switch, whatever its parents are set to.
bool MarkedBought(const BoosterController& b, const Booster& booster) {
  return (b.*booster.tick)->activeSelf() && !(b.*booster.vidBtn)->activeSelf() &&
         !(b.*booster.coinBtn)->activeSelf();
}

TEST(BoosterControllerTest, CreationSeedsTheBoosterFlagOnlyWhenItIsAbsent) {
  // Here -1 means that nothing is stored beforehand. The flag must then become 0, while a stored 1
  // must stay as it is.
  for (const int stored : {-1, 1}) {
    SCOPED_TRACE(stored);
    engine::HeadlessHost host;
    if (stored >= 0) Prefs::SetInt("B1", stored);
    auto& boosters = Wake<BoosterController>(host.world(), "BoosterController", [](BoosterController&) {});
    EXPECT_EQ(BoosterController::instance, &boosters);
    // The default of -1 tells an absent key from a stored 0, which a default of 0 would hide.
    EXPECT_EQ(Prefs::GetInt("B1", -1), stored >= 0 ? stored : 0);
  }
}

TEST(BoosterControllerTest, ExactlyThePriceBuysOneBoosterAndASecondPurchaseShowsTheNotice) {
  for (const Booster& booster : kBoosters) {
    SCOPED_TRACE(booster.name);
    // A new screen for each booster starts with exactly the price, 100, so the first purchase
    // leaves 0 and the second cannot be paid.
    BoostersScreen s(100);
    BoosterController& b = *s.boosters;
    ASSERT_EQ(s.reward->counter->text(), "100");

    (b.*booster.buy)("coin");

    EXPECT_EQ(Setting::GetCoin(), 0);
    EXPECT_EQ(Prefs::GetInt(booster.key, 0), 1);
    EXPECT_TRUE(MarkedBought(b, booster));
    EXPECT_FALSE(b.notiObject->activeSelf());
    // Setting holds the new balance at once, but the counter runs down to it, so its text is read
    // only after the count has had time to end.
    s.host.RunFor(0.3);
    EXPECT_EQ(s.reward->counter->text(), "0") << "the counter counts down to what is left";

    (b.*booster.buy)("coin");

    EXPECT_EQ(Setting::GetCoin(), 0) << "nothing is charged without the coins";
    EXPECT_TRUE(b.notiObject->activeSelf());
    EXPECT_EQ(b.NotiTxt->text(), "Not Enough Coins");
  }
}

TEST(BoosterControllerTest, TooFewCoinsOnlyShowTheNoticeForThreeSecondsOfGameTime) {
  BoostersScreen s;
  BoosterController& b = *s.boosters;
  // One coin below the price of 100, the largest balance that still has to be turned away.
  Setting::SetCoin(99);

  b.NextBlock("coin");

  EXPECT_EQ(Setting::GetCoin(), 99);
  EXPECT_EQ(Prefs::GetInt("NEXTB", 0), 0);
  EXPECT_FALSE(MarkedBought(b, kBoosters[1]));
  EXPECT_TRUE(b.notiObject->activeSelf());
  engine::Time::SetTimeScale(0);
  // Five seconds pass for the host but none in game time, so the notice still has its full three
  // seconds left afterwards.
  s.host.RunFor(5);
  EXPECT_TRUE(b.notiObject->activeSelf()) << "the notice waits in game time";
  engine::Time::SetTimeScale(1);
  // 2.9 s of game time is just short of the three seconds, and the further 0.2 s brings it to 3.1,
  // just past them.
  s.host.RunFor(2.9);
  EXPECT_TRUE(b.notiObject->activeSelf());
  s.host.RunFor(0.2);
  EXPECT_FALSE(b.notiObject->activeSelf());
}

TEST(BoosterControllerTest, EachNoticeHidesTheLineWhenItsOwnThreeSecondsEnd) {
  BoostersScreen s;
  BoosterController& b = *s.boosters;
  Setting::SetCoin(0);
  b.CustomBlock("coin");
  s.host.RunFor(2);
  // The first notice ends at 3 s and this one, shown at 2 s, at 5 s. Showing the line again does
  // not put off the first hiding.
  b.CustomBlock("coin");

  s.host.RunFor(1.1);
  EXPECT_FALSE(b.notiObject->activeSelf()) << "the first notice's time is up";
  // Switched on by hand at 3.1 s, because a line that is already hidden could not show the second
  // timer at work. The run then reaches 5.1 s.
  b.notiObject->SetActive(true);
  s.host.RunFor(2);
  EXPECT_FALSE(b.notiObject->activeSelf()) << "the second notice's time is up";
}

TEST(BoosterControllerTest, AskingForTheAdvertisementRequestsItsPlacementAndChargesNothing) {
  for (const Booster& booster : kBoosters) {
    SCOPED_TRACE(booster.name);
    BoostersScreen s;
    // More than the price, so a request that wrongly went through the coin purchase would show in
    // the balance.
    Setting::SetCoin(500);
    engine::LogCapture log;

    (s.boosters->*booster.buy)("ad");
    // Gives the request a second to play out, so a reward paid by mistake a little later would be
    // seen too.
    s.host.RunFor(1);

    EXPECT_EQ(log.CountContaining(std::string("ShowRewardedAd '") + booster.placement + "': requested"), 1u);
    EXPECT_EQ(Setting::GetCoin(), 500);
    EXPECT_EQ(Prefs::GetInt(booster.key, 0), 0) << "no advertisement, no reward";
    EXPECT_FALSE(MarkedBought(*s.boosters, booster));
  }
}

TEST(BoosterControllerTest, AnUnknownWayToPayDoesNothing) {
  for (const std::string_view type : {"", "coins", "AD", "gem"}) {
    SCOPED_TRACE(std::string(type));
    BoostersScreen s;
    // Enough for a booster, so taking a near miss such as "coins" for "coin" would change the
    // balance.
    Setting::SetCoin(100);
    engine::LogCapture log;
    s.boosters->CustomBlock(type);
    s.boosters->NextBlock(type);
    EXPECT_EQ(Setting::GetCoin(), 100);
    EXPECT_FALSE(s.boosters->notiObject->activeSelf());
    // A request for an advertisement writes a log line, as the test before relies on, so an empty
    // log also rules out that "AD" was taken for "ad".
    EXPECT_TRUE(log.Lines().empty());
  }
}

TEST(BoosterControllerTest, TheLinksOpenTheirSettablePages) {
  BoostersScreen s;
  s.boosters->RateUs();
  s.boosters->Privacy();
  // The pages are static and outlive this test, so the former value is kept and put back. The
  // result is checked only after both settings are restored, so a failed expectation cannot leave
  // them changed.
  const std::string formerStore = WebPages::storePage;
  WebPages::storePage = "https://example.org/store";
  s.boosters->RateUs();
  WebPages::storePage = formerStore;
  // The desktop program rates on the project's page.
  WebPages::rateOnProjectPage = true;
  s.boosters->RateUs();
  WebPages::rateOnProjectPage = false;

  EXPECT_EQ(s.host.openedUrls(),
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=game.twofold",
                                      "https://twofold.game/privacy", "https://example.org/store",
                                      "https://github.com/twofold/twofold"}));
}

TEST(BoosterControllerTest, TheClickSoundObeysTheEffectSwitch) {
  BoostersScreen s;
  s.boosters->PlayClickAudio();
  s.host.Frame();
  // Switched off between two identical clicks, so the single "button" expected at the end belongs
  // to the first.
  s.sounds.audio->SetEnableEffect(false);
  s.boosters->PlayClickAudio();
  s.host.Frame();
  EXPECT_EQ(menus_test::Sounds::Played(s.host), (std::vector<std::string>{"button"}));
}

}  // namespace
