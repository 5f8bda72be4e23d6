// The script's hold on the ad network: its ads commands and the dump's ads key.

#include <gtest/gtest.h>

#include <string>

#include "app/ScriptParser.hpp"
#include "tests/app/ScriptHarness.hpp"

namespace {

using Json = nlohmann::ordered_json;
using script_test::RunText;

TEST(ScriptAds, BadAdsLinesAreReportedBeforeAnythingRuns) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"ads", "missing argument; use: ads fill|latency|fail-show|reward|close ..."},
      {"ads show Rewarded", "unknown ads command 'show'; use fill, latency, fail-show, reward or close"},
      {"ads fill Video 1",
       "the ad type must be AppOpen, Banner, Interstitial, Rewarded or MRec, not 'Video'"},
      {"ads fill rewarded 1", "the ad type must be"},
      {"ads fill Rewarded 0.5", "the fill must be a whole number from 0 to 1, not '0.5'"},
      {"ads fill Rewarded 2", "the fill must be"},
      {"ads fill Rewarded", "missing argument; use: ads fill TYPE 0|1"},
      {"ads fill Rewarded 1 1", "too many arguments; use: ads fill TYPE 0|1"},
      {"ads latency 61", "the latency must be a number from 0 to 60, not '61'"},
      {"ads latency -0.5", "the latency must be"},
      {"ads latency nan", "the latency must be"},
      {"ads latency", "missing argument; use: ads latency SECONDS"},
      {"ads fail-show", "missing argument; use: ads fail-show TYPE"},
      {"ads fail-show Banners", "the ad type must be"},
      {"ads reward", "missing argument; use: ads reward before-close | after-close SECONDS | never"},
      {"ads reward soon", "the reward comes before-close, after-close SECONDS or never, not 'soon'"},
      {"ads reward after-close", "after-close needs the seconds"},
      {"ads reward after-close -1", "the reward's delay must be a number from 0 to 3600"},
      {"ads reward never 2", "never takes no seconds"},
      {"ads reward before-close 0", "before-close takes no seconds"},
      {"ads reward after-close 1 2", "too many arguments"},
      {"ads close now", "too many arguments; use: ads close"},
  };
  for (const auto& c : cases) {
    const script_test::ScriptRun run = RunText(std::string("dump\n") + c.line + "  # ads\n");
    EXPECT_EQ(run.code, app::kScriptInvalid) << c.line;
    EXPECT_NE(run.err.find(std::string("line 2: ") + c.message), std::string::npos)
        << c.line << "\nsaid: " << run.err;
    EXPECT_EQ(run.out, "") << c.line << ": nothing runs, not even the dump before it";
  }
}

TEST(ScriptAds, AdsLinesCarryWhatTheyAskFor) {
  const struct {
    const char* line;
    app::ScriptVerb verb;
    adnet::Format format;
    int fill;
    double seconds;
    app::AdRewardWhen reward;
  } cases[] = {
      {"ads fill MRec 1", app::ScriptVerb::AdsFill, adnet::Format::MRec, 1, 0,
       app::AdRewardWhen::BeforeClose},
      {"ads fill AppOpen 0", app::ScriptVerb::AdsFill, adnet::Format::AppOpen, 0, 0,
       app::AdRewardWhen::BeforeClose},
      {"ads latency 2.5", app::ScriptVerb::AdsLatency, adnet::Format::Rewarded, 0, 2.5,
       app::AdRewardWhen::BeforeClose},
      {"ads fail-show Interstitial", app::ScriptVerb::AdsFailShow, adnet::Format::Interstitial, 0, 0,
       app::AdRewardWhen::BeforeClose},
      {"ads reward after-close 3", app::ScriptVerb::AdsReward, adnet::Format::Rewarded, 0, 3,
       app::AdRewardWhen::AfterClose},
      {"ads\treward never", app::ScriptVerb::AdsReward, adnet::Format::Rewarded, 0, 0,
       app::AdRewardWhen::Never},
      {"ads close", app::ScriptVerb::AdsClose, adnet::Format::Rewarded, 0, 0, app::AdRewardWhen::BeforeClose},
  };
  for (const auto& c : cases) {
    const app::ParsedLine parsed = app::ParseScriptLine(c.line, 4);
    ASSERT_TRUE(parsed.command.has_value()) << c.line << ": " << parsed.error;
    const app::ScriptCommand& command = *parsed.command;
    EXPECT_EQ(command.verb, c.verb) << c.line;
    EXPECT_EQ(command.adFormat, c.format) << c.line;
    EXPECT_EQ(command.value, c.fill) << c.line;
    EXPECT_EQ(command.seconds, c.seconds) << c.line;
    EXPECT_EQ(command.adReward, c.reward) << c.line;
  }
}

TEST(ScriptAds, ClosingWhenNoAdvertisementCoversTheGameIsAScriptError) {
  const script_test::ScriptRun run = RunText("ads fill Interstitial 1\nframes 2\nads close\ndump\n");
  EXPECT_EQ(run.code, app::kScriptInvalid);
  EXPECT_NE(run.err.find("line 3: no full-screen advertisement is on screen to close"), std::string::npos)
      << run.err;
  EXPECT_EQ(run.out, "") << "the script stops at the close";
}

}  // namespace
