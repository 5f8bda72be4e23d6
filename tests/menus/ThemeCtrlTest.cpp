/*
 * Checks that a theme choice reaches both the store and what is drawn: the camera, the masks and
 * borders, the dialogs, the panels beside them and the block sprites. Each test works on a freshly
 * built MenusScreen, and what is set before its first Frame() is in place when the components
 * activate. After a later SetTheme() the results are read back without another frame, so the
 * repaint has to be finished when the call returns. Expected theme colours are read from the
 * controller's own table, so the tests keep holding when the palette changes.
 */
#include <gtest/gtest.h>

#include "MenusTestSupport.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/store/Prefs.hpp"
#include "scenes/ThemeTable.hpp"
#include "services/Setting.hpp"

namespace {

using engine::Color;
using menus_test::Listed;
using menus_test::MenusScreen;

// Equality is exact, with no tolerance, so a painted colour must be the expected value itself. A
// failure is reported at the line inside this helper; the SCOPED_TRACE in the callers' loops tells
// which case or object it was.
void ExpectColor(Color actual, Color expected) {
  EXPECT_EQ(actual, expected) << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                              << ")";
}

// The screen starts in the theme applied last while the player owns it, and else in the
// Default theme, which is then the stored choice too.
TEST(ThemeCtrlTest, AScreenStartsInTheThemeAppliedLastWhileItIsOwned) {
  struct Case {
    const char* name;
    int chosen;
    bool bought;
    int expected;
  };
  // Id 8 is marked as bought and still falls back to 0, so ownership alone is not enough: the id
  // must also be in the table. Theme 0 needs no bought flag.
  for (const Case& c : {Case{"owned", 5, true, 5}, Case{"not owned", 5, false, 0},
                        Case{"beyond the table", 8, true, 0}, Case{"the Default theme", 0, false, 0}}) {
    SCOPED_TRACE(c.name);
    MenusScreen screen;
    // Written before Frame(), because the stored choice has to be there when the theme controller
    // first activates.
    Setting::SetThemeId(c.chosen);
    Setting::SetBoughtThemeId(c.chosen, c.bought);
    screen.host.Frame();

    EXPECT_EQ(ThemeCtrl::Instance(), screen.themes);
    // In the "not owned" case 5 was stored above and 0 is read here, so the fallback overwrites
    // the stored choice.
    EXPECT_EQ(Setting::GetThemeId(), c.expected);
    EXPECT_EQ(static_cast<int>(screen.themes->CurTheme().id), c.expected);
    // The expected id doubles as an index, so a theme's id must match its position in the table.
    ExpectColor(screen.camera->clearColor,
                screen.themes->themes[static_cast<std::size_t>(c.expected)].bgColor);
    const Theme& theme = screen.themes->CurTheme();
    for (const auto& [dialog, parts] : screen.listed) {
      SCOPED_TRACE(dialog->gameObject().name());
      ExpectColor(parts.bg->color(), theme.bgColor);
    }
  }
}

TEST(ThemeCtrlTest, ChoosingAThemePaintsTheScreenFrameAndStoresTheChoice) {
  MenusScreen screen;
  screen.host.Frame();
  ThemeCtrl& themes = *screen.themes;
  // An arbitrary colour, set after the first frame so that start-up cannot paint over it; any
  // repaint of mask1 by SetTheme() would then show.
  const Color mask1Before{0.2f, 0.3f, 0.4f, 0.15f};
  themes.mask1->SetColor(mask1Before);

  themes.SetTheme(3);

  const Theme& chosen = themes.themes[3];
  EXPECT_EQ(&themes.CurTheme(), &chosen) << "the record is shared, not copied";
  EXPECT_EQ(Setting::GetThemeId(), 3);
  ExpectColor(screen.camera->clearColor, chosen.bgColor);
  ExpectColor(themes.border1->color(), chosen.borderColor);
  ExpectColor(themes.border2->color(), chosen.borderColor);
  // The band under the launcher is the screen's background too, opaque: it still hides
  // the blocks that sink past the launcher.
  ExpectColor(themes.mask2->color(), chosen.bgColor);
  // Checked apart from the colour, since the comparison above would also pass if the table's own
  // background were translucent.
  EXPECT_EQ(themes.mask2->color().a, 1);
  ExpectColor(themes.mask1->color(), mask1Before);
}

TEST(ThemeCtrlTest, ChoosingAThemeRepaintsAllSevenDialogsShownOrHidden) {
  MenusScreen screen;
  screen.host.Frame();
  // Makes sure that at least one dialog is hidden, otherwise the loop below would prove nothing
  // about hidden ones.
  ASSERT_FALSE(screen.menus->menuPause->gameObject().activeSelf());

  screen.themes->SetTheme(6);

  const Theme& theme = screen.themes->themes[6];
  // Without this count a short or empty list would let the loop pass unnoticed.
  ASSERT_EQ(screen.listed.size(), 7u);
  for (const auto& [dialog, parts] : screen.listed) {
    SCOPED_TRACE(dialog->gameObject().name());
    ExpectColor(parts.bg->color(), theme.bgColor);
    ExpectColor(parts.image->color(), theme.numberColor);
    ExpectColor(parts.text->color(), theme.numberColor);
  }
  ExpectColor(screen.menus->menuBattle->crownImg->color(), theme.crownColor);
  ExpectColor(screen.menus->menuGameOver->crownImg->color(), theme.crownColor);
  // The cover keeps its own alpha: it only shows while it fades over the final panel.
  ExpectColor(screen.menus->menuGameOver->cover->color(), theme.bgColor.WithAlpha(0));
  ExpectColor(screen.menus->menuContinue->filledTimerImage->color(), theme.continueColor);
}

// The boosters and level-up panels are no dialogs of the seven, yet a new theme paints
// them as it paints the dialogs, shown or hidden: the box, the texts, and the title in
// the crown's colour.
TEST(ThemeCtrlTest, ChoosingAThemeRepaintsThePanelsBesideTheDialogs) {
  MenusScreen screen;
  engine::World& w = screen.world();
  std::vector<std::pair<MenuPanelCtrl*, Listed>> panels;
  for (const bool shown : {true, false}) {
    Listed parts;
    engine::Text* title = nullptr;
    MenuPanelCtrl& panel = menus_test::Wake<MenuPanelCtrl>(
        w, shown ? "shownPanel" : "hiddenPanel",
        [&](MenuPanelCtrl& p) {
          parts.bg = &menus_test::Part<engine::Image>(w, "box", &p.gameObject());
          parts.text = &menus_test::Part<engine::Text>(w, "text", &p.gameObject());
          title = &menus_test::Part<engine::Text>(w, "title", &p.gameObject());
          p.bgToChangeColor = parts.bg;
          p.textsToChangeColor = {parts.text};
          p.titlesToChangeColor = {title};
        },
        nullptr, shown);
    screen.menus->themedPanels.push_back(&panel);
    panels.push_back({&panel, parts});
  }
  screen.host.Frame();

  // The second theme shows that a repaint also replaces colours left by an earlier choice.
  for (const int id : {3, 4}) {
    SCOPED_TRACE(id);
    screen.themes->SetTheme(id);
    const Theme& theme = screen.themes->themes[static_cast<std::size_t>(id)];
    for (const auto& [panel, parts] : panels) {
      SCOPED_TRACE(panel->gameObject().name());
      ExpectColor(parts.bg->color(), theme.bgColor);
      ExpectColor(parts.text->color(), theme.numberColor);
      ExpectColor(panel->titlesToChangeColor[0]->color(), theme.crownColor);
    }
  }
}

TEST(ThemeCtrlTest, AScreenWithoutDialogsStillTakesTheTheme) {
  MenusScreen screen;
  // Removed before the first frame; the assertion after it confirms that SetTheme() really runs
  // with no menu manager.
  screen.world().Destroy(screen.menus->gameObject());
  screen.host.Frame();
  ASSERT_EQ(MenuCtrl::Instance(), nullptr);

  screen.themes->SetTheme(2);

  ExpectColor(screen.camera->clearColor, screen.themes->themes[2].bgColor);
}

TEST(ThemeCtrlTest, TheBlockStyleChoosesTheFaceSpriteAndWhereItSits) {
  MenusScreen screen;
  engine::Texture texture("blocks", 16, 16);
  // The sprites are told apart by address only, so their pictures do not matter.
  const engine::Sprite outline("outline", texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 8);
  const engine::Sprite shadow("shadow", texture, {8, 0, 8, 8}, {0.5f, 0.5f}, 8);
  const engine::Sprite bottom("bottom", texture, {0, 8, 8, 8}, {0.5f, 0.5f}, 8);
  ThemeCtrl& themes = *screen.themes;
  themes.blockSprite0 = &outline;
  themes.blockSprite1 = &shadow;
  themes.blockSprite2 = &bottom;
  screen.host.Frame();

  struct Case {
    BlockStyle style;
    const engine::Sprite* face;
    float faceY;
  };
  for (const Case& c :
       {Case{BlockStyle::Outline, &outline, 0.0f}, Case{BlockStyle::Shadow, &shadow, 0.055f}}) {
    SCOPED_TRACE(static_cast<int>(c.style));
    // Overrides the style in the table, so the result does not depend on the one the game gives
    // theme 1. The second pass chooses theme 1 while it is already current, and the changed style
    // must still take effect: the face goes from outline at 0 to shadow at 0.055, while the sprite
    // below stays the same.
    themes.themes[1].blockStyle = c.style;
    themes.SetTheme(1);
    EXPECT_EQ(themes.GetBlockSpriteAboveOfCurTheme(), c.face);
    EXPECT_FLOAT_EQ(themes.GetLocalYOfBlockSpriteAboveOfCurTheme(), c.faceY);
    EXPECT_EQ(themes.GetBlockSpriteBelowOfCurTheme(), &bottom);
  }
}

}  // namespace
