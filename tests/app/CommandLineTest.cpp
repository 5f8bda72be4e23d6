/*
 * Table-driven checks of the command-line parser: an argument list goes through
 * app::ParseCommandLine, which reports a refusal as a non-empty error text, and an accepted line
 * has its Options inspected. The advertisement choice takes a second step, in which the parsed
 * options and the TWOFOLD_ADS text go to app::WindowAdsServed. The last two tests search
 * app::UsageText as plain text, so a listed option or exit status that drops out of the help fails
 * here. No state passes from one case to the next, so rows can be added in any order.
 */
#include <gtest/gtest.h>

#include "app/AutoplayHeadless.hpp"
#include "app/CommandLine.hpp"
#include "app/DataFolderClaim.hpp"
#include "app/ScriptDriver.hpp"
#include "app/WindowHost.hpp"

namespace {

// Modes that an option implies count in the conflict rules as well. --games 3 turns headless on by
// itself, so adding --trace-startup is refused just as it is beside a written --headless; --script
// - with --fullscreen fails for the same reason.
TEST(CommandLineTest, OptionsAreReadAndMistakesNamed) {
  // The program's own name is not part of args; an empty list means a start with no options. A
  // null check belongs only with ok == false: the loop calls check for every row that is ok, and
  // calling an empty std::function throws std::bad_function_call.
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::function<bool(const app::Options&)> check;
  };
  // Neighbouring rows mark the edge of a rule. --no-ads with --ads none is accepted because both
  // say the same, while --ads all with --no-ads contradict each other and are refused. The x in a
  // screen size may be a capital, but ALL is not a value of --ads. --data-dir=/tmp/a=b is cut at
  // its first equals sign, so the folder keeps the second one.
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
      {{"--fullscreen", "--autoplay"},
       true,
       [](const app::Options& o) { return o.fullscreen && o.autoplay && !o.headless; }},
      {{}, true, [](const app::Options& o) { return !o.fullscreen; }},
      // Fullscreen is the window's.
      {{"--headless", "--fullscreen"}, false, nullptr},
      {{"--script", "-", "--fullscreen"}, false, nullptr},
      {{"--fullscreen=yes"}, false, nullptr},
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
      // A value after an equals sign, for every option that takes one.
      {{"--seed=7"}, true, [](const app::Options& o) { return o.seed == std::optional<std::uint64_t>(7); }},
      {{"--games=3", "--chaos"},
       true,
       [](const app::Options& o) { return o.games == 3 && o.headless && o.chaos; }},
      {{"--data-dir=/tmp/x"},
       true,
       [](const app::Options& o) { return o.dataDir == "/tmp/x" && !o.headless; }},
      {{"--data-dir=/tmp/a=b"}, true, [](const app::Options& o) { return o.dataDir == "/tmp/a=b"; }},
      {{"--headless", "--script=-"}, true, [](const app::Options& o) { return o.script == "-"; }},
      {{"--ads=none"}, true, [](const app::Options& o) { return o.ads == app::AdsServed::None; }},
      {{"--headless", "--screen=720x1600"},
       true,
       [](const app::Options& o) { return o.screen.width == 720 && o.screen.height == 1600; }},
      {{"--frames=5", "--headless"}, true, [](const app::Options& o) { return o.frames == 5 && o.headless; }},
      {{"--games=0"}, false, nullptr},
      {{"--seed="}, false, nullptr},
      {{"--ads=some"}, false, nullptr},
      {{"--screen=1080"}, false, nullptr},
      {{"--frames=x"}, false, nullptr},
      // An empty folder or script would quietly mean none.
      {{"--data-dir="}, false, nullptr},
      {{"--data-dir", ""}, false, nullptr},
      {{"--headless", "--script="}, false, nullptr},
      // A switch takes no value.
      {{"--headless=yes"}, false, nullptr},
      {{"--verbose=1"}, false, nullptr},
      {{"--no-ads=1"}, false, nullptr},
      {{"--fly=1"}, false, nullptr},
      // Whole games as earlier versions wrote them: the autoplay is the games' player.
      {{"--headless", "--autoplay", "--games", "3"},
       true,
       [](const app::Options& o) { return o.headless && o.games == 3 && !o.autoplay; }},
      {{"--autoplay", "--games=4", "--headless", "--chaos"},
       true,
       [](const app::Options& o) { return o.headless && o.games == 4 && o.chaos; }},
      {{"--headless", "--autoplay"}, false, nullptr},
      {{"--headless", "--autoplay", "--frames", "600"}, false, nullptr},
      // A script never opens the window either; it is one run, not two.
      {{"--script", "-"}, true, [](const app::Options& o) { return o.headless && o.script == "-"; }},
      {{"--script", "-", "--autoplay"}, false, nullptr},
      {{"--headless", "--script", "-", "--games", "2"}, false, nullptr},
      // A script and whole games count their own frames.
      {{"--games", "2", "--frames", "10"}, false, nullptr},
      {{"--headless", "--script", "-", "--frames", "10"}, false, nullptr},
  };
  // Expectations here do not end the test, so one run names every row that fails instead of only
  // the first.
  for (const Case& c : cases) {
    const app::ParseResult parsed = app::ParseCommandLine(c.args);
    // The label identifies a row in the failure text: {"--games", "3"} becomes "--games 3 ". The
    // empty list would leave nothing to read, hence "(none)".
    std::string joined = c.args.empty() ? "(none)" : "";
    for (const std::string& arg : c.args) joined += arg + " ";
    // Fails in both directions, for a mistake that was let through and for a good line that was
    // refused; in the second case the parser's own message says why.
    EXPECT_EQ(parsed.error.empty(), c.ok) << joined << ": " << parsed.error;
    // This asks what the row expects, not what the parser answered, because refused rows have no
    // check to call. A good line refused by mistake still has its options checked, so it can
    // report two failures.
    if (c.ok) {
      EXPECT_TRUE(c.check(parsed.options)) << joined;
    }
  }
}

// What the window serves: the command line's choice first, then TWOFOLD_ADS=0, and
// rewarded advertisements only when neither says.
TEST(CommandLineTest, TheWindowServesRewardedAdsUnlessToldOtherwise) {
  // A null adsSetting means that the variable is not set, which differs from set but empty. Both
  // keep the rewarded default, as does "1"; among these rows only "0" turns the advertisements
  // off.
  struct Case {
    std::vector<std::string> args;
    const char* adsSetting;
    app::AdsServed served;
  };
  // Each source is tried alone and against the other. With "0", no option gives None but --ads all
  // still gives All, so the setting cannot override a written choice; with "1", --no-ads stays
  // None. The setting is passed in as an argument, so the test need not change the process
  // environment.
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
    // Options from a refused line would say nothing about which advertisements are served, so the
    // test stops here instead of comparing them.
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    // A std::string must not be built from a null pointer, so the unset case gets its own word.
    // That also keeps it apart from the empty setting in the output: "TWOFOLD_ADS=(unset)" against
    // "TWOFOLD_ADS=".
    std::string named = "TWOFOLD_ADS=" + std::string(c.adsSetting == nullptr ? "(unset)" : c.adsSetting);
    for (const std::string& arg : c.args) named += " " + arg;
    EXPECT_EQ(app::WindowAdsServed(parsed.options, c.adsSetting), c.served) << named;
  }
}

// A refusal of what earlier versions or a slip of the hand wrote says what to give instead.
TEST(CommandLineTest, RefusalsSayWhatToGiveInstead) {
  // The text in said is a fragment that the error has to contain, so the wording around it may
  // change freely. Each line should have one mistake to report: --chaos=on comes with --games 2,
  // because --chaos without games is refused for a different reason.
  const struct {
    std::vector<std::string> args;
    const char* said;
  } cases[] = {
      {{"--autoplay", "--games", "3"},
       "give --games N alone for whole games, --autoplay alone for the window"},
      {{"--headless", "--autoplay"}, "headless, the game plays itself with --games N"},
      {{"--data-dir="}, "--data-dir needs a folder"},
      {{"--games"}, "--games needs a whole number from 1 to 100000"},
      {{"--seed"}, "--seed needs a whole number"},
      {{"--chaos=on", "--games", "2"}, "--chaos takes no value"},
      {{"--fly=1"}, "unknown option: --fly=1"},
      {{"--games", "2", "--frames", "10"}, "--frames N goes with the window or --headless alone"},
  };
  for (const auto& c : cases) {
    const std::string error = app::ParseCommandLine(c.args).error;
    // A line accepted by mistake is caught too: its error is empty, the search finds nothing and
    // returns npos. Every row needs at least one argument, since args[0] labels the failure.
    EXPECT_NE(error.find(c.said), std::string::npos) << c.args[0] << ": " << error;
  }
}

// Every status the program ends with is explained, whichever run it comes from.
TEST(CommandLineTest, TheUsageListsEveryExitStatus) {
  const std::string usage = app::UsageText();
  // Apart from 0, the numbers come from the app's constants, so renumbering one without changing
  // the help fails here. A new exit status needs a row of its own to be covered.
  const struct {
    const char* from;
    int status;
  } cases[] = {
      {"a normal end", 0},
      {"bad options", app::kExitBadOptions},
      {"the data folder in use", app::kExitDataFolderInUse},
      {"no display", app::kExitNoDisplay},
      {"no window from the display", app::kExitNoWindow},
      {"a script's failed check", app::kScriptCheckFailed},
      {"a script error", app::kScriptInvalid},
      {"a game past its frame limit", app::kAutoplayStuck},
      {"a frozen battle", app::kAutoplayFrozen},
      {"a broken invariant", app::kAutoplayBroken},
  };
  // The line break, the two spaces before and the two after tie the number to the start of an
  // entry. Status 2 is looked for as "\n  2  ", which neither an entry for 12 nor a 2 inside a
  // sentence can match.
  for (const auto& c : cases)
    EXPECT_NE(usage.find("\n  " + std::to_string(c.status) + "  "), std::string::npos) << c.from;
  // The man page's EXIT STATUS section is made from this heading, so its spelling matters beyond
  // the help itself.
  EXPECT_NE(usage.find("exit status:\n"), std::string::npos);
}

// The list is kept by hand: an option added to the parser is covered only once its name is added
// here too.
TEST(CommandLineTest, TheUsageNamesEveryOption) {
  const std::string usage = app::UsageText();
  // The spaces make the search match a whole name at its entry: "  --ads " is not found inside "
  // --no-ads ", where a single space comes before the dashes and "no-" follows them. The space at
  // the end also asks for a value name or a description after the option.
  for (const char* option : {"--help", "--version", "--headless", "--script", "--autoplay", "--games",
                             "--chaos", "--frames", "--data-dir", "--seed", "--screen", "--ads", "--no-ads",
                             "--verbose", "--trace-startup", "--fullscreen"})
    EXPECT_NE(usage.find(std::string("  ") + option + " "), std::string::npos) << option;
}

}  // namespace
