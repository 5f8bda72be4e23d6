// Every button of the battle screen clicks once per press while sound effects are on
// and never while they are off: pressed for real, in the dialog that shows it.

#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuGameOverCtrl.hpp"
#include "menus/MenuRateCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "services/AudioCtrl.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

using engine::Prefs;

// Where the button is shown, and how a game gets there.
enum class Shown {
  BoostersPanel,   // at the start of a fresh game
  Overlay,         // during play
  Pause,           // after the pause button
  LevelPanel,      // a full level bar
  Congrats,        // a merge up to 2048
  Continue,        // game over
  FreeContinue,    // game over, with the free continue on offer
  FinalPanel,      // game over, continue refused
  GameOverDialog,  // the end-of-game dialog
  Rate,
  Themes,
  About,  // from the boosters panel
};

struct ButtonCase {
  const char* label;
  const char* button;
  Shown shown;
  // The sound switch: its own click obeys the switch as the press leaves it.
  bool switchesSound = false;
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.label; }

const ButtonCase kButtons[] = {
    {"BuyBlockWithCoins", "CustomBlock(coin)", Shown::BoostersPanel},
    {"BuyBlockWithAd", "CustomBlock(ad)", Shown::BoostersPanel},
    {"BuyPreviewWithCoins", "NextBlock(coin)", Shown::BoostersPanel},
    {"BuyPreviewWithAd", "NextBlock(ad)", Shown::BoostersPanel},
    {"RateUs", "RateUs", Shown::BoostersPanel},
    {"Privacy", "Privacy", Shown::BoostersPanel},
    {"Play", "PlayGameNow", Shown::BoostersPanel},
    {"BoostersThemes", "OnClickThemes", Shown::BoostersPanel},
    {"BoostersAbout", "OnClickAbout", Shown::BoostersPanel},
    {"AboutClose", "OnClickClose", Shown::About},
    {"Pause", "OnClickPause", Shown::Overlay},
    {"PauseResume", "OnClickResume", Shown::Pause},
    {"PauseRestart", "OnClickRestart", Shown::Pause},
    {"PauseHome", "OnClickHome", Shown::Pause},
    {"PauseSoundSwitch", "OnTouchBtnSound", Shown::Pause, true},
    {"LevelResume", "OnLevelClickResume", Shown::LevelPanel},
    {"LevelDoubleByAd", "ShowRewardedAd(3)", Shown::LevelPanel},
    {"CongratsOk", "OnClickOK", Shown::Congrats},
    {"ContinueWithCoins", "CoinReviveClick", Shown::Continue},
    {"ContinueWithAd", "OnTouchBtn_WatchAds", Shown::Continue},
    {"ContinueFree", "OnTouchBtn_YesContinue", Shown::FreeContinue},
    {"ContinueRefused", "CloseReviveNow", Shown::Continue},
    {"FinalRestart", "OnClickRestart", Shown::FinalPanel},
    {"FinalHome", "OnClickHome", Shown::FinalPanel},
    {"GameOverSoundSwitch", "OnTouchBtnSound", Shown::GameOverDialog, true},
    {"GameOverRate", "OnTouchBtnRate", Shown::GameOverDialog},
    {"GameOverThemes", "OnTouchBtnTheme", Shown::GameOverDialog},
    {"GameOverReward", "OnTouchBtnReward", Shown::GameOverDialog},
    {"Rate", "OnClickRate", Shown::Rate},
    {"RateLater", "OnClickLater", Shown::Rate},
    {"RateNever", "OnClickNever", Shown::Rate},
    {"ThemesClose", "OnClickClose", Shown::Themes},
};

class BattleButtonSoundTest : public BattleFixture,
                              public ::testing::WithParamInterface<std::tuple<ButtonCase, bool>> {
 protected:
  std::size_t Clicks() const {
    std::size_t clicks = 0;
    for (const engine::RecordedPlay& play : host->sounds().plays())
      clicks += play.clipName == "button" ? 1 : 0;
    return clicks;
  }

  bool ShownNow(const engine::GameObject& object) const { return object.activeInHierarchy(); }

  void LoseTheGame() {
    Place(0, 2, 8);
    battle().boardTrans->SetPosition({0, -25, 0});
    host->Frame();
    ASSERT_EQ(battle().curGameState, GameSate::GameOver);
    host->RunFor(0.6);  // the camera shake
    ASSERT_TRUE(ShownNow(MenuCtrl::Instance()->menuContinue->gameObject()));
  }

  void BringUp(Shown shown) {
    if (shown == Shown::BoostersPanel) return;
    if (shown == Shown::About) {
      ASSERT_TRUE(Click("OnClickAbout"));
      host->Frame();
      return;
    }
    StartGame();
    MenuCtrl& menus = *MenuCtrl::Instance();
    switch (shown) {
      case Shown::BoostersPanel:
      case Shown::About:
      case Shown::Overlay: break;
      case Shown::Pause: ASSERT_TRUE(Click("OnClickPause")); break;
      case Shown::LevelPanel: {
        LevelManager& levels = *LevelManager::instance;
        levels.AddScore(levels.scoreToNextLevel - levels.CurrentScore());
        host->RunFor(LevelManager::LevelPanelDelay + 0.1);
        ASSERT_TRUE(ShownNow(*levels.levelPanel));
        break;
      }
      case Shown::Congrats:
        Place(0, 0, 1024);
        SetBullet(1024);
        ShootAt(1);
        ASSERT_TRUE(ShownNow(menus.menuCongrats->gameObject()));
        break;
      case Shown::Continue: LoseTheGame(); break;
      case Shown::FreeContinue:
        LoseTheGame();
        MenuContinueCtrl::instance->withAdsBtn->SetActive(false);
        MenuContinueCtrl::instance->freeAdsBtn->SetActive(true);
        break;
      case Shown::FinalPanel:
      case Shown::GameOverDialog:
        LoseTheGame();
        ASSERT_TRUE(Click("CloseReviveNow"));
        ASSERT_TRUE(ShownNow(*battle().gameOverPanel));
        ASSERT_TRUE(ShownNow(menus.menuGameOver->gameObject()));
        break;
      case Shown::Rate:
        // The third showing offers the never button too.
        Prefs::SetInt("SocialUtil_KeyRateDialogDisplayNum", 2);
        menus.menuRate->Show();
        break;
      case Shown::Themes: menus.menuTheme->Show(); break;
    }
    host->Frame();
  }
};

TEST_P(BattleButtonSoundTest, APressClicksOnceWhileEffectsAreOnAndNeverWhileOff) {
  const auto& [button, effectsOn] = GetParam();
  LoadBattle([on = effectsOn] {
    Prefs::SetInt("Setting_KeyCoin", 250);
    Prefs::SetInt(std::string(AudioCtrl::Key_EnableEffect), on ? 1 : 0);
  });
  BringUp(button.shown);
  ASSERT_FALSE(HasFatalFailure());
  const std::size_t before = Clicks();

  ASSERT_TRUE(Click(button.button)) << button.button << " is not shown";
  host->RunFor(0.5);  // a late or second click would be heard by now

  const bool onAfterThePress = Prefs::GetInt(std::string(AudioCtrl::Key_EnableEffect), 1) == 1;
  if (button.switchesSound) {
    ASSERT_NE(onAfterThePress, effectsOn) << "the switch flips the effects";
  }
  EXPECT_EQ(Clicks() - before, onAfterThePress ? 1u : 0u);
}

// Every button of the screen, counted by name.
void CollectButtons(const engine::GameObject& object, std::multiset<std::string>& names) {
  if (object.isTemplate()) return;  // only its copies are on the screen
  if (object.GetComponent<engine::Button>() != nullptr) names.insert(object.name());
  for (std::size_t i = 0; i < object.childCount(); ++i) CollectButtons(*object.GetChild(i), names);
}

class BattleButtonTableTest : public BattleFixture {};

// The table above is the screen's whole set of buttons, so a new one needs its case.
TEST_F(BattleButtonTableTest, NamesEveryButtonOfTheBattleScreen) {
  LoadBattle();
  std::multiset<std::string> onScreen;
  for (const engine::GameObject* root : world().roots()) CollectButtons(*root, onScreen);
  std::multiset<std::string> inTable;
  for (const ButtonCase& c : kButtons) inTable.insert(c.button);
  EXPECT_EQ(onScreen, inTable);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<ButtonCase, bool>>& param) {
  return std::string(std::get<0>(param.param).label) +
         (std::get<1>(param.param) ? "_EffectsOn" : "_EffectsOff");
}

INSTANTIATE_TEST_SUITE_P(EveryButton, BattleButtonSoundTest,
                         ::testing::Combine(::testing::ValuesIn(kButtons), ::testing::Bool()), CaseName);

}  // namespace
