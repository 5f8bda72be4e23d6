// The end of a game as a player meets it, through scripts: the final panel with the
// game-over dialog's buttons, the rate request of every tenth play and its choices.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/ScriptHarness.hpp"

namespace {

using script_test::DumpsOf;
using script_test::RunText;
using script_test::StartOfGame;

// Gives up at the continue offer: the final panel shows, with the cover fading over it.
std::string GiveUp() { return "place 19 2 8\nuntil dialogs.menuContinue == true 20\nclick CloseReviveNow\n"; }

// A failed expect ends the script with a non-zero code and names its line in run.err, so the one
// check of run.code stands for every expect in the text. The order of the steps matters: the theme
// shop hides the dialog but leaves the panel, the first back key returns from the shop to the
// dialog, and the second must not open the pause dialog.
TEST(ScriptGameOver, TheFinalPanelShowsTheDialogsButtonsAndBalanceAndEachButtonWorks) {
  // The balance is set to 70 before play starts so that it differs from the 50 coins of a fresh
  // run. A reward paid by mistake would also show, as coins must still be 70 after the click.
  const std::string script =
      "pref Setting_KeyCoin 70\n" + StartOfGame() + GiveUp() +
      "expect widgets.cover > 0\n"
      "wait 1.1\n"
      "expect dialogs.gameOverPanel == true\nexpect dialogs.menuGameOver == true\n"
      "expect widgets.cover == 0\nexpect texts.gameOverCoinTxt == 70\n"
      "expect widgets.rewardBtn == true\nexpect widgets.gameOverSound == on\n"
      "click OnTouchBtnSound\nexpect widgets.gameOverSound == off\n"
      "expect prefs.Key_EnableEffect == 0\n"
      // No advertisement yet: the button comes straight back, no spinner.
      "click OnTouchBtnReward\nwait 0.4\n"
      "expect widgets.rewardBtn == true\n"
      "expect widgets.waitting == false\nexpect coins == 70\n"
      "click OnTouchBtnRate\nwait 0.4\n"
      "expect prefs.SocialUtil_KeyRated == 1\n"
      "click OnTouchBtnTheme\nwait 0.4\n"
      "expect dialogs.menuTheme == true\n"
      "expect dialogs.menuGameOver == false\nexpect dialogs.gameOverPanel == true\n"
      "key back\nexpect dialogs.menuTheme == false\nexpect dialogs.menuGameOver == true\n"
      "expect state == GameOver\nexpect timeScale == 1\n"
      "key back\nexpect dialogs.menuPause == false\n"
      "dump\n";
  const script_test::ScriptRun run = RunText(script);
  // This has to stop the test, because the checks below index into the dumps and a script that
  // broke off early has none.
  ASSERT_EQ(run.code, 0) << run.err;
  const auto dumps = DumpsOf(run);
  ASSERT_EQ(dumps.size(), 1u);
  // The log is turned back into text so that one search covers all its entries, wherever the event
  // sits among them.
  EXPECT_NE(dumps[0]["log"].dump().find("rewarded_coins"), std::string::npos);
  EXPECT_NE(dumps[0]["log"].dump().find("ShowSquareBanner 'BANNER_MREC'"), std::string::npos)
      << "the final panel asks for the square banner the first time it shows";
}

// The stored play count decides whether the question comes (10, 20 and 30 do, 11 does not), and
// the stored number of showings decides whether the never button is there: with 2 earlier showings
// it is, with 0 it is not.
TEST(ScriptGameOver, EveryTenthPlayTheCoverAsksForARatingUntilThePlayerAnswersForGood) {
  struct Case {
    const char* name;
    int playCount, shownBefore;
    const char* choice;  // empty: not offered
    bool neverOffered;
    const char* after;  // a check after the choice
  };
  const Case cases[] = {
      {"tenth play, later", 10, 0, "OnClickLater", false,
       "expect prefs.SocialUtil_KeyRateDialogDisplayNum == 1"},
      {"twentieth play, third showing, never", 20, 2, "OnClickNever", true,
       "expect prefs.SocialUtil_KeyNeverRate == 1"},
      {"thirtieth play, rate", 30, 0, "OnClickRate", false, "expect prefs.SocialUtil_KeyRated == 1"},
      {"eleventh play", 11, 0, "", false, "expect prefs.SocialUtil_KeyRateDialogDisplayNum == 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both counters are written before play starts, so the end of this game finds them. The
    // closing wait of 1.1 s outlasts the fade of the cover.
    std::string script = "pref Setting_KeyPlayCount " + std::to_string(c.playCount) + "\n" +
                         "pref SocialUtil_KeyRateDialogDisplayNum " + std::to_string(c.shownBefore) + "\n" +
                         StartOfGame() + GiveUp() + "wait 1.1\n";
    // An empty choice marks the case without a question, so the pointer itself must not be null.
    if (*c.choice == '\0') {
      script += "expect dialogs.menuRate == false\n";
    } else {
      // The never button is checked before the click, since any choice closes the dialog; the 0.4
      // s give the button time to act. The std::string around the true or false is needed because
      // two plain C strings cannot be added.
      script += "expect dialogs.menuRate == true\nexpect widgets.neverRateBtn == " +
                std::string(c.neverOffered ? "true" : "false") + "\nclick " + c.choice +
                "\nwait 0.4\nexpect dialogs.menuRate == false\n";
    }
    script += std::string(c.after) + "\n";
    const script_test::ScriptRun run = RunText(script);
    EXPECT_EQ(run.code, 0) << run.err;
  }
}

}  // namespace

namespace {

// Both cases play the same game and reach 512 points. Against no record that is a new best,
// against 5000 it is not, while the highest block is 512 either way.
TEST(ScriptGameOver, AGameThatBeatsTheRecordEndsWithNewBestAndItsHighestBlock) {
  struct Case {
    const char* name;
    std::string lead;
    bool newBest;
  };
  // The record counts as the screen found it: the home button loads the screen again.
  const std::string recordOf5000 =
      "pref Setting_KeyRecord 5000\nclick PlayGameNow\nwait 0.3\nclick OnClickPause\nclick "
      "OnClickHome\nframes 3\n";
  // The merge of two 256s scores 512.
  const Case cases[] = {{"a first record", "", true}, {"short of the record", recordOf5000, false}};
  for (const Case& c : cases) {
    // StartOfGame has to come before the bullet line, which is refused while the launcher is
    // empty. The lead goes first of all, so that the record is in place when this game begins.
    const std::string script = c.lead + StartOfGame() + "place 0 1 256\nbullet 256\n" +
                               script_test::ShotAt(1) + GiveUp() +
                               "wait 1.1\nexpect dialogs.gameOverPanel == true\n"
                               "expect widgets.newBest == " +
                               (c.newBest ? "true" : "false") + "\nexpect widgets.bestBlock == 512\n";
    const script_test::ScriptRun run = RunText(script);
    EXPECT_EQ(run.code, 0) << c.name << ": " << run.err;
  }
}

// With 60 coins the paid continue is refused: the notice appears, the balance stays at 60 and the
// offer remains open for another choice.
TEST(ScriptGameOver, AContinueWithTooFewCoinsSaysWhyAndLeavesTheOfferOpen) {
  const script_test::ScriptRun run =
      RunText("pref Setting_KeyCoin 60\n" + StartOfGame() +
              "place 19 2 8\nuntil dialogs.menuContinue == true 20\n"
              "click CoinReviveClick\n"
              "expect dialogs.notiObject == true\n"
              "expect dialogs.menuContinue == true\nexpect coins == 60\nexpect state == GameOver\ndump\n");
  ASSERT_EQ(run.code, 0) << run.err;
  // The dump is the last line of the script, so a zero exit code means there is one for back() to
  // return.
  EXPECT_EQ(DumpsOf(run).back()["texts"]["NotiTxt"], "Not Enough Coins");
}

}  // namespace
