/*
 * Checks what the menus do together: which dialogs the first frame hides, the order in which they
 * are listed for themes, and how a theme change reaches them. The full menu screen is built for
 * each case, the theme is switched through the theme controller, and widget colours are compared
 * with the theme's own. Dialogs are repainted even while hidden, and parts without a background
 * have to be coped with.
 */
#include <gtest/gtest.h>

#include "MenusTestSupport.hpp"
#include "engine/core/GameObject.hpp"

namespace {

using engine::Color;
using menus_test::MenusOptions;
using menus_test::MenusScreen;

// Takes a base pointer so that dialogs of different types can go through one check.
bool Shown(const MenuBaseCtrl* dialog) { return dialog->gameObject().activeSelf(); }

TEST(MenuCtrlTest, FirstActivationShowsOnlyTheBattleOverlayAndLeavesTheGameOverDialogAsAuthored) {
  for (const bool gameOverVisible : {false, true}) {
    SCOPED_TRACE(gameOverVisible ? "game over authored visible" : "game over authored hidden");
    MenusScreen screen(MenusOptions{gameOverVisible, false});
    MenuCtrl& menus = *screen.menus;
    // Taken before the first frame, so the comparison at the end shows whether activation touched
    // the cover.
    const Color coverBefore = menus.menuGameOver->cover->color();
    ASSERT_EQ(MenuCtrl::Instance(), &menus) << "set when created, before any first activation";
    // Pause is authored visible. Confirming this first means that finding it hidden afterwards is
    // the work of the frame.
    ASSERT_TRUE(Shown(menus.menuPause));

    screen.host.Frame();

    EXPECT_TRUE(Shown(menus.menuBattle));
    // The casts give the braced list a single element type, without which the loop over it would
    // not compile.
    for (const MenuBaseCtrl* hidden :
         {static_cast<MenuBaseCtrl*>(menus.menuCongrats), static_cast<MenuBaseCtrl*>(menus.menuContinue),
          static_cast<MenuBaseCtrl*>(menus.menuPause), static_cast<MenuBaseCtrl*>(menus.menuRate),
          static_cast<MenuBaseCtrl*>(menus.menuTheme)}) {
      EXPECT_FALSE(Shown(hidden)) << hidden->gameObject().name();
    }
    EXPECT_EQ(Shown(menus.menuGameOver), gameOverVisible);
    EXPECT_EQ(menus.menuGameOver->cover->color(), coverBefore);
  }
}

TEST(MenuCtrlTest, TheThemeOrderStartsWithTheShopAndNamesEveryDialogOnce) {
  MenusScreen screen;
  const MenuCtrl& m = *screen.menus;
  const std::array<MenuBaseCtrl*, 7> expected{m.menuTheme,    m.menuBattle, m.menuCongrats, m.menuContinue,
                                              m.menuGameOver, m.menuPause,  m.menuRate};
  // Compares element by element, so a dialog that is missing, repeated or out of place fails.
  // After the shop the order is alphabetical by field name.
  EXPECT_EQ(m.DialogsInThemeOrder(), expected);
}

TEST(MenuBaseCtrlTest, ADialogWithoutBackgroundStillPaintsItsListAndItsOwnParts) {
  MenusScreen screen;
  screen.host.Frame();
  MenuGameOverCtrl& gameOver = *screen.menus->menuGameOver;
  engine::Image& formerBg = *gameOver.bgToChangeColor;
  const Color formerBgColor = formerBg.color();
  // This icon sits outside the dialog's object and is reachable only through the list. Being the
  // second entry, it also shows that painting goes past the first.
  engine::Image& secondIcon = screen.world().CreateObject("icon2").AddComponent<engine::Image>();
  // The image itself lives on and is still held by formerBg, so the test can see that it is no
  // longer painted.
  gameOver.bgToChangeColor = nullptr;
  gameOver.imagesToChangeColor.push_back(&secondIcon);
  const Theme& theme = screen.themes->themes[4];
  // If the new background colour equalled the old one, the check that the former background kept
  // its colour would prove nothing.
  ASSERT_NE(theme.bgColor, formerBgColor);

  screen.themes->SetTheme(4);

  EXPECT_EQ(formerBg.color(), formerBgColor);
  EXPECT_EQ(gameOver.imagesToChangeColor.front()->color(), theme.numberColor);
  EXPECT_EQ(secondIcon.color(), theme.numberColor);
  EXPECT_EQ(gameOver.textsToChangeColor.front()->color(), theme.numberColor);
  EXPECT_EQ(gameOver.crownImg->color(), theme.crownColor);
  EXPECT_EQ(gameOver.cover->color(), theme.bgColor.WithAlpha(0)) << "the cover keeps its alpha";
}

TEST(MenuBaseCtrlTest, AHiddenDialogShowsTheColoursItWasGivenWhileHidden) {
  MenusScreen screen;
  screen.host.Frame();
  MenuPauseCtrl& pause = *screen.menus->menuPause;
  ASSERT_FALSE(pause.gameObject().activeSelf());
  // The change happens while pause is hidden. The colours must then be right after Show with no
  // further theme change.
  screen.themes->SetTheme(5);

  pause.Show();
  screen.host.Frame();

  const Theme& theme = screen.themes->CurTheme();
  EXPECT_EQ(pause.bgToChangeColor->color(), theme.bgColor);
  EXPECT_EQ(pause.imagesToChangeColor.front()->color(), theme.numberColor);
  EXPECT_EQ(pause.textsToChangeColor.front()->color(), theme.numberColor);
}

}  // namespace
