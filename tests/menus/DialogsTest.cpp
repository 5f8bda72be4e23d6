/*
 * Drives the menu dialogs the way a player would and checks what they show, store and play. A test
 * builds a battle screen, calls a dialog's handlers directly, then lets the headless host run for
 * fractions of a second and reads widgets, stored settings, opened pages or recorded sounds. Timed
 * checks sample shortly before and after an expected moment, so the lengths passed to RunFor add
 * up to a timeline from the triggering call. Dialogs affect one another through stored values such
 * as the sound switch, play count and coin balance, which is why those are set before the call
 * that reads them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "MenusTestSupport.hpp"
#include "ads/AdsShow.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/store/Prefs.hpp"
#include "services/Setting.hpp"
#include "services/SocialUtil.hpp"
#include "services/WebPages.hpp"

namespace {

using engine::Prefs;
using menus_test::MenusScreen;

// The menus of a battle screen after their first activations.
struct StartedMenus : MenusScreen {
  // This one frame hides the dialogs that are authored active, such as pause and rate. Without it
  // they would still be showing when a test begins.
  explicit StartedMenus(menus_test::MenusOptions options = {}) : MenusScreen(options) { host.Frame(); }
  MenuCtrl& m() { return *menus; }
};

bool Shown(const engine::Component& c) { return c.gameObject().activeSelf(); }

// The game over dialog is left out of the table because its Show runs a cover fade and does not
// activate the dialog, as a later test checks.
TEST(DialogsTest, ShowActivatesAndHideDeactivates) {
  StartedMenus s;
  struct Case {
    const char* name;
    std::function<void()> show, hide;
    const MenuBaseCtrl* dialog;
  };
  // The lambdas hold the screen by reference, so it is declared before the table. The shop is
  // closed through its click handler, the others through Hide.
  const Case cases[] = {
      {"battle", [&] { s.m().menuBattle->Show(); }, [&] { s.m().menuBattle->Hide(); }, s.m().menuBattle},
      {"pause", [&] { s.m().menuPause->Show(); }, [&] { s.m().menuPause->Hide(); }, s.m().menuPause},
      {"theme shop", [&] { s.m().menuTheme->Show(); }, [&] { s.m().menuTheme->OnClickClose(); },
       s.m().menuTheme},
      {"rate", [&] { s.m().menuRate->Show(); }, [&] { s.m().menuRate->Hide(); }, s.m().menuRate},
      {"congratulations", [&] { s.m().menuCongrats->Show(2048, false); }, [&] { s.m().menuCongrats->Hide(); },
       s.m().menuCongrats},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hiding first gives each dialog the same starting point: the battle overlay is already
    // showing after the first frame, and Show would otherwise prove nothing for it.
    c.hide();
    EXPECT_FALSE(Shown(*c.dialog));
    c.show();
    EXPECT_TRUE(Shown(*c.dialog));
    c.hide();
    EXPECT_FALSE(Shown(*c.dialog));
  }
}

TEST(MenuCongratsCtrlTest, ShowingWritesTheValueOnTwoLinesAndFadesTheDialogIn) {
  struct Case {
    int num;
    const char* message;
  };
  for (const Case& c : {Case{2048, "Congratulations!\nYou have achieved 2048."},
                        Case{16384, "Congratulations!\nYou have achieved 16384."}}) {
    SCOPED_TRACE(c.num);
    StartedMenus s;
    MenuCongratsCtrl& congrats = *s.m().menuCongrats;
    // Both parts are set to the opposite of what is expected, so the checks pass only if Show
    // itself switches them.
    congrats.popup->SetActive(false);
    congrats.loading->SetActive(true);

    congrats.Show(c.num, false);

    EXPECT_TRUE(Shown(congrats));
    EXPECT_TRUE(congrats.popup->activeSelf());
    EXPECT_FALSE(congrats.loading->activeSelf());
    EXPECT_FALSE(Shown(*congrats.speedUpTxt));
    EXPECT_EQ(congrats.congratsTxt->text(), c.message);
    // The fade starts from half opacity in the same call, before any frame runs. It is still under
    // way after 0.5 s and has reached full opacity by 1.05 s.
    EXPECT_FLOAT_EQ(congrats.canvasGroup->alpha(), 0.5f);
    s.host.RunFor(0.5);
    EXPECT_GT(congrats.canvasGroup->alpha(), 0.5f);
    EXPECT_LT(congrats.canvasGroup->alpha(), 1.0f);
    s.host.RunFor(0.55);
    EXPECT_FLOAT_EQ(congrats.canvasGroup->alpha(), 1.0f);
  }
}

// The on icon is enabled exactly when effect sounds are on.
void ExpectIcons(const engine::Image& on, const engine::Image& off, bool soundOn) {
  EXPECT_EQ(on.enabled(), soundOn);
  EXPECT_EQ(off.enabled(), !soundOn);
}

// Both dialogs flip one stored value but own separate icons, so a dialog's icons can go stale
// while the other one is used. The test crosses from pause to game over and back to see that
// showing a dialog reads the value again.
TEST(SoundSwitchTest, EachDialogsSwitchFlipsTheOneStoredSettingAndItsIcons) {
  StartedMenus s;
  MenuPauseCtrl& pause = *s.m().menuPause;
  MenuGameOverCtrl& gameOver = *s.m().menuGameOver;
  pause.Show();
  ExpectIcons(*pause.soundOnImg, *pause.soundOffImg, true);

  pause.OnTouchBtnSound();
  // The fallback passed here is 1, so reading 0 proves that the touch really stored something.
  EXPECT_EQ(Prefs::GetInt(AudioCtrl::Key_EnableEffect, 1), 0);
  ExpectIcons(*pause.soundOnImg, *pause.soundOffImg, false);
  gameOver.Show(0, false);
  ExpectIcons(*gameOver.soundOnImg, *gameOver.soundOffImg, false);

  gameOver.OnTouchBtnSound();
  EXPECT_EQ(Prefs::GetInt(AudioCtrl::Key_EnableEffect, 1), 1);
  ExpectIcons(*gameOver.soundOnImg, *gameOver.soundOffImg, true);
  // The setting was changed from the other dialog, and the pause icons are expected to catch up
  // when the dialog is shown again.
  pause.Hide();
  pause.Show();
  ExpectIcons(*pause.soundOnImg, *pause.soundOffImg, true);
}

// Show raises the stored display count and the button depends on that count, so it appears at 3
// and 6. Six showings cover two rounds; a button offered just once would fail at the sixth.
TEST(MenuRateCtrlTest, TheNeverButtonIsOfferedOnEveryThirdShowing) {
  StartedMenus s;
  MenuRateCtrl& rate = *s.m().menuRate;
  std::vector<bool> neverOffered;
  for (int showing = 1; showing <= 6; ++showing) {
    rate.Show();
    EXPECT_TRUE(Shown(rate));
    EXPECT_EQ(SocialUtil::GetRateDialogDisplayNum(), showing);
    neverOffered.push_back(rate.neverRateBtn->activeSelf());
    rate.Hide();
  }
  EXPECT_EQ(neverOffered, (std::vector<bool>{false, false, true, false, false, true}));
}

TEST(MenuGameOverCtrlTest, TheCoverFadesInAndOutAroundTheRateCheckWithoutShowingTheDialog) {
  StartedMenus s;
  MenuGameOverCtrl& gameOver = *s.m().menuGameOver;
  // Seven is not a multiple of ten, so the rate dialog stays out of the way and the cover's fade
  // is seen alone.
  Setting::SetPlayCount(7);
  gameOver.cover->SetColor(gameOver.cover->color().WithAlpha(0));

  gameOver.Show(1234, false);

  EXPECT_FALSE(Shown(gameOver));
  // The samples fall at 0.25, 0.55 and 1.05 s after Show: rising, just past the peak near 0.5 s,
  // and finished at zero alpha.
  s.host.RunFor(0.25);
  EXPECT_GT(gameOver.cover->color().a, 0.0f);
  EXPECT_LT(gameOver.cover->color().a, 1.0f);
  s.host.RunFor(0.3);
  EXPECT_GT(gameOver.cover->color().a, 0.8f) << "darkest around half a second";
  s.host.RunFor(0.5);
  EXPECT_FLOAT_EQ(gameOver.cover->color().a, 0.0f);
  EXPECT_FALSE(Shown(gameOver));
}

// Opening needs three things at once: a play count divisible by ten, no stored rating and no
// stored refusal. Waiting for an advertisement moves the moment from 0.5 s to 0.9 s.
TEST(MenuGameOverCtrlTest, TheRateDialogOpensAtTheDarkestMomentOfEveryTenthPlayUntilRatedOrDeclined) {
  struct Case {
    const char* name;
    int playCount;
    bool rated, neverRate, delayForAds;
    double opensAt;  // seconds after Show; 0: never
  };
  // Nine and eleven sit on both sides of a tenth play. The last two rows use counts that would
  // open the dialog, 10 and 30, so only the stored flag can be what stops it.
  const Case cases[] = {
      {"tenth play", 10, false, false, false, 0.5},
      {"twentieth play, waiting for an advertisement", 20, false, false, true, 0.9},
      {"ninth play", 9, false, false, false, 0},
      {"eleventh play", 11, false, false, false, 0},
      {"already rated", 10, true, false, false, 0},
      {"never again", 30, false, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartedMenus s;
    Setting::SetPlayCount(c.playCount);
    if (c.rated) Prefs::SetInt(SocialUtil::KeyRated, 1);
    if (c.neverRate) SocialUtil::NeverRate();
    const MenuRateCtrl& rate = *s.m().menuRate;

    s.m().menuGameOver->Show(0, c.delayForAds);

    if (c.opensAt > 0) {
      // Checks a window of 0.05 s on each side of the expected moment: for 0.5 the dialog is
      // closed at 0.45 s and open at 0.55 s.
      s.host.RunFor(c.opensAt - 0.05);
      EXPECT_FALSE(Shown(rate));
      s.host.RunFor(0.1);
      EXPECT_TRUE(Shown(rate));
      EXPECT_EQ(SocialUtil::GetRateDialogDisplayNum(), 1);
    } else {
      // Runs well past the later of the two opening times, 0.9 s, so a late opening would be
      // caught too.
      s.host.RunFor(1.5);
      EXPECT_FALSE(Shown(rate));
      EXPECT_EQ(SocialUtil::GetRateDialogDisplayNum(), 0);
    }
  }
}

// A theme change paints the cover with the background colour but has to keep the cover's current
// alpha, both halfway through a fade and after it. Taking over the theme colour whole would leave
// an opaque cover over the panel.
TEST(MenuGameOverCtrlTest, ANewThemeRepaintsTheCoverWithoutMakingItOpaque) {
  StartedMenus s;
  MenuGameOverCtrl& gameOver = *s.m().menuGameOver;
  gameOver.Show(0, false);
  s.host.RunFor(0.5);
  const float midway = gameOver.cover->color().a;
  s.themes->SetTheme(3);
  // The alpha is set to 1 on the cover's side so that this line compares only the colour channels;
  // the next one checks the alpha.
  EXPECT_EQ(gameOver.cover->color().WithAlpha(1), s.themes->CurTheme().bgColor);
  EXPECT_FLOAT_EQ(gameOver.cover->color().a, midway);
  s.host.RunFor(1);
  s.themes->SetTheme(1);
  EXPECT_FLOAT_EQ(gameOver.cover->color().a, 0.0f) << "the final panel stays in view";
}

// The 25 coins are split by whole division over the coin objects, and the last one brings the
// remainder. With four coins the share is 6, so 100 goes to 106, 112, 118 and then 125; with three
// it is 8, giving 8, 16 and 25.
TEST(MenuGameOverCtrlTest, ARewardStoresTwentyFiveCoinsAtOnceAndCountsTheBalanceUpCoinByCoin) {
  struct Case {
    int coins, balance;
    std::vector<int> shown;  // at 0.5 s, then every 0.1 s
  };
  for (const Case& c : {Case{4, 100, {106, 112, 118, 125}}, Case{3, 0, {8, 16, 25}}, Case{1, 975, {1000}}}) {
    SCOPED_TRACE(c.coins);
    menus_test::MenusOptions options;
    // Show does not activate this dialog, so authoring it visible is how a test gets an active
    // one.
    options.gameOverVisible = true;
    options.rewardCoins = c.coins;
    StartedMenus s(options);
    MenuGameOverCtrl& gameOver = *s.m().menuGameOver;
    Setting::SetCoin(c.balance);
    // Puts the starting balance on the label, which the count later leaves from. The stored value
    // alone would not show whether the label waits for the first coin.
    gameOver.UpdateCoin();

    gameOver.OnEvent_VideoRewarded(nullptr, nullptr);

    EXPECT_EQ(Setting::GetCoin(), c.balance + 25) << "stored in full before any animation";
    EXPECT_FALSE(gameOver.rewardBtnContainer->activeSelf());
    EXPECT_TRUE(gameOver.animCoins->activeSelf());
    // Stopping at 0.45 s and then stepping by 0.1 s samples at 0.55, 0.65 and so on, midway
    // between arrivals, so small timing differences cannot move a coin into the wrong sample.
    s.host.RunFor(0.45);
    EXPECT_EQ(gameOver.coinTxt->text(), std::to_string(c.balance)) << "nothing has arrived yet";
    std::vector<int> shown;
    for (std::size_t step = 0; step < c.shown.size(); ++step) {
      s.host.RunFor(0.1);
      shown.push_back(std::stoi(std::string(gameOver.coinTxt->text())));

      if (step == 0) {
        EXPECT_FALSE(gameOver.animCoins->activeSelf()) << "the coins vanish at the first step";
      }
    }

    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(menus_test::Sounds::Played(s.host), std::vector<std::string>(c.shown.size(), "rewardCoin"));
    EXPECT_FLOAT_EQ(gameOver.btnsContainer->anchoredPosition().y, 188.0f)
        << "the buttons took the reward's place";
  }
}

// A balance edited up near the top stops there, and so does its count: the display never
// shows more than was stored.
TEST(MenuGameOverCtrlTest, AtTheTopOfTheBalanceTheRewardCountsUpToWhatWasStored) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int balance;
    std::vector<int> shown;  // at 0.5 s, then every 0.1 s
  };
  // The split uses what was really added, not 25. From kMax - 10 only 10 fit, so four coins bring
  // 2 each and the last one lands on kMax, 4 above the third. At kMax nothing is added, yet the
  // four steps still run and show the same number.
  for (const Case& c :
       {Case{kMax - 10, {kMax - 8, kMax - 6, kMax - 4, kMax}}, Case{kMax, {kMax, kMax, kMax, kMax}}}) {
    SCOPED_TRACE(c.balance);
    menus_test::MenusOptions options;
    options.gameOverVisible = true;
    options.rewardCoins = 4;
    StartedMenus s(options);
    MenuGameOverCtrl& gameOver = *s.m().menuGameOver;
    Setting::SetCoin(c.balance);
    gameOver.UpdateCoin();

    gameOver.OnEvent_VideoRewarded(nullptr, nullptr);

    EXPECT_EQ(Setting::GetCoin(), kMax);
    s.host.RunFor(0.45);
    std::vector<int> shown;
    for (std::size_t step = 0; step < c.shown.size(); ++step) {
      s.host.RunFor(0.1);
      shown.push_back(std::stoi(std::string(gameOver.coinTxt->text())));
    }
    EXPECT_EQ(shown, c.shown);
  }
}

// No frame runs between the touch and the checks, so the refusal is handled within the touch
// itself: button back, spinner off, balance untouched.
TEST(MenuGameOverCtrlTest, ARewardedVideoThatDoesNotRewardGivesTheButtonBack) {
  menus_test::MenusOptions options;
  options.gameOverVisible = true;
  StartedMenus s(options);
  menus_test::Wake<AdsShow>(s.world(), "AdsShow", [](AdsShow&) {});
  s.host.Frame();
  MenuGameOverCtrl& gameOver = *s.m().menuGameOver;
  Setting::SetCoin(40);
  // Capturing starts after the ad facade has had its first frame, so the message found below comes
  // from the touch.
  engine::LogCapture log;

  gameOver.OnTouchBtnReward();

  EXPECT_TRUE(log.Contains("'rewarded_coins'"));
  EXPECT_TRUE(gameOver.rewardBtn->activeSelf());
  EXPECT_FALSE(gameOver.waitting->activeSelf()) << "no spinner waiting for an answer that came";
  EXPECT_TRUE(gameOver.rewardBtnContainer->activeSelf());
  EXPECT_EQ(Setting::GetCoin(), 40);

  // The same dialog is then given a real reward, which shows that the refusal did not stop it
  // listening: 40 + 25 = 65, and the reward button goes.
  AdsShow::instance->HandOutReward("rewarded_coins", true);
  EXPECT_EQ(Setting::GetCoin(), 65);
  EXPECT_FALSE(gameOver.rewardBtnContainer->activeSelf());
}

TEST(MenuGameOverCtrlTest, TheRateButtonOpensTheStorePageAndTheThemeButtonSwapsInTheShop) {
  menus_test::MenusOptions options;
  options.gameOverVisible = true;
  StartedMenus s(options);
  MenuGameOverCtrl& gameOver = *s.m().menuGameOver;

  gameOver.OnTouchBtnRate();
  // Comparing the whole list also proves that just one page was opened.
  EXPECT_EQ(s.host.openedUrls(), std::vector<std::string>{WebPages::storePage});
  EXPECT_TRUE(SocialUtil::IsRated());

  gameOver.OnTouchBtnTheme();
  EXPECT_FALSE(Shown(gameOver));
  EXPECT_TRUE(Shown(*s.m().menuTheme));
}

// The two flags are read with a fallback of 0, so a choice that stores nothing and a flag that is
// absent look alike. LATER leaves both at 0, which keeps the dialog eligible for a later tenth
// play.
TEST(MenuRateCtrlTest, EachChoiceClosesTheDialogAndStoresOnlyWhatItSays) {
  struct Case {
    const char* name;
    void (MenuRateCtrl::*choice)();
    int rated, neverRate;
    std::size_t pagesOpened;
  };
  const Case cases[] = {
      {"RATE", &MenuRateCtrl::OnClickRate, 1, 0, 1},
      {"LATER", &MenuRateCtrl::OnClickLater, 0, 0, 0},
      {"NEVER", &MenuRateCtrl::OnClickNever, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartedMenus s;
    MenuRateCtrl& rate = *s.m().menuRate;
    rate.Show();
    (rate.*c.choice)();
    EXPECT_FALSE(Shown(rate));
    EXPECT_EQ(Prefs::GetInt(SocialUtil::KeyRated, 0), c.rated);
    EXPECT_EQ(Prefs::GetInt(SocialUtil::KeyNeverRate, 0), c.neverRate);
    EXPECT_EQ(SocialUtil::GetRateDialogDisplayNum(), 1) << "only showing counts";
    EXPECT_EQ(s.host.openedUrls().size(), c.pagesOpened);
  }
}

TEST(MenuContinueCtrlTest, ACoinReviveWithTooFewCoinsChangesNothing) {
  StartedMenus s;
  MenuContinueCtrl& cont = *s.m().menuContinue;
  Setting::SetCoin(99);
  // A count of 1 that is read back with a fallback of 0 reveals a reset, a removal or a further
  // increase of the key.
  Prefs::SetInt("gameOverCount", 1);

  cont.CoinReviveClick();

  EXPECT_EQ(Setting::GetCoin(), 99);
  EXPECT_TRUE(cont.revivePanel->activeSelf());
  EXPECT_EQ(Prefs::GetInt("gameOverCount", 0), 1);
}

}  // namespace
