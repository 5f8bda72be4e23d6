/*
 * Checks how merge points fill the level bar, raise the level and survive in the store. A small
 * screen wires a LevelManager to real widgets; tests feed it through AddScore and compare the
 * texts, the slider and the keys LEVEL, LEVELVAL and STNL. The slider can lag behind the store:
 * right after a level up it still has the size just filled, times the multiplier, and takes the
 * stored size with the next point. A second manager can be made in the same world to see what is
 * restored.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "MenusTestSupport.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "menus/LevelManager.hpp"
#include "services/Setting.hpp"

namespace {

using engine::GameObject;
using engine::Prefs;
using menus_test::Part;
using menus_test::Wake;

// The level bar with its texts, panel and effect; first activation runs in the constructor.
// The panel itself opens 1.5 s after a level up and pauses the battle, so these tests
// stop before that moment.
struct LevelScreen {
  engine::HeadlessHost host;
  // Has to follow the host, because members are initialised in declaration order and this one
  // needs the host's world.
  menus_test::Sounds sounds{host.world()};
  LevelManager* levels = nullptr;

  explicit LevelScreen(float levelMultiplier = 1) { levels = &Make(levelMultiplier); }

  // Wires every field before the frame that runs the first activation, where the stored progress
  // is read. It can be called again once the former manager is destroyed; the caller then has to
  // store the result in levels, which the helpers below use.
  LevelManager& Make(float levelMultiplier) {
    engine::World& w = host.world();
    LevelManager& made = Wake<LevelManager>(w, "LevelManager", [&](LevelManager& l) {
      GameObject& o = l.gameObject();
      l.levelMultiplier = levelMultiplier;
      l.startLevelTxt = &Part<engine::Text>(w, "startLevelTxt", &o);
      l.nextLevelTxt = &Part<engine::Text>(w, "nextLevelTxt", &o);
      l.levelSlider = &Part<engine::Slider>(w, "levelSlider", &o);
      l.levelPanel = &w.CreateObject("levelPanel", &o);
      // The panel and the effect start hidden, so finding one active later means that the manager
      // switched it on.
      l.levelPanel->SetActive(false);
      l.levelTxt = &Part<engine::Text>(w, "levelTxt", l.levelPanel);
      l.coinTxt = &Part<engine::Text>(w, "coinTxt", l.levelPanel);
      l.lvlEffectObj = &w.CreateObject("lvlEffectObj", &o);
      l.lvlEffectObj->SetActive(false);
      l.lvlEffect = &l.lvlEffectObj->AddComponent<engine::ParticleEffect>();
    });
    host.Frame();
    return made;
  }
  // Adds points one by one with no frame in between, so a level up can fall on any call and later
  // calls hit the manager right after it. AddScore with a larger number takes the carry path
  // instead.
  void Merges(int count) {
    for (int i = 0; i < count; ++i) levels->AddScore(1);
  }
  std::vector<std::string> LevelTexts() const {
    return {levels->startLevelTxt->text(), levels->nextLevelTxt->text()};
  }
  std::vector<float> Bar() const { return {levels->levelSlider->value(), levels->levelSlider->maxValue()}; }
};

using Texts = std::vector<std::string>;
using Bar = std::vector<float>;

TEST(LevelManagerTest, AFreshInstallStartsAtLevelOneWithAnEmptyBarOfTen) {
  LevelScreen s;
  EXPECT_EQ(LevelManager::instance, s.levels);
  EXPECT_EQ(s.LevelTexts(), (Texts{"1", "2"}));
  EXPECT_EQ(s.Bar(), (Bar{0, 10}));
  // The fallback of -1 tells a key that was written at first start from one that is absent, which
  // matters most for LEVELVAL, whose expected value is 0.
  EXPECT_EQ(Prefs::GetInt("LEVEL", -1), 1);
  EXPECT_EQ(Prefs::GetInt("LEVELVAL", -1), 0);
  EXPECT_EQ(Prefs::GetInt("STNL", -1), 10);
}

TEST(LevelManagerTest, TheTenthMergeRaisesTheLevelWithEffectSoundAndPanelTexts) {
  LevelScreen s;
  Setting::SetCoin(73);
  s.Merges(9);
  EXPECT_EQ(s.Bar(), (Bar{9, 10}));
  EXPECT_FALSE(s.levels->lvlEffectObj->activeSelf());

  s.Merges(1);
  s.host.Frame();

  EXPECT_EQ(s.LevelTexts(), (Texts{"2", "3"}));
  // The bar still has its old size of 10 while STNL already holds 15, the size for level 2.
  EXPECT_EQ(s.Bar(), (Bar{0, 10}));
  EXPECT_EQ(Prefs::GetInt("LEVEL", 0), 2);
  EXPECT_EQ(Prefs::GetInt("STNL", 0), 15);
  EXPECT_TRUE(s.levels->lvlEffectObj->activeSelf());
  EXPECT_TRUE(s.levels->lvlEffect->isPlaying());
  EXPECT_EQ(s.levels->levelTxt->text(), "2");
  EXPECT_EQ(s.levels->coinTxt->text(), "73");
  EXPECT_EQ(menus_test::Sounds::Played(s.host), (std::vector<std::string>{"winEffect"}));
  // Together with the frame above this stays just short of 1.5 s. The panel's texts were checked
  // while it was still hidden, so they are written at the level up and not when it opens.
  s.host.RunFor(1.4);
  EXPECT_FALSE(s.levels->levelPanel->activeSelf()) << "the panel waits 1.5 s";
}

TEST(LevelManagerTest, TheWinSoundIsSilentWithEffectsOff) {
  LevelScreen s;
  s.sounds.audio->SetEnableEffect(false);
  s.Merges(10);
  s.host.Frame();
  EXPECT_TRUE(menus_test::Sounds::Played(s.host).empty());
}

// The steps build on one another. Ten points fill the first bar; 2 + 13 fill the second of 15; 20
// fill the third. The expected maximum is 10, 15, 15, 20 because a bar that was just filled keeps
// its size until the next point.
TEST(LevelManagerTest, EachLevelNeedsFiveMorePointsAndMergesRightAfterALevelUpCount) {
  LevelScreen s;
  struct Step {
    int merges;
    Texts texts;
    Bar bar;
  };
  const Step steps[] = {{10, {"2", "3"}, {0, 10}},
                        {2, {"2", "3"}, {2, 15}},
                        {13, {"3", "4"}, {0, 15}},
                        {20, {"4", "5"}, {0, 20}}};
  for (const Step& step : steps) {
    s.Merges(step.merges);
    EXPECT_EQ(s.LevelTexts(), step.texts);
    EXPECT_EQ(s.Bar(), step.bar);
  }
}

TEST(LevelManagerTest, PointsBeyondAFullBarCarryIntoTheNextLevel) {
  LevelScreen s;
  // Thirteen points in a single call: 10 complete level 1 and 3 are left over, shown against the
  // old size of 10.
  s.levels->AddScore(13);
  EXPECT_EQ(s.LevelTexts(), (Texts{"2", "3"}));
  EXPECT_EQ(s.Bar(), (Bar{3, 10}));
}

TEST(LevelManagerTest, TheBarShowsTheMultipliedSizeUntilTheNextPoint) {
  // With 1.5 the displayed 10 * 1.5 and the stored 10 + 5 are both 15, so this case cannot tell
  // the two apart. The doubled screen can: it displays 20 and drops to the stored 15 with the next
  // point.
  LevelScreen s(1.5f);
  s.Merges(10);
  EXPECT_EQ(s.Bar(), (Bar{0, 15}));
  EXPECT_EQ(Prefs::GetInt("STNL", 0), 15);

  LevelScreen doubled(2);
  doubled.Merges(10);
  EXPECT_EQ(doubled.Bar(), (Bar{0, 20}));
  doubled.Merges(1);
  EXPECT_EQ(doubled.Bar(), (Bar{1, 15})) << "the stored size counts from then on";
}

TEST(LevelManagerTest, ProgressSurvivesTheAppGoingAwayAndComingBack) {
  struct Case {
    const char* name;
    void (engine::HeadlessHost::*leave)();
  };
  for (const Case& c : {Case{"background", &engine::HeadlessHost::GoToBackground},
                        Case{"quit", &engine::HeadlessHost::Quit}}) {
    SCOPED_TRACE(c.name);
    LevelScreen s;
    // Ten of the 17 points complete level 1, leaving 7 of the 15 that level 2 needs.
    s.Merges(17);
    (s.host.*c.leave)();
    EXPECT_EQ(Prefs::GetInt("LEVELVAL", -1), 7);

    // The frame lets the destruction complete before a new manager is made, which then has nothing
    // but the store to restore from.
    s.host.world().Destroy(s.levels->gameObject());
    s.host.Frame();
    s.levels = &s.Make(1);
    EXPECT_EQ(s.LevelTexts(), (Texts{"2", "3"}));
    EXPECT_EQ(s.Bar(), (Bar{7, 15}));
  }
}

// An edited store may hold any whole number: counting on from the top of the range
// stays there instead of wrapping round to a negative level.
TEST(LevelManagerTest, ProgressAtTheTopOfTheIntRangeStaysThere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  LevelScreen s;
  s.host.world().Destroy(s.levels->gameObject());
  s.host.Frame();
  // The first of the three merges takes the score from kMax - 1 to kMax and fills the bar. Adding
  // 1 to the level or 5 to the size would then overflow, so both have to stay at kMax.
  Prefs::SetInt("LEVEL", kMax);
  Prefs::SetInt("LEVELVAL", kMax - 1);
  Prefs::SetInt("STNL", kMax);
  s.levels = &s.Make(1);
  s.Merges(3);
  EXPECT_EQ(s.levels->CurrentLevel(), kMax);
  EXPECT_EQ(Prefs::GetInt("STNL"), kMax);
  EXPECT_GE(s.levels->CurrentScore(), 0);
  EXPECT_EQ(s.LevelTexts()[0], std::to_string(kMax));
}

}  // namespace
