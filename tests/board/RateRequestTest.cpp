// The rate request at the end of every tenth game never lies hidden under the theme
// shop: THEMES pressed before the request comes (its action follows 0.3 s after the
// press) sends the request after the shop, and it shows when the shop closes, counted once.

#include <string>

#include "engine/core/GameObject.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuRateCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "services/Setting.hpp"
#include "services/SocialUtil.hpp"
#include "tests/board/BattleFixture.hpp"

namespace {

struct ThemesPress {
  const char* name;
  double after;  // seconds after the final panel came up; negative: no press
};

void PrintTo(const ThemesPress& c, std::ostream* os) { *os << c.name; }

class RateRequestTest : public BattleFixture, public ::testing::WithParamInterface<ThemesPress> {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    LoadBattle();
  }

  // The game of a tenth play ends and the player gives up the continue: the final panel
  // comes up and its cover starts, with the rate check half a second in.
  void EndTenthGame() {
    StartGame();
    Setting::SetPlayCount(Setting::PlayCountToRate);
    LoseTheGame();
    ASSERT_TRUE(Click("CloseReviveNow"));
  }

  static bool Shown(const engine::Component& dialog) { return dialog.gameObject().activeInHierarchy(); }

  // Runs frames, failing on any frame in which the rate dialog shows with the shop open.
  void RunWatching(double seconds) {
    const MenuCtrl& menus = *MenuCtrl::Instance();
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      host->Frame();
      ASSERT_FALSE(Shown(*menus.menuRate) && Shown(*menus.menuTheme))
          << "the rate dialog lies under the shop";
    }
  }
};

TEST_P(RateRequestTest, TheRequestNeverLiesUnderTheShopAndShowsOnceItCloses) {
  const ThemesPress c = GetParam();
  const MenuCtrl& menus = *MenuCtrl::Instance();
  EndTenthGame();
  if (c.after >= 0) {
    RunWatching(c.after);
    ASSERT_TRUE(Click("OnTouchBtnTheme"));
  }
  RunWatching(1.5);
  if (c.after < 0) {
    EXPECT_TRUE(Shown(*menus.menuRate)) << "without the shop the request shows in the cover";
  } else {
    ASSERT_TRUE(Shown(*menus.menuTheme)) << "the press opened the shop";
    EXPECT_FALSE(Shown(*menus.menuRate));
    ASSERT_TRUE(Click("OnClickClose"));
    RunWatching(0.2);
    EXPECT_TRUE(Shown(*menus.menuRate)) << "the request comes once the shop has closed";
  }
  EXPECT_EQ(SocialUtil::GetRateDialogDisplayNum(), 1) << "counted once";
  // The request goes away as the player answers it, and does not come back.
  ASSERT_TRUE(Click("OnClickLater"));
  RunWatching(0.5);
  EXPECT_FALSE(Shown(*menus.menuRate));
  ASSERT_TRUE(Click("OnTouchBtnTheme"));
  RunWatching(0.5);
  ASSERT_TRUE(Click("OnClickClose"));
  RunWatching(0.5);
  EXPECT_FALSE(Shown(*menus.menuRate));
  EXPECT_EQ(SocialUtil::GetRateDialogDisplayNum(), 1);
}

INSTANTIATE_TEST_SUITE_P(ThemesPressedAtEachMoment, RateRequestTest,
                         ::testing::Values(ThemesPress{"NoPress", -1}, ThemesPress{"AtOnce", 0},
                                           ThemesPress{"After0_1s", 0.1},
                                           // The shop opens just before the request would come.
                                           ThemesPress{"After0_18s", 0.18},
                                           // The shop opens just after the request came up: it steps aside.
                                           ThemesPress{"After0_3s", 0.3}, ThemesPress{"After0_4s", 0.4}),
                         [](const ::testing::TestParamInfo<ThemesPress>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
