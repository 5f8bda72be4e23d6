/*
 * Pays coin rewards through coinReward and follows the three things that change over time: the
 * stored balance, the counter's text and the coins flying from the pile to the counter. CoinScreen
 * stores the balance, builds the canvas with the pile and runs one frame, so that the counter and
 * the coins' places are recorded before a test acts. The timing tests then stop just before and
 * just after a moment that matters. The balance jumps after half a second, while the counter's
 * text climbs to it and lags behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "MenusTestSupport.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "menus/CoinReward.hpp"
#include "services/Setting.hpp"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using menus_test::Wake;

// The object must already have a RectTransform; the pointer is not checked.
RectTransform& Rect(GameObject& object) { return *object.GetComponent<RectTransform>(); }

// The position is relative to the parent, so the coins' places are measured within the pile and
// move along with it.
GameObject& UiObject(engine::World& world, const char* name, GameObject* parent, Vec2 at,
                     float rotation = 0) {
  GameObject& object = world.CreateObject(name, parent);
  object.AddComponent<RectTransform>().SetAnchoredPosition(at);
  object.SetLocalRotationZ(rotation);
  return object;
}

// On a 1080 x 1920 screen a camera at the origin showing 12.8 units above and below its
// centre: 75 pixels, and canvas units, to a world unit.
constexpr float kCameraSize = 12.8f;

// The coin counter in a corner and a pile of three turned coins below it, in a canvas.
struct CoinScreen {
  engine::HeadlessHost host;
  coinReward* reward = nullptr;
  std::vector<GameObject*> coins;
  // Initialized before the constructor body runs, which reads both lists. Entry i of each belongs
  // to coin i, so the two must stay equally long.
  const std::vector<Vec2> coinPositions{{-40, 0}, {0, 25}, {40, 0}};
  const std::vector<float> coinRotations{15, -10, 30};

  explicit CoinScreen(int balance) {
    Setting::SetCoin(balance);
    engine::World& w = host.world();
    GameObject& camera = w.CreateObject("Main Camera");
    camera.SetPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>().orthographicSize = kCameraSize;
    GameObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    reward = &Wake<coinReward>(w, "coinReward", [&](coinReward& r) {
      r.counter = &UiObject(w, "counter", &canvas, {300, 800}).AddComponent<engine::Text>();
      r.pileOfCoins = &UiObject(w, "pileOfCoins", &canvas, {0, 0});
      for (std::size_t i = 0; i < coinPositions.size(); ++i) {
        GameObject& coin = UiObject(w, "coin", r.pileOfCoins, coinPositions[i], coinRotations[i]);
        coin.AddComponent<engine::Image>();
        coins.push_back(&coin);
      }
      // Hidden once the coins are in it, so a test that finds the pile shown knows that the reward
      // did it.
      r.pileOfCoins->SetActive(false);
    });
    host.Frame();
  }
  // What the player reads, which can trail Setting::GetCoin() while the count is running.
  const std::string& shown() const { return reward->counter->text(); }
};

TEST(CoinRewardTest, FirstActivationShowsTheBalanceAndRecordsEachCoinsPlace) {
  CoinScreen s(45);
  EXPECT_EQ(coinReward::instance, s.reward);
  EXPECT_EQ(s.shown(), "45");
  EXPECT_EQ(s.reward->initialPos, s.coinPositions);
  EXPECT_EQ(s.reward->initialRotation, s.coinRotations);
}

TEST(CoinRewardTest, TheCoinsAreStoredAfterHalfASecondAndTheCounterCountsUpToThem) {
  CoinScreen s(45);
  s.reward->CountCoins2(10);
  EXPECT_TRUE(s.reward->pileOfCoins->activeSelf());
  // Stops 0.05 s short of the half second. The next 0.1 s carries the run just past it, to 0.55 s.
  s.host.RunFor(0.45);
  EXPECT_EQ(Setting::GetCoin(), 45);
  EXPECT_EQ(s.shown(), "45");

  s.host.RunFor(0.1);
  EXPECT_EQ(Setting::GetCoin(), 55);
  EXPECT_FALSE(s.reward->pileOfCoins->activeSelf());
  // Taken about 0.05 s into a count of 0.2 s, so the number may have begun to climb from 45 but
  // cannot have reached 55.
  std::vector<int> counts{std::stoi(s.shown())};
  for (int frame = 0; frame < 15; ++frame) {
    s.host.Frame();
    counts.push_back(std::stoi(s.shown()));
  }
  // Equal neighbours pass as sorted, so the number may stand still for some frames but must never
  // drop.
  EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
  EXPECT_GE(counts.front(), 45);
  EXPECT_LT(counts.front(), 55) << "the count takes 0.2 s";
  EXPECT_EQ(counts.back(), 55);
}

TEST(CoinRewardTest, ARewardIsPaidInRealTimeWhileTheGameIsPaused) {
  CoinScreen s(0);
  // With the scale at zero no game time passes, so a payment that waited in game time would never
  // come.
  engine::Time::SetTimeScale(0);
  s.host.Frame();
  s.reward->CountCoins2(20);
  s.host.RunFor(0.55);
  EXPECT_EQ(Setting::GetCoin(), 20);
  EXPECT_FALSE(s.reward->pileOfCoins->activeSelf());
}

TEST(CoinRewardTest, TwoRewardsInsideHalfASecondEachPayButTheFirstHidesThePile) {
  CoinScreen s(100);
  s.reward->CountCoins2(10);
  s.host.RunFor(0.3);
  s.reward->CountCoins2(20);
  // Now 0.55 s after the first reward but only 0.25 s after the second: 100 + 10 is stored, the 20
  // is still to come.
  s.host.RunFor(0.25);
  EXPECT_EQ(Setting::GetCoin(), 110);
  EXPECT_FALSE(s.reward->pileOfCoins->activeSelf()) << "the second animation is not over yet";
  // At 0.85 s the second reward, due at 0.8 s, is paid as well: 110 + 20 = 130.
  s.host.RunFor(0.3);
  EXPECT_EQ(Setting::GetCoin(), 130);
}

// A balance edited up to the top of the int range: the reward stops there, and the
// counter counts up to it without wrapping round.
TEST(CoinRewardTest, ARewardNearTheTopOfTheIntRangeStopsThere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // From three below the top only 3 of the 20 coins fit; from the top itself none do.
  for (const int balance : {kMax - 3, kMax}) {
    CoinScreen s(balance);
    s.reward->CountCoins2(20);
    s.host.RunFor(0.55);
    EXPECT_EQ(Setting::GetCoin(), kMax) << balance;
    for (int frame = 0; frame < 15; ++frame) {
      s.host.Frame();
      // Parsed as long long so that a number beyond the int range is compared and reported, where
      // stoi would throw. A count that wrapped round would turn negative and fail the lower bound.
      const long long shown = std::stoll(s.shown());
      EXPECT_GE(shown, balance);
      EXPECT_LE(shown, kMax);
    }
    EXPECT_EQ(s.shown(), std::to_string(kMax));
  }
}

TEST(CoinRewardTest, ThePileStartsAtTheRewardAndEachCoinFliesOntoTheCounterFromItsOwnPlace) {
  CoinScreen s(0);
  GameObject& collected = s.host.world().CreateObject("collected coin");
  // Neither at the origin nor symmetric, so a swapped axis or a wrong sign would put the pile in
  // another place.
  collected.SetPosition({3, -4, 7});
  // Where the last reward left the coins: far away, upright, shrunk.
  for (GameObject* coin : s.coins) {
    Rect(*coin).SetAnchoredPosition({500, 500});
    coin->SetLocalRotationZ(0);
    coin->SetLocalScale({0, 0, 0});
  }

  s.reward->CountCoins(10, &collected);

  // 3 units right of and 4 below the screen's centre (540, 960).
  const Vec2 pileAt = Rect(*s.reward->pileOfCoins).canvasRect().center();
  // At 75 canvas units to a world unit, 3 to the right is 540 + 225 = 765 and 4 down is 960 - 300
  // = 660.
  EXPECT_NEAR(pileAt.x, 540 + 3 * 75, 0.01f);
  EXPECT_NEAR(pileAt.y, 960 - 4 * 75, 0.01f);
  for (std::size_t i = 0; i < s.coins.size(); ++i) {
    // Checked before any frame runs, so CountCoins itself has to put the coins back at their
    // recorded places and turns.
    EXPECT_EQ(Rect(*s.coins[i]).anchoredPosition(), s.coinPositions[i]);
    EXPECT_EQ(s.coins[i]->localRotationZ(), s.coinRotations[i]);
  }
  // A moment when all three coins lie on the counter at full size, before they shrink away.
  s.host.RunFor(0.65);
  // Compared as canvas rectangles because the coins are children of the pile and the counter is
  // not, so their anchored positions have different origins.
  const Vec2 counterCentre = Rect(s.reward->counter->gameObject()).canvasRect().center();
  for (GameObject* coin : s.coins) {
    const Vec2 at = Rect(*coin).canvasRect().center();
    EXPECT_NEAR(at.x, counterCentre.x, 0.01f);
    EXPECT_NEAR(at.y, counterCentre.y, 0.01f);
    EXPECT_NEAR(coin->localScale().x, 1, 0.01f);
  }
  float largestCounter = 0;
  // Measured from the start of the host's clock, not from the reward, so the frame run while
  // building the screen counts too.
  while (engine::Time::unscaledTime() < 1.9) {
    s.host.Frame();
    // The throb has died down by the end, so the largest scale is kept along the way.
    largestCounter = std::max(largestCounter, s.reward->counter->gameObject().localScale().x);
  }
  EXPECT_GT(largestCounter, 1.05f) << "the counter throbs while the coins arrive";
  EXPECT_NEAR(s.reward->counter->gameObject().localScale().x, 1, 0.01f);
  for (GameObject* coin : s.coins) {
    // The coins end upright and shrunk, much as this test set them up at its start, which is why
    // every reward has to restore them first.
    EXPECT_NEAR(coin->localRotationZ(), 0, 0.01f);
    EXPECT_NEAR(coin->localScale().x, 0, 0.01f);
  }
}

}  // namespace
