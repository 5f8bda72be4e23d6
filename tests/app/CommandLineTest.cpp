/*
 * Runs argument lists through app::ParseCommandLine and checks which are accepted and what the
 * options then hold. A refusal shows as a non-empty ParseResult::error, and an accepted list goes
 * on to the check of its row. The last test covers how WindowServesAds weighs the noAds option
 * against a text that may be null.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.hpp"

namespace {

TEST(CommandLineTest, OptionsAreReadAndMistakesNamed) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    // Left null in the rows that must be refused, where there are no options worth looking at.
    std::function<bool(const app::Options&)> check;
  };
  // The lists hold no program name. Rows are refused for options that do not go together (--chaos
  // without --games, --screen without a headless run), for values that are malformed or out of
  // range (12abc, 1080x, 0 games), for a missing value and for an unknown option. As --games
  // implies a headless run, it may stand with --screen on its own; the size also takes a capital
  // X.
  const std::vector<Case> cases = {
      {{},
       true,
       [](const app::Options& o) { return !o.headless && !o.autoplay && o.frames == 0 && !o.noAds; }},
      {{"--no-ads"}, true, [](const app::Options& o) { return o.noAds && !o.headless; }},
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
    // Gives the rows without arguments a name in the failure message, where they would otherwise
    // print as nothing.
    std::string joined = c.args.empty() ? "(none)" : "";
    for (const std::string& arg : c.args) joined += arg + " ";
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    EXPECT_EQ(parsed.error.empty(), c.ok) << joined << ": " << parsed.error;
    if (c.ok) {
      // Calling an empty std::function throws, so this must stay behind c.ok.
      EXPECT_TRUE(c.check(parsed.options)) << joined;
    }
  }
}

TEST(CommandLineTest, TheWindowServesTestAdsUnlessTurnedOff) {
  app::Options options;
  EXPECT_TRUE(app::WindowServesAds(options, nullptr));
  // Of the values tried here, just "0" turns the ads off; null and the empty text count as not
  // turned off.
  EXPECT_TRUE(app::WindowServesAds(options, "1"));
  EXPECT_TRUE(app::WindowServesAds(options, ""));
  EXPECT_FALSE(app::WindowServesAds(options, "0"));
  // The option wins over the text: even "1" does not bring the ads back.
  options.noAds = true;
  EXPECT_FALSE(app::WindowServesAds(options, nullptr));
  EXPECT_FALSE(app::WindowServesAds(options, "1"));
}

}  // namespace
