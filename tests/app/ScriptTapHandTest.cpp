// The tap hand of a player's first game: beside the start prompt only while nothing
// lies over it, gone once the game starts, and never in a later game.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/ScriptHarness.hpp"

namespace {

using script_test::RunText;

TEST(ScriptTapHand, TheFirstGameShowsTheHandBesideTheUncoveredStartPromptOnly) {
  const std::string firstGame =
      "expect widgets.tapHand == false\n"  // under the boosters panel
      "click PlayGameNow\nwait 0.3\nexpect widgets.tapHand == true\nexpect widgets.howToPlay == true\n"
      "click OnClickPause\nwait 0.1\nexpect widgets.tapHand == false\nexpect widgets.howToPlay == false\n"
      "click OnClickResume\nwait 0.1\nexpect widgets.tapHand == true\n"
      "tap 0 0\nwait 0.1\nexpect widgets.tapHand == false\nexpect widgets.howToPlay == false\n";
  const script_test::ScriptRun first = RunText(firstGame);
  EXPECT_EQ(first.code, 0) << first.err;

  const script_test::ScriptRun later = RunText(
      "pref Setting_KeyPlayCount 2\nclick PlayGameNow\nwait 0.3\nexpect widgets.tapHand == false\n"
      "expect widgets.howToPlay == false\n");
  EXPECT_EQ(later.code, 0) << later.err;
}

}  // namespace
