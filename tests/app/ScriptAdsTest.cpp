// The script's hold on the ad network: its ads commands and the dump's ads key.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/ScriptHarness.hpp"

namespace {

using Json = nlohmann::ordered_json;
using script_test::RunText;

// Each bad line comes second, after a valid dump, so the expected line number is 2 and the empty
// output proves that the whole script is checked before its first command runs. The messages are
// searched for as substrings, which is why several rows give only the beginning.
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
    // The trailing remark must not count as an argument: `ads fill Rewarded  # ads` still has to
    // be reported as missing one.
    const script_test::ScriptRun run = RunText(std::string("dump\n") + c.line + "  # ads\n");
    EXPECT_EQ(run.code, app::kScriptInvalid) << c.line;
    EXPECT_NE(run.err.find(std::string("line 2: ") + c.message), std::string::npos)
        << c.line << "\nsaid: " << run.err;
    EXPECT_EQ(run.out, "") << c.line << ": nothing runs, not even the dump before it";
  }
}

// The boosters panel's "512 by ad" button, with the network filling rewarded
// advertisements from the start; `then` follows the card on screen.
std::string BoosterByAd(const std::string& setUp, const std::string& then) {
  return "# the game's first requests meet the set-up\n" + setUp + "ads fill Rewarded 1\n" +
         "until ads.loaded == Rewarded 5\nclick CustomBlock(ad)\nuntil ads.showing == Rewarded 1\n" + then;
}

std::vector<std::string> EventsOf(const Json& dump) {
  return dump["ads"]["events"].get<std::vector<std::string>>();
}

// Matches the beginning of an event only, so whatever detail the journal adds after `start` does
// not matter.
bool Has(const std::vector<std::string>& events, const std::string& start) {
  return std::any_of(events.begin(), events.end(),
                     [&](const std::string& event) { return event.rfind(start, 0) == 0; });
}

TEST(ScriptAds, TheBoosterByAdIsTakenOnceTheCardIsClosed) {
  // The wait of 5 s outlasts the delay of the close button, for which 4.5 s is too short in the
  // next test. The two dumps enclose that wait, so equal frame numbers show that script time
  // passed while the game did not.
  const script_test::ScriptRun run = RunText(BoosterByAd(
      "", "dump\nwait 5\ndump\nads close\nuntil prefs.B1 == 1 1\nexpect ads.showing != Rewarded\n"));
  ASSERT_EQ(run.code, app::kScriptEnded) << run.err;
  const auto dumps = script_test::DumpsOf(run);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["ads"]["showing"], Json::array({"Rewarded"}));
  EXPECT_EQ(dumps[1]["frame"], dumps[0]["frame"]) << "the game stands still under the card";
  EXPECT_EQ(dumps[1]["dialogs"]["boostersPanel"], true);
}

// A command that cannot be carried out ends the run as invalid, while a condition that runs out of
// time ends it as a failed check. The first message stops at "(0." so that the exact fraction of a
// second left is not pinned.
TEST(ScriptAds, CardsThatCannotBeClosedOrWaitedOutSayWhy) {
  const struct {
    std::string script;
    int code;
    const char* message;
  } cases[] = {
      {BoosterByAd("", "wait 4.5\nads close\n"), app::kScriptInvalid,
       "line 7: the Rewarded advertisement's close button is not there yet (0."},
      {BoosterByAd("", "until dialogs.boostersPanel == false 2\n"), app::kScriptCheckFailed,
       "line 6: until dialogs.boostersPanel == false 2 failed after 2 s: dialogs.boostersPanel is true"},
      {"click CustomBlock(ad)\nframes 2\nads close\n", app::kScriptInvalid,
       "line 3: no full-screen advertisement is on screen to close"},
  };
  for (const auto& c : cases) {
    const script_test::ScriptRun run = RunText(c.script);
    EXPECT_EQ(run.code, c.code) << c.script << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << "\nsaid: " << run.err;
  }
}

// What the network was told shows in its journal: the reward's moment, a failed show,
// a slow load.
TEST(ScriptAds, TheNetworkDoesWhatTheScriptSetUp) {
  // The reward is due 2 s after the closing. The first dump follows the closing at once and must
  // lack it; the second comes after 2 s more and must have it.
  const script_test::ScriptRun late =
      RunText(BoosterByAd("ads reward after-close 2\n", "wait 5\nads close\ndump\nwait 2\ndump\n"));
  ASSERT_EQ(late.code, app::kScriptEnded) << late.err;
  auto dumps = script_test::DumpsOf(late);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_TRUE(Has(EventsOf(dumps[0]), "closed Rewarded"));
  EXPECT_FALSE(Has(EventsOf(dumps[0]), "reward Rewarded"));
  EXPECT_TRUE(Has(EventsOf(dumps[1]), "reward Rewarded"));

  // The closing must still be in the journal, or the missing reward would prove nothing: the card
  // might simply have stayed open.
  const script_test::ScriptRun never =
      RunText(BoosterByAd("ads reward never\n", "wait 5\nads close\nwait 1\ndump\n"));
  ASSERT_EQ(never.code, app::kScriptEnded) << never.err;
  dumps = script_test::DumpsOf(never);
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_TRUE(Has(EventsOf(dumps[0]), "closed Rewarded"));
  EXPECT_FALSE(Has(EventsOf(dumps[0]), "reward Rewarded"));

  // BoosterByAd does not fit here, as it waits for the card to be showing, which a failed show
  // never reaches.
  const script_test::ScriptRun failed = RunText(
      "ads fill Rewarded 1\nads fail-show Rewarded\nuntil ads.loaded == Rewarded 5\nclick CustomBlock(ad)\n"
      "frames 2\nexpect ads.showing != Rewarded\ndump\n");
  ASSERT_EQ(failed.code, app::kScriptEnded) << failed.err;
  dumps = script_test::DumpsOf(failed);
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_TRUE(Has(EventsOf(dumps[0]), "failed to show Rewarded"));

  // Brackets the load's arrival: with a latency of 3 s nothing may be there after 2.5 s, and the
  // `until` gives up 1 s later, at 3.5 s.
  const script_test::ScriptRun slow = RunText(
      "ads latency 3\nads fill Rewarded 1\nwait 2.5\nexpect ads.loaded != Rewarded\n"
      "until ads.loaded == Rewarded 1\n");
  EXPECT_EQ(slow.code, app::kScriptEnded) << slow.err;
}

TEST(ScriptAds, TheDumpShowsTheNetworkAndItsEventsOnce) {
  // A dump hands out the events and empties the list, but `expect` only looks at them. So the
  // check of events.0 has to come before the first dump, and that dump must still hold the load
  // event.
  const script_test::ScriptRun run = RunText(
      "ads fill Rewarded 1\nuntil ads.loaded == Rewarded 5\nexpect ads.initialized == true\n"
      "expect ads.events.0 == initialized\ndump\ndump\n");
  ASSERT_EQ(run.code, app::kScriptEnded) << run.err;
  const auto dumps = script_test::DumpsOf(run);
  ASSERT_EQ(dumps.size(), 2u);
  const Json& ads = dumps[0]["ads"];
  EXPECT_EQ(ads["initialized"], true);
  EXPECT_EQ(ads["loaded"], Json::array({"Rewarded"}));
  EXPECT_EQ(ads["showing"], Json::array());
  EXPECT_TRUE(Has(EventsOf(dumps[0]), "load Rewarded twofold-test/rewarded: filled"))
      << "the checks before the dump left the events to it: " << ads["events"].dump();
  EXPECT_EQ(dumps[1]["ads"]["events"], Json::array()) << "nothing happened since the last dump";
}

}  // namespace

namespace {

// A run's wall clock is its frames: the retry of a failed load comes 2 s of frames after
// the failure however fast the machine ran them, and two runs see the same thing.
TEST(ScriptAds, AFailedLoadIsTriedAgainOnTheRunsOwnClock) {
  // Without latency the first load fails near time 0, so its retry is due at about 2 s. The fill
  // is back from 1 s on, yet at 1.8 s nothing may be loaded; the `until` then runs to 2.3 s, just
  // past the retry.
  const std::string script =
      "ads latency 0\n"
      "ads fill Rewarded 0\n"
      "wait 1\n"
      "ads fill Rewarded 1\n"
      "wait 0.8\n"
      "expect ads.loaded != Rewarded\n"
      "until ads.loaded == Rewarded 0.5\n"
      "dump\n";
  // The seed is fixed so that the two runs differ in nothing but the real time they take.
  app::ScriptOptions options;
  options.seed = 5;
  const script_test::ScriptRun first = RunText(script, options);
  EXPECT_EQ(first.code, 0) << first.err;
  const script_test::ScriptRun second = RunText(script, options);
  // Compares the whole dump, so a value in it that followed the machine's clock could show up as a
  // difference.
  EXPECT_EQ(second.out, first.out);
}

}  // namespace
