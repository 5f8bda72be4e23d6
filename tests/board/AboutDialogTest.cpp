// The About dialog of the boosters panel: it opens over the panel and closes by its
// button or the back key, leaving the panel and the game waiting for PLAY as they were;
// it names the game's licence, what it ships and the credits (its version:
// tests/app/AboutVersionTest); and its button on the panel is a button of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BattleCtrl.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "menus/BoosterController.hpp"
#include "menus/MenuAboutCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "scenes/AboutText.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

using engine::GameObject;

class AboutDialogTest : public BattleFixture {
 protected:
  GameObject& About() { return BoosterController::instance->aboutPanel->gameObject(); }
  GameObject& Boosters() { return *BoosterController::instance->boostersPanel; }

  static std::vector<const engine::Text*> TextsOf(const GameObject& object) {
    std::vector<const engine::Text*> texts;
    if (const auto* text = object.GetComponent<engine::Text>()) texts.push_back(text);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      for (const engine::Text* each : TextsOf(*object.GetChild(i))) texts.push_back(each);
    }
    return texts;
  }
};

TEST_F(AboutDialogTest, OpensOverTheBoostersPanelAndClosesByItsButtonOrTheBackKeyLeavingThePanelWaiting) {
  // As on a phone: the back key on the boosters panel itself would leave the app.
  const bool leaves = engine::Application::backKeyLeavesFromHome();
  engine::Application::SetBackKeyLeavesFromHome(true);
  for (const bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    LoadBattle();
    const GameSate stateBefore = battle().curGameState;
    ASSERT_FALSE(About().activeInHierarchy()) << "hidden until asked for";

    ASSERT_TRUE(Click("OnClickAbout"));
    host->Frame();
    ASSERT_TRUE(About().activeInHierarchy());
    EXPECT_TRUE(Boosters().activeInHierarchy()) << "the dialog lies over the panel";
    // A tap on PLAY's place reaches the dialog, not the panel under it.
    ASSERT_TRUE(Click("PlayGameNow"));
    host->Frame();
    EXPECT_EQ(battle().curBullet, nullptr) << "the dialog covers PLAY";
    ASSERT_TRUE(About().activeInHierarchy());

    if (backKey) {
      host->BackKey();
    } else {
      ASSERT_TRUE(Click("OnClickClose"));
    }
    host->RunFor(1);

    EXPECT_FALSE(About().activeInHierarchy());
    EXPECT_TRUE(Boosters().activeInHierarchy());
    EXPECT_FALSE(engine::Application::quitRequested()) << "the key closed the dialog and nothing else";
    EXPECT_FALSE(MenuCtrl::Instance()->menuPause->gameObject().activeInHierarchy());
    EXPECT_EQ(battle().curGameState, stateBefore);
    EXPECT_EQ(battle().curBullet, nullptr) << "no bullet before PLAY";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // And the game starts from the panel as it would have.
    ASSERT_TRUE(Click("PlayGameNow"));
    host->Frame();
    EXPECT_NE(battle().curBullet, nullptr);
    engine::Application::ClearQuitRequest();
  }
  engine::Application::SetBackKeyLeavesFromHome(leaves);
}

TEST_F(AboutDialogTest, SaysTheGameTheLicencesAndTheCredits) {
  LoadBattle();
  std::vector<std::string> shown;
  for (const engine::Text* text : TextsOf(About())) shown.push_back(text->text());
  auto says = [&shown](const std::string& line) {
    return std::find(shown.begin(), shown.end(), line) != shown.end();
  };
  EXPECT_TRUE(says("Twofold"));
  EXPECT_TRUE(says("Game: zlib licence"));
  for (const char* line : about_text::kShipped) EXPECT_TRUE(says(line)) << line;
  EXPECT_TRUE(says(about_text::kCredits));
  EXPECT_TRUE(says("CLOSE"));
}

TEST_F(AboutDialogTest, ItsButtonOnThePanelOverlapsNoOtherButtonThere) {
  LoadBattle();
  std::vector<const GameObject*> buttons;
  std::vector<const GameObject*> walk{&Boosters()};
  while (!walk.empty()) {
    const GameObject* object = walk.back();
    walk.pop_back();
    if (object->GetComponent<engine::Button>() != nullptr && object->activeInHierarchy())
      buttons.push_back(object);
    for (std::size_t i = 0; i < object->childCount(); ++i) walk.push_back(object->GetChild(i));
  }
  const GameObject* about = Boosters().FindInSubtree("OnClickAbout");
  ASSERT_NE(about, nullptr);
  const engine::Rect mine = about->GetComponent<engine::RectTransform>()->screenRect();
  for (const GameObject* other : buttons) {
    if (other == about) continue;
    const engine::Rect r = other->GetComponent<engine::RectTransform>()->screenRect();
    const bool overlap = mine.x < r.max().x && r.x < mine.max().x && mine.y < r.max().y && r.y < mine.max().y;
    EXPECT_FALSE(overlap) << other->name();
  }
  EXPECT_GE(buttons.size(), 9u) << "the panel's buttons were all found";
}

}  // namespace
