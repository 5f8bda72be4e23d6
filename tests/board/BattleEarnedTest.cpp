// What the player earned stays from one battle screen to the next: the points of the
// level bar over PLAY AGAIN, HOME and an app that was killed; the theme applied last,
// while it is owned; and a booster already taken shows as taken on the next panel.

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/BoosterController.hpp"
#include "menus/LevelManager.hpp"
#include "menus/ThemeCtrl.hpp"
#include "services/Setting.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

using engine::Prefs;

class BattleEarnedTest : public BattleFixture {
 protected:
  // The board reaches the launcher and the player takes no continue: the final panel.
  void EndTheGame() {
    LoseTheGame();
    ASSERT_TRUE(Click("CloseReviveNow"));
    host->RunFor(0.5);
    ASSERT_TRUE(battle().gameOverPanel->activeInHierarchy());
  }

  // Presses a button of the final panel that loads the battle screen again, and waits
  // until the new screen runs.
  void LeaveBy(const char* button) {
    const engine::ObjectHandle old = battle().gameObject().handle();
    ASSERT_TRUE(Click(button));
    host->RunFor(2);
    ASSERT_NE(BattleCtrl::Instance(), nullptr);
    ASSERT_NE(battle().gameObject().handle(), old) << "the battle screen was not loaded again";
  }

  enum class Way { PlayAgain, Home, KilledApp };
  void Leave(Way way) {
    switch (way) {
      case Way::PlayAgain:
        EndTheGame();
        LeaveBy("OnClickRestart");
        break;
      case Way::Home:
        EndTheGame();
        LeaveBy("OnClickHome");
        break;
      case Way::KilledApp:
        // No background, no quit: what the store wrote of its own accord (its timed
        // write, once its writer thread is done) is all there is.
        host->RunFor(1.5);
        host->store().WaitIdle();
        KillAndRelaunch();
        break;
    }
  }

  LevelManager& levels() { return *LevelManager::instance; }
  ThemeCtrl& themes() { return *ThemeCtrl::Instance(); }
  bool Shown(const char* name) {
    const engine::GameObject* object = world().FindObject(name);
    return object != nullptr && object->activeInHierarchy();
  }
};

// --- the level bar ----------------------------------------------------------------------

TEST_F(BattleEarnedTest, ThePointsOfTheLevelBarStayOverPlayAgainHomeAndAKilledApp) {
  struct Case {
    const char* name;
    Way way;
  };
  const Case cases[] = {
      {"PLAY AGAIN", Way::PlayAgain},
      {"HOME", Way::Home},
      {"the app killed in play and started again", Way::KilledApp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBattle([] {
      Prefs::SetInt("LEVEL", 2);
      Prefs::SetInt("LEVELVAL", 3);
      Prefs::SetInt("STNL", 15);
    });
    StartGame();
    for (int i = 0; i < 7; ++i) MergeOnce();
    ASSERT_EQ(levels().CurrentScore(), 10);
    Leave(c.way);
    EXPECT_EQ(levels().CurrentLevel(), 2);
    EXPECT_EQ(levels().CurrentScore(), 10);
    EXPECT_EQ(levels().levelSlider->value(), 10) << "the bar shows the points";
    EXPECT_EQ(levels().levelSlider->maxValue(), 15);
    EXPECT_EQ(Prefs::GetInt("LEVELVAL", -1), 10);
    CloseBattle();
  }
}

// Points that raise the level are stored with it: the next screen counts on from what
// was left over.
TEST_F(BattleEarnedTest, ALevelUpStoresTheLevelAndThePointsLeftOver) {
  LoadBattle([] { Prefs::SetInt("LEVELVAL", 9); });
  StartGame();
  levels().AddScore(3);
  EXPECT_EQ(Prefs::GetInt("LEVEL"), 2);
  EXPECT_EQ(Prefs::GetInt("LEVELVAL", -1), 2);
  EXPECT_EQ(Prefs::GetInt("STNL"), 15);
}

// --- the theme --------------------------------------------------------------------------

TEST_F(BattleEarnedTest, ABoughtThemeIsTheThemeOfTheNextGame) {
  LoadBattle([] { Prefs::SetInt("Setting_KeyCoin", 1200); });
  StartGame();
  EndTheGame();
  ASSERT_TRUE(Click("OnTouchBtnTheme"));
  host->RunFor(0.4);
  ASSERT_TRUE(Click("OnClickChooseTheme(1)"));  // a mystery slot: a theme at random
  host->RunFor(0.4);
  const int bought = static_cast<int>(themes().CurTheme().id);
  ASSERT_GE(bought, 1);
  ASSERT_EQ(Setting::GetCoin(), 200);
  ASSERT_TRUE(Click("OnClickClose"));

  LeaveBy("OnClickRestart");

  const Theme& theme = themes().CurTheme();
  EXPECT_EQ(static_cast<int>(theme.id), bought);
  EXPECT_EQ(Setting::GetThemeId(), bought);
  EXPECT_EQ(engine::Camera::main()->clearColor, theme.bgColor);
  // PLAY AGAIN makes the first bullet at once: it is painted in the theme too.
  const BlockCtrl& bullet = *battle().curBullet;
  const int entry = BlockCtrl::ColorIndexOf(bullet.curNumber, static_cast<int>(theme.blockColors.size()));
  EXPECT_EQ(bullet.spriteRendererAbove->color(),
            theme.blockColors[static_cast<std::size_t>(entry)].blockColorAbove);

  ASSERT_TRUE(Click("OnClickPause"));
  LeaveBy("OnClickHome");  // the pause dialog's
  EXPECT_EQ(static_cast<int>(themes().CurTheme().id), bought) << "HOME keeps it too";
}

// The stored choice counts only for a theme the player owns and the table holds; the
// Default theme otherwise, which is then stored as the choice.
TEST_F(BattleEarnedTest, TheNextScreenStartsInTheStoredThemeOnlyWhileItIsOwned) {
  constexpr int kNone = -2;  // nothing stored
  struct Case {
    const char* name;
    int stored;
    int boughtKey;  // what the bought key of that id holds
    int expected;
  };
  const Case cases[] = {
      {"nothing chosen yet", kNone, kNone, 0},
      {"owned", 3, 1, 3},
      {"owned, stored as any positive number", 6, 2, 6},
      {"no longer owned", 3, 0, 0},
      {"never bought", 5, kNone, 0},
      {"not in the table", 42, 1, 0},
      {"the shop's placeholder id", -1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBattle([&] {
      if (c.stored == kNone) return;
      Setting::SetThemeId(c.stored);
      if (c.boughtKey != kNone)
        Prefs::SetInt("Setting_KeyBoughtThemeId_" + std::to_string(c.stored), c.boughtKey);
    });
    EXPECT_EQ(static_cast<int>(themes().CurTheme().id), c.expected);
    EXPECT_EQ(Setting::GetThemeId(), c.expected);
    EXPECT_EQ(engine::Camera::main()->clearColor,
              themes().themes[static_cast<std::size_t>(c.expected)].bgColor);
    CloseBattle();
  }
}

// A game restored after the app was killed in the background comes back in its theme,
// its blocks in that theme's colours.
TEST_F(BattleEarnedTest, ARestoredGameComesBackInItsTheme) {
  LoadBattle([] {
    Setting::SetBoughtThemeId(2, true);
    Setting::SetThemeId(2);
  });
  StartGame();
  Place(0, 2, 64);
  SetBullet(2);
  ShootAt(0);
  host->GoToBackground();
  KillAndRelaunch();
  ASSERT_EQ(Cell(0, 2), 64) << "the game was restored";
  const Theme& theme = themes().CurTheme();
  EXPECT_EQ(theme.id, ThemeId::Theme2);
  const int entry = BlockCtrl::ColorIndexOf(64, static_cast<int>(theme.blockColors.size()));
  EXPECT_EQ(battle().board[0][2]->spriteRendererAbove->color(),
            theme.blockColors[static_cast<std::size_t>(entry)].blockColorAbove);
}

// --- the boosters panel -----------------------------------------------------------------

struct CarriedBooster {
  const char* name;
  const char* byCoins;
  const char* byAd;
  const char* tick;
  const char* key;
};

const CarriedBooster kCarried[] = {
    {"512 block", "CustomBlock(coin)", "CustomBlock(ad)", "b1Tick", "B1"},
    {"next block", "NextBlock(coin)", "NextBlock(ad)", "b2Tick", "NEXTB"},
};

// A booster bought on the panel, then the app quit before the first shot: the next
// panel shows it TAKEN, as the bought one did, instead of selling it again; it is on.
TEST_F(BattleEarnedTest, ABoosterTakenBeforeTheAppWasQuitShowsTakenOnTheNextPanel) {
  for (const CarriedBooster& booster : kCarried) {
    SCOPED_TRACE(booster.name);
    LoadBattle([] { Prefs::SetInt("Setting_KeyCoin", 250); });
    ASSERT_TRUE(Click(booster.byCoins));
    ASSERT_EQ(Prefs::GetInt(booster.key), 1);
    host->Quit();
    KillAndRelaunch();

    ASSERT_TRUE(Shown("boostersPanel"));
    EXPECT_TRUE(Shown(booster.tick));
    EXPECT_FALSE(Click(booster.byCoins)) << "the panel sells it again";
    EXPECT_FALSE(Click(booster.byAd));
    EXPECT_EQ(Setting::GetCoin(), 150);
    for (const CarriedBooster& other : kCarried) {
      if (&other != &booster) {
        EXPECT_FALSE(Shown(other.tick)) << other.name;
      }
    }
    ASSERT_TRUE(Click("PlayGameNow"));
    if (std::string(booster.key) == "B1") {
      EXPECT_EQ(battle().curBullet->curNumber, 512);
    } else {
      EXPECT_NE(battle().rand, 0) << "the next block shows";
    }
    CloseBattle();
  }
}

// Whatever set the flag (a game left for HOME keeps its preview booster on), the panel
// says what is on: both flags set, both boosters taken.
TEST_F(BattleEarnedTest, ThePanelShowsEveryBoosterWhoseFlagIsSetAsTaken) {
  LoadBattle([] {
    Prefs::SetInt("B1", 1);
    Prefs::SetInt("NEXTB", 1);
  });
  for (const CarriedBooster& booster : kCarried) {
    SCOPED_TRACE(booster.name);
    EXPECT_TRUE(Shown(booster.tick));
    EXPECT_FALSE(Shown(booster.byCoins));
    EXPECT_FALSE(Shown(booster.byAd));
  }
}

}  // namespace
