// What the battle sounds like, heard through the headless host's recording output: each
// moment of play starts its own sound, a merge sings higher with each step of a chain,
// and with effects switched off none of it plays.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/LauncherDanger.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/ui/Text.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuGameOverCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "services/AudioCtrl.hpp"
#include "services/Setting.hpp"
#include "tests/board/BattleFixture.hpp"
#include "tests/scenes/AssetsSignal.hpp"

namespace {

using engine::Prefs;
using Sounds = std::vector<std::string>;

constexpr float kLauncher = LauncherDanger::kLauncherY;
constexpr float kEnd = kLauncher + LauncherDanger::kEndGap;

class BattleSoundsTest : public BattleFixture {
 public:
  // What the moments of the table below do, as a player or the board would.
  using BattleFixture::battle;
  using BattleFixture::Click;
  using BattleFixture::host;
  using BattleFixture::Place;
  using BattleFixture::PlaceCoin;
  using BattleFixture::SetBullet;
  using BattleFixture::ShootAt;

  // Puts the board so that the block in row 4 has its centre at `y`, then runs a frame.
  void LowestBlockAt(float y) {
    battle().boardTrans->SetPosition({0, y - BattleCtrl::GetBlockY(4), 0});
    host->Frame();
  }

  // The board already in the warning (its sound started before), then sunk past the end.
  void Lose() {
    if (battle().GetHighestExistRow() < 4) Place(4, 2, 8);
    LowestBlockAt(kEnd + 0.5f);
    LowestBlockAt(kEnd - 0.05f);
    host->RunFor(0.6);  // the camera shake
  }

 protected:
  void LoadWithEffects(bool on) {
    LoadBattle([on] { Prefs::SetInt(AudioCtrl::Key_EnableEffect, on ? 1 : 0); });
  }

  // The sounds started while `moment` ran and in the `after` seconds that followed (a
  // sound may wait for the one before it to fade), in order.
  Sounds Heard(const std::function<void()>& moment, double after = 1) {
    const std::uint64_t before = host->sounds().playCount();
    moment();
    host->RunFor(after);
    const std::vector<engine::RecordedPlay> kept = host->sounds().plays();
    const auto started = static_cast<std::size_t>(host->sounds().playCount() - before);
    Sounds names;
    for (std::size_t i = kept.size() - std::min(started, kept.size()); i < kept.size(); ++i)
      names.push_back(kept[i].clipName);
    return names;
  }

  bool Shown(const char* name) {
    const engine::GameObject* object = world().FindObject(name);
    return object != nullptr && object->activeInHierarchy();
  }
};

struct Moment {
  const char* name;
  std::function<void(BattleSoundsTest&)> setUp;  // before the moment, unheard
  std::function<void(BattleSoundsTest&)> play;
  Sounds heard;
};

const std::vector<Moment>& Moments() {
  static const std::vector<Moment> moments = {
      {"a shot into an empty column",
       nullptr,
       [](BattleSoundsTest& t) { t.ShootAt(2); },
       {"launch", "shoot"}},
      {"a shot that collects a coin",
       [](BattleSoundsTest& t) { t.PlaceCoin(0, 2); },
       [](BattleSoundsTest& t) { t.ShootAt(2); },
       {"launch", "shoot", "coin"}},
      {"a chain of three merges, its streak paid",
       [](BattleSoundsTest& t) {
         t.Place(0, 0, 16);
         t.Place(1, 0, 8);
         t.Place(2, 0, 4);
         t.SetBullet(4);
       },
       [](BattleSoundsTest& t) { t.ShootAt(0); },
       {"launch", "shoot", "merge1", "merge2", "merge3", "streak"}},
      {"a merge deep into a streak keeps to the top note",
       [](BattleSoundsTest& t) {
         t.Place(0, 1, 8);
         t.SetBullet(8);
         t.battle().mergecount = 19;
       },
       [](BattleSoundsTest& t) { t.ShootAt(1); },
       {"launch", "shoot", "merge12", "streak"}},
      {"a new highest block",
       [](BattleSoundsTest& t) {
         t.Place(0, 3, 128);
         t.SetBullet(128);
       },
       [](BattleSoundsTest& t) { t.ShootAt(3); },
       {"launch", "shoot", "merge1", "milestone"}},
      {"a congratulation",
       [](BattleSoundsTest& t) {
         t.Place(0, 3, 1024);
         t.SetBullet(1024);
       },
       [](BattleSoundsTest& t) { t.ShootAt(3); },
       {"launch", "shoot", "merge1", "congrats", "milestone"}},
      {"a level completed",
       nullptr,
       [](BattleSoundsTest&) { LevelManager::instance->AddScore(LevelManager::instance->scoreToNextLevel); },
       {"winEffect"}},
      {"the launcher's warning lighting up",
       [](BattleSoundsTest& t) {
         t.Place(4, 2, 8);
         t.LowestBlockAt(kEnd + 6);
       },
       [](BattleSoundsTest& t) { t.LowestBlockAt(kEnd + 1); },
       {"danger"}},
      {"the game lost",
       [](BattleSoundsTest& t) {
         t.Place(4, 2, 8);
         t.LowestBlockAt(kEnd + 0.5f);
       },
       [](BattleSoundsTest& t) { t.LowestBlockAt(kEnd - 0.05f); },
       {"gameOver"}},
      {"a continue paid with coins",
       [](BattleSoundsTest& t) {
         Setting::SetCoin(100);
         t.Lose();
       },
       [](BattleSoundsTest& t) { ASSERT_TRUE(t.Click("CoinReviveClick")); },
       {"revive", "button"}},
      {"a theme bought",
       [](BattleSoundsTest& t) {
         Setting::SetCoin(1000);
         MenuCtrl::Instance()->menuTheme->Show();
         t.host->Frame();
       },
       [](BattleSoundsTest& t) {
         ASSERT_TRUE(t.Click("OnClickChooseTheme(1)"));
         t.host->RunFor(0.4);  // the slot acts once its press animation has ended
       },
       {"button", "purchase"}},
  };
  return moments;
}

TEST_F(BattleSoundsTest, EachMomentOfPlayStartsItsOwnSound) {
  for (const Moment& m : Moments()) {
    SCOPED_TRACE(m.name);
    LoadWithEffects(true);
    StartGame();
    if (m.setUp) m.setUp(*this);
    EXPECT_EQ(Heard([&] { m.play(*this); }), m.heard);
    CloseBattle();
  }
}

TEST_F(BattleSoundsTest, WithEffectsOffNoMomentMakesASound) {
  for (const Moment& m : Moments()) {
    SCOPED_TRACE(m.name);
    LoadWithEffects(false);
    StartGame();
    if (m.setUp) m.setUp(*this);
    EXPECT_EQ(Heard([&] { m.play(*this); }), Sounds{});
    CloseBattle();
  }
}

// Measured on the clip the battle would play: the note of its body, after the pop.
double MergeNoteHz(int chainStep) {
  const engine::AudioClip* clip = AudioCtrl::Instance()->MergeClipFor(chainStep);
  EXPECT_NE(clip, nullptr) << chainStep;
  if (clip == nullptr) return 0;
  const auto at = [clip](double seconds) { return static_cast<std::size_t>(seconds * clip->sampleRate()); };
  return assets_test::DominantHz(*clip, at(0.08), at(0.12));
}

TEST_F(BattleSoundsTest, EachStepOfAChainSingsASemitoneHigherUpToTheTopNote) {
  LoadWithEffects(true);
  const struct {
    int chainStep;
    int semitonesAboveTheFirst;
  } steps[] = {{1, 0},   {2, 1},   {3, 2},   {4, 3},   {6, 5}, {8, 7},
               {11, 10}, {12, 11}, {13, 11}, {40, 11}, {0, 0}, {-3, 0}};
  const double first = MergeNoteHz(1);
  EXPECT_NEAR(first, 523.25, 523.25 * 0.015) << "the first merge sings C5";
  for (const auto& s : steps) {
    SCOPED_TRACE(s.chainStep);
    const double semitones = 12 * std::log2(MergeNoteHz(s.chainStep) / first);
    EXPECT_NEAR(semitones, s.semitonesAboveTheFirst, 0.3);
  }
}

TEST_F(BattleSoundsTest, TheWarningSoundsAsItLightsUpAndAgainOnlyAfterTheBoardStoodClear) {
  LoadWithEffects(true);
  StartGame();
  Place(4, 2, 8);
  const float warning = kEnd + LauncherDanger::kWarningRoom;
  const float rearm = kEnd + LauncherDanger::kRearmRoom;
  const struct {
    const char* name;
    float lowestY;
    Sounds heard;
  } steps[] = {
      {"clear of the warning", warning + 0.1f, {}},
      {"just inside it", warning - 0.1f, {"danger"}},
      {"deeper: the glow grows, the sound is not repeated", kEnd + 0.5f, {}},
      {"a merge lifts it just out of the glow", warning + 0.2f, {}},
      {"and it sinks back in: no second chime", warning - 0.1f, {}},
      {"well clear of it", rearm + 0.1f, {}},
      {"back in after standing clear", warning - 0.3f, {"danger"}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    // Heard at once: in a second more the board would sink on by itself.
    EXPECT_EQ(Heard([&] { LowestBlockAt(s.lowestY); }, 0), s.heard);
  }
}

TEST_F(BattleSoundsTest, RewardedCoinsCountedUpUnderTheThemeShopMakeNoSound) {
  LoadWithEffects(true);
  Prefs::SetInt("gameOverCount", 2);  // the final panel, not the continue offer
  StartGame();
  Lose();
  ASSERT_TRUE(Shown("menuGameOver"));
  MenuGameOverCtrl& gameOver = *MenuCtrl::Instance()->menuGameOver;
  const Sounds heard = Heard([&] {
    gameOver.OnEvent_VideoRewarded(nullptr, nullptr);  // what the rewarded video pays
    host->RunFor(0.1);
    ASSERT_TRUE(Click("OnTouchBtnTheme"));
    host->RunFor(2);
  });
  EXPECT_EQ(heard, Sounds{"button"}) << "only the shop button's click";
  ASSERT_TRUE(Shown("menuTheme"));
  ASSERT_TRUE(Click("OnClickClose"));
  host->RunFor(1);
  EXPECT_EQ(gameOver.coinTxt->text(), std::to_string(Setting::GetCoin())) << "back on the panel: the balance";
}

}  // namespace
