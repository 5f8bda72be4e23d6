// How loudly the advertising code tells of a load or a show that went wrong. A load the
// network has nothing for is its ordinary answer (every headless run, the desktop's and
// the page's formats other than rewarded): written below warning, with its usual text.
// Every other failure still reaches standard error, as a warning or an error.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BattleFixture.hpp"
#include "ads/AdFailureLog.hpp"
#include "ads/AdsScripts.hpp"
#include "ads/AppOpenAdController.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/headless/HeadlessHost.hpp"

namespace {

using engine::LogLevel;

struct Line {
  std::string text;
  LogLevel level;
};

// The level of the first line written with exactly this text, if any was.
std::optional<LogLevel> LevelOf(const engine::LogCapture& log, const std::string& text) {
  for (const engine::LogLine& line : log.Lines()) {
    if (line.text == text) return line.level;
  }
  return std::nullopt;
}

void ExpectLines(const engine::LogCapture& log, const std::vector<Line>& expected, const char* name) {
  for (const Line& line : expected) {
    const std::optional<LogLevel> level = LevelOf(log, line.text);
    ASSERT_TRUE(level.has_value()) << name << ": no line '" << line.text << "'";
    EXPECT_EQ(*level, line.level) << name << ": '" << line.text << "' at " << engine::LogLevelName(*level);
  }
}

TEST(AdFailureLogTest, OnlyTheNetworksNoFillAnswerIsANoFill) {
  EXPECT_TRUE(Ads::IsNoFill("No fill."));
  for (const char* other :
       {"", "No fill", "no fill.", "The ad unit id is empty.", "The test network was set to fail this show."})
    EXPECT_FALSE(Ads::IsNoFill(other)) << "'" << other << "'";
}

// The direct components load at start; a missing ad unit is a fault of the set-up, not
// an answer of the network.
TEST(AdFailureLogTest, TheDirectComponentsSayANoFillQuietlyAndAnyOtherLoadFailureAsAnError) {
  struct Case {
    const char* name;
    bool emptyUnits;
    std::vector<Line> lines;
  };
  const std::string noFill = "No fill.", noUnit = "The ad unit id is empty.";
  const Case cases[] = {
      {"nothing to fill with",
       false,
       {{"interstitial ad failed to load an ad with error : " + noFill, LogLevel::Info},
        {"Rewarded ad failed to load an ad with error : " + noFill, LogLevel::Info},
        {"app open ad failed to load an ad with error : " + noFill, LogLevel::Info}}},
      {"no ad unit",
       true,
       {{"interstitial ad failed to load an ad with error : " + noUnit, LogLevel::Error},
        {"Rewarded ad failed to load an ad with error : " + noUnit, LogLevel::Error},
        {"app open ad failed to load an ad with error : " + noUnit, LogLevel::Error}}},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    engine::HeadlessHost host;  // nothing fills
    host.ads().SetLatency(0);
    auto& scripts = host.world().CreateObject("AdsScripts").AddComponent<Ads::AdsScripts>();
    auto& appOpen = host.world().CreateObject("AppOpenAdController").AddComponent<Ads::AppOpenAdController>();
    if (c.emptyUnits) {
      scripts._adUnitId.clear();
      scripts.rewardedAdm.clear();
      appOpen._adUnitId.clear();
    }
    host.Frames(3);
    ExpectLines(log, c.lines, c.name);
  }
}

class AdFailureLogInTheBattleTest : public BattleFixture {
 protected:
  engine::ManualWallClock clock;
};

// What a headless run and the window's unfilled formats meet at every start.
TEST_F(AdFailureLogInTheBattleTest, ABattleWithNothingFilledWritesNoWarningAndNoError) {
  engine::LogCapture log;
  LoadBattle();
  host->RunFor(5);  // past the app-open request (1 s) and the bottom banner's (3 s)
  StartGame();
  for (const engine::LogLine& line : log.Lines())
    EXPECT_LT(line.level, LogLevel::Warning) << engine::LogLevelName(line.level) << ": " << line.text;
  ExpectLines(
      log,
      {{"OnAdGetAdvertisingId  error: no bridge to the Android advertising-id client", LogLevel::Info},
       {"OnAdError: Interstitial twofold-test/interstitial No fill.", LogLevel::Info},
       {"OnAdError: Rewarded twofold-test/rewarded No fill.", LogLevel::Info},
       {"OnAdError: Banner twofold-test/banner No fill.", LogLevel::Info},
       {"interstitial ad failed to load an ad with error : No fill.", LogLevel::Info},
       {"Rewarded ad failed to load an ad with error : No fill.", LogLevel::Info}},
      "nothing filled");
}

TEST_F(AdFailureLogInTheBattleTest, AShowThatFailsIsStillAWarning) {
  LoadBattle([this] {
    host->ads().SetFill(adnet::Format::Rewarded, 1);
    host->ads().SetLatency(0);
  });
  host->RunFor(1);
  host->ads().FailNextShow(adnet::Format::Rewarded);
  engine::LogCapture log;
  ASSERT_TRUE(Click("CustomBlock(ad)"));
  host->Frames(3);
  ExpectLines(log,
              {{"OnAdError: Rewarded twofold-test/rewarded The test network was set to fail this show.",
                LogLevel::Warning}},
              "a failed show");
}

}  // namespace
