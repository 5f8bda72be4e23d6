#include <gtest/gtest.h>

#include "app/CommandLine.hpp"

namespace {

TEST(CommandLineTest, OptionsAreReadAndMistakesNamed) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::function<bool(const app::Options&)> check;
  };
  const std::vector<Case> cases = {
      {{},
       true,
       [](const app::Options& o) {
         return !o.headless && !o.autoplay && o.frames == 0 && !o.ads && !o.verbose;
       }},
      {{"--ads", "all"},
       true,
       [](const app::Options& o) { return o.ads == app::AdsServed::All && !o.headless; }},
      {{"--ads", "rewarded"}, true, [](const app::Options& o) { return o.ads == app::AdsServed::Rewarded; }},
      {{"--ads", "none"}, true, [](const app::Options& o) { return o.ads == app::AdsServed::None; }},
      {{"--no-ads"},
       true,
       [](const app::Options& o) { return o.ads == app::AdsServed::None && !o.headless; }},
      {{"--no-ads", "--ads", "none"},
       true,
       [](const app::Options& o) { return o.ads == app::AdsServed::None; }},
      // Headless runs start with nothing filled; they take no other choice.
      {{"--headless", "--no-ads"}, true, [](const app::Options& o) { return o.ads == app::AdsServed::None; }},
      {{"--headless", "--ads", "all"}, false, nullptr},
      {{"--games", "3", "--ads", "rewarded"}, false, nullptr},
      {{"--ads", "all", "--no-ads"}, false, nullptr},
      {{"--ads", "rewarded", "--ads", "all"}, false, nullptr},
      {{"--ads", "ALL"}, false, nullptr},
      {{"--ads", "banner"}, false, nullptr},
      {{"--ads"}, false, nullptr},
      {{"--verbose"}, true, [](const app::Options& o) { return o.verbose && !o.headless; }},
      {{"--games", "2", "--verbose"}, true, [](const app::Options& o) { return o.verbose && o.headless; }},
      {{"--trace-startup", "--frames", "5"},
       true,
       [](const app::Options& o) { return o.traceStartup && o.frames == 5 && !o.headless; }},
      {{}, true, [](const app::Options& o) { return !o.traceStartup; }},
      // Only the window has a start to trace.
      {{"--headless", "--trace-startup"}, false, nullptr},
      {{"--games", "3", "--trace-startup"}, false, nullptr},
      {{"--headless", "--script", "-"},
       true,
       [](const app::Options& o) { return o.headless && o.script == "-"; }},
      {{"--headless", "--games", "20", "--seed", "7"},
       true,
       [](const app::Options& o) { return o.games == 20 && o.seed == std::optional<std::uint64_t>(7); }},
      {{"--autoplay", "--frames", "600", "--data-dir", "/tmp/x"},
       true,
       [](const app::Options& o) { return o.autoplay && o.frames == 600 && o.dataDir == "/tmp/x"; }},
      {{"--headless", "--games", "5", "--chaos"},
       true,
       [](const app::Options& o) { return o.games == 5 && o.chaos; }},
      // Whole games never open a window, asked for --headless or not.
      {{"--games", "3", "--chaos", "--seed", "2"},
       true,
       [](const app::Options& o) { return o.headless && o.games == 3 && o.chaos && !o.autoplay; }},
      {{"--headless", "--screen", "1080x2340", "--script", "-"},
       true,
       [](const app::Options& o) { return o.screen.width == 1080 && o.screen.height == 2340; }},
      {{"--games", "2", "--screen", "720X1600"},
       true,
       [](const app::Options& o) { return o.screen.width == 720 && o.screen.height == 1600; }},
      {{"--headless"},
       true,
       [](const app::Options& o) { return o.screen.width == 0 && o.screen.height == 0; }},
      // The window's size is the window's.
      {{"--screen", "1080x2340"}, false, nullptr},
      {{"--headless", "--screen", "1080"}, false, nullptr},
      {{"--headless", "--screen", "0x1920"}, false, nullptr},
      {{"--headless", "--screen", "1080x"}, false, nullptr},
      {{"--headless", "--screen", "-1080x1920"}, false, nullptr},
      {{"--headless", "--screen", "1080x99999"}, false, nullptr},
      {{"--headless", "--screen", "1080x1920x3"}, false, nullptr},
      {{"--headless", "--chaos"}, false, nullptr},
      {{"--chaos"}, false, nullptr},
      {{"--games", "3", "--autoplay"}, false, nullptr},
      {{"--seed", "-3"}, false, nullptr},
      {{"--seed", "12abc"}, false, nullptr},
      {{"--games", "0"}, false, nullptr},
      {{"--frames"}, false, nullptr},
      {{"--fly"}, false, nullptr},
  };
  for (const Case& c : cases) {
    const app::ParseResult parsed = app::ParseCommandLine(c.args);
    std::string joined = c.args.empty() ? "(none)" : "";
    for (const std::string& arg : c.args) joined += arg + " ";
    EXPECT_EQ(parsed.error.empty(), c.ok) << joined << ": " << parsed.error;
    if (c.ok) {
      EXPECT_TRUE(c.check(parsed.options)) << joined;
    }
  }
}

// What the window serves: the command line's choice first, then TWOFOLD_ADS=0, and
// rewarded advertisements only when neither says.
TEST(CommandLineTest, TheWindowServesRewardedAdsUnlessToldOtherwise) {
  struct Case {
    std::vector<std::string> args;
    const char* adsSetting;
    app::AdsServed served;
  };
  const std::vector<Case> cases = {
      {{}, nullptr, app::AdsServed::Rewarded},
      {{}, "1", app::AdsServed::Rewarded},
      {{}, "", app::AdsServed::Rewarded},
      {{}, "0", app::AdsServed::None},
      {{"--no-ads"}, nullptr, app::AdsServed::None},
      {{"--no-ads"}, "1", app::AdsServed::None},
      {{"--ads", "all"}, nullptr, app::AdsServed::All},
      {{"--ads", "all"}, "0", app::AdsServed::All},
      {{"--ads", "rewarded"}, "0", app::AdsServed::Rewarded},
  };
  for (const Case& c : cases) {
    const app::ParseResult parsed = app::ParseCommandLine(c.args);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    std::string named = "TWOFOLD_ADS=" + std::string(c.adsSetting == nullptr ? "(unset)" : c.adsSetting);
    for (const std::string& arg : c.args) named += " " + arg;
    EXPECT_EQ(app::WindowAdsServed(parsed.options, c.adsSetting), c.served) << named;
  }
}

TEST(CommandLineTest, TheUsageNamesEveryOption) {
  const std::string usage = app::UsageText();
  for (const char* option :
       {"--help", "--version", "--headless", "--script", "--autoplay", "--games", "--chaos", "--frames",
        "--data-dir", "--seed", "--screen", "--ads", "--no-ads", "--verbose", "--trace-startup"})
    EXPECT_NE(usage.find(std::string("  ") + option + " "), std::string::npos) << option;
}

}  // namespace
