// What the game announces must be seen in full: the milestone banner, the dialogs'
// messages and the notice of a button that cannot act are drawn with nothing after
// them over their place, not greyed under a dialog's dim.

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/DrawList.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

struct ScreenBox {
  float left, bottom, right, top;
};

ScreenBox BoxOf(const engine::UiDrawItem& item) {
  ScreenBox box{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::Vec2& corner : item.corners) {
    box = {std::min(box.left, corner.x), std::min(box.bottom, corner.y), std::max(box.right, corner.x),
           std::max(box.top, corner.y)};
  }
  return box;
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
  // A shared edge is no cover.
  return a.left < b.right - 0.5f && b.left < a.right - 0.5f && a.bottom < b.top - 0.5f &&
         b.bottom < a.top - 0.5f;
}

class DrawnOnTopTest : public BattleFixture {
 protected:
  // "" when the text is drawn and nothing visible is drawn after it over its place;
  // otherwise what covers it, or that it is not drawn at all.
  std::string CoverOf(std::string_view text) {
    engine::BuildDrawList(world(), list);
    const std::vector<engine::UiDrawItem>& items = list.uiItems();
    const std::size_t at = IndexOf(text);
    if (at == items.size()) return "'" + std::string(text) + "' is not drawn";
    const ScreenBox box = BoxOf(items[at]);
    for (std::size_t j = at + 1; j < items.size(); ++j) {
      if (items[j].color.a <= 0.01f || !Overlap(box, BoxOf(items[j]))) continue;
      return "item " + std::to_string(j) + " (" +
             (items[j].kind == engine::UiDrawKind::Text ? "text '" + std::string(items[j].text) + "'"
                                                        : std::string("an image")) +
             ", alpha " + std::to_string(items[j].color.a) + ") is drawn over '" + std::string(text) + "'";
    }
    return "";
  }
  // The last visible text item that reads `text`, or the end of the list.
  std::size_t IndexOf(std::string_view text) const {
    const std::vector<engine::UiDrawItem>& items = list.uiItems();
    std::size_t at = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].kind == engine::UiDrawKind::Text && items[i].text == text && items[i].color.a > 0) at = i;
    }
    return at;
  }
  // Whether the places of two drawn texts overlap (both must be drawn).
  bool PlacesOverlap(std::string_view a, std::string_view b) {
    engine::BuildDrawList(world(), list);
    const std::size_t i = IndexOf(a), j = IndexOf(b);
    EXPECT_LT(i, list.uiItems().size()) << a;
    EXPECT_LT(j, list.uiItems().size()) << b;
    if (i == list.uiItems().size() || j == list.uiItems().size()) return true;
    return Overlap(BoxOf(list.uiItems()[i]), BoxOf(list.uiItems()[j]));
  }
  bool Shows(const char* name) {
    const engine::GameObject* object = world().FindObject(name);
    return object != nullptr && object->activeInHierarchy();
  }
  engine::DrawList list;
  void RunSeconds(double seconds) {
    const double end = world().time().unscaledTime + seconds;
    while (world().time().unscaledTime < end) host->Frame();
  }
  // A 512 shot under a 512 beside a 1024: the chain makes the game's first 2048.
  void MakeTheFirst2048() {
    Place(0, 0, 512);
    Place(0, 1, 1024);
    SetBullet(512);
    ShootAt(0);
    ASSERT_EQ(Cell(0, 0), 2048);
  }
};

TEST_F(DrawnOnTopTest, TheBannerOfThe2048IsDrawnOverTheDimOfItsCongratulation) {
  LoadBattle();
  StartGame();
  MakeTheFirst2048();
  RunSeconds(0.3);  // the banner has grown in
  ASSERT_TRUE(Shows("menuCongrats"));
  ASSERT_TRUE(Shows("blockCombo"));
  EXPECT_EQ(CoverOf("2048"), "");
  EXPECT_EQ(CoverOf("Congratulations!\nYou have achieved 2048."), "");
}

TEST_F(DrawnOnTopTest, AMilestoneBannerStaysInSightOverThePauseDialogAndHidesNoneOfIt) {
  LoadBattle();
  StartGame();
  Place(0, 0, 128);
  SetBullet(128);
  ShootAt(0);
  ASSERT_EQ(Cell(0, 0), 256);
  ASSERT_TRUE(Shows("blockCombo"));
  ASSERT_TRUE(Click("OnClickPause"));
  RunSeconds(0.2);
  ASSERT_TRUE(Shows("blockCombo")) << "the banner runs on while the game is paused";
  EXPECT_EQ(CoverOf("256"), "");
  // The banner's text fills the banner; the title is the top of the dialog's box.
  for (const char* text : {"PAUSED", "RESUME"}) EXPECT_FALSE(PlacesOverlap("256", text)) << text;
}

TEST_F(DrawnOnTopTest, TheNoticeOfTooFewCoinsIsDrawnOverTheBoostersPanel) {
  LoadBattle();
  ASSERT_TRUE(Click("CustomBlock(coin)"));  // a new player has 50 coins of the 100
  host->Frame();
  ASSERT_TRUE(Shows("notiObject"));
  engine::Text* notice = world().FindObject("NotiTxt")->GetComponent<engine::Text>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(CoverOf(notice->text()), "");
}

}  // namespace
