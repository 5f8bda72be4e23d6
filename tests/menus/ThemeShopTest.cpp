// The theme shop on the real battle screen, pressed as a player presses it: what each
// slot shows, what buying and choosing do, and how it copes with a store it did not write.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/BattleCtrl.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/render/Camera.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "menus/BoosterController.hpp"
#include "menus/CoinReward.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuItemThemeCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "menus/ThemeCtrl.hpp"
#include "menus/ThemePreview.hpp"
#include "scenes/GameAssets.hpp"
#include "scenes/Screens.hpp"
#include "services/AudioCtrl.hpp"
#include "services/Setting.hpp"

namespace {

using engine::Prefs;
using Looks = std::vector<std::string>;

constexpr std::uint64_t kSeed = 20260117;
constexpr int kThemeCount = 8;
const char* const kMigrated = "SavedThemeOrderFromOldVer";

// The shop as a player sees it on a fresh installation: the free theme, seven mystery
// slots and four coming-soon faces.
const Looks kNothingBought = {"T0*",   "?1000", "?1000", "?1000", "?1000", "?1000",
                              "?1000", "?1000", "soon",  "soon",  "soon",  "soon"};

struct Owned {
  int id;
  int slot;  // stored slot; kNoKey leaves the key out
};
constexpr int kNoKey = -100;

class ThemeShopTest : public ::testing::Test {
 protected:
  static const GameAssets& Assets() {
    static const std::unique_ptr<GameAssets> assets = GameAssets::Build();
    return *assets;
  }

  // A battle screen on a fresh store; `beforeLoad` may fill the store first.
  void LoadBattle(const std::function<void()>& beforeLoad = {}) {
    engine::HeadlessOptions options;
    options.seed = kSeed;
    host = std::make_unique<engine::HeadlessHost>(options);
    RegisterScreens(host->world(), Assets());
    if (beforeLoad) beforeLoad();
    LoadAgain();
  }

  // The next battle screen: nothing of this one is left but the store.
  void LoadAgain() {
    host->world().scenes().LoadScene("Battle");
    host->Frame();
    host->Frame();
    ASSERT_NE(MenuCtrl::Instance(), nullptr);
  }

  // Themes owned, with the stored slots, as an earlier run of the shop would leave them.
  static void Own(const std::vector<Owned>& owned) {
    Prefs::SetInt(kMigrated, 1);
    Setting::SetThemePos(0, 0);  // where the migration puts the free theme
    for (const Owned& o : owned) {
      Setting::SetBoughtThemeId(o.id, true);
      if (o.slot != kNoKey) Setting::SetThemePos(o.id, o.slot);
    }
  }

  MenuThemeCtrl& Shop() { return *MenuCtrl::Instance()->menuTheme; }
  const Theme& Table(int id) { return ThemeCtrl::Instance()->themes.at(static_cast<std::size_t>(id)); }
  int CurrentTheme() { return static_cast<int>(ThemeCtrl::Instance()->CurTheme().id); }

  void OpenShop() {
    Shop().Show();
    host->Frame();
  }

  // The boosters panel's THEMES button, tapped as a player taps it.
  void OpenShopFromBoosters() {
    const engine::GameObject* button =
        BoosterController::instance->boostersPanel->FindInSubtree("OnClickThemes");
    ASSERT_NE(button, nullptr);
    host->Tap(CentreOf(*button));
    host->Frame();
    ASSERT_TRUE(Shop().gameObject().activeInHierarchy());
  }

  void CloseShop(bool backKey) {
    if (backKey) {
      host->BackKey();
    } else {
      const engine::GameObject* close = Shop().gameObject().FindInSubtree("OnClickClose");
      ASSERT_NE(close, nullptr);
      host->Tap(CentreOf(*close));
    }
    host->Frame();
  }

  engine::Vec2 CentreOf(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->screenRect().center();
  }

  // A tap on the slot, and time for its press animation to end and the slot to act.
  void TapSlot(int pos) {
    host->Tap(CentreOf(Shop().items().at(static_cast<std::size_t>(pos))->gameObject()));
    host->RunFor(0.4);
  }

  // What a player sees in a slot, read from what is drawn: "soon", a mystery with its
  // price ("?1000"), or an owned theme ("T" and its id, found by its picture); a "*"
  // marks the selected frame.
  std::string Look(const MenuItemThemeCtrl& slot) {
    const bool preview = slot.preview->gameObject().activeInHierarchy();
    if (slot.commingSoon->activeInHierarchy()) {
      const bool bare = !slot.innerImg->enabled() && !slot.coinContainer->activeInHierarchy() && !preview;
      return bare ? "soon" : "soon with a picture, a price or blocks";
    }
    std::string look;
    if (slot.coinContainer->activeInHierarchy()) {
      // A mystery gives nothing away: no blocks of the theme it will draw.
      look = slot.innerImg->sprite == Assets().Sprite("ShopMystery") && !preview ? "?" : "a priced picture";
      look += slot.coinTxt->text();
    } else {
      look = "no theme's picture";
      for (const Theme& theme : ThemeCtrl::Instance()->themes) {
        if (theme.shopInnerImg != nullptr && slot.innerImg->sprite == theme.shopInnerImg)
          look = "T" + std::to_string(static_cast<int>(theme.id)) +
                 (preview && PreviewShows(*slot.preview, theme) ? "" : " without its blocks");
      }
    }
    if (slot.borderImg->sprite == slot.selectedBorderImg) look += "*";
    return look;
  }

  // Whether the preview's blocks wear `theme`'s colours for their values, as the board
  // would paint them, with the face of its block style and its digits.
  static bool PreviewShows(const ThemePreview& preview, const Theme& theme) {
    const bool outline = theme.blockStyle == BlockStyle::Outline;
    for (std::size_t i = 0; i < preview.blocks.size(); ++i) {
      const ThemePreview::MiniBlock& block = preview.blocks[i];
      const BlockColor& colors = theme.blockColors.at(i);  // 2, 4, 8, 16: the first four entries
      const engine::Image& face = outline ? *block.outlineFace : *block.shadowFace;
      const engine::Image& otherFace = outline ? *block.shadowFace : *block.outlineFace;
      bool shows = face.enabled() && !otherFace.enabled() && face.color() == colors.blockColorAbove &&
                   block.bottom->color() == colors.blockColorBelow;
      for (const engine::Image* digit : block.digits) shows = shows && digit->color() == theme.numberColor;
      if (!shows) return false;
    }
    return true;
  }

  Looks ShopLooks() {
    Looks looks;
    for (const MenuItemThemeCtrl* slot : Shop().items()) looks.push_back(Look(*slot));
    return looks;
  }

  std::map<std::string, std::string> StoreNow() {
    std::map<std::string, std::string> values;
    host->store().ForEach([&values](std::string_view key, const engine::PreferenceValue& value) {
      values[std::string(key)] = std::holds_alternative<std::int32_t>(value)
                                     ? std::to_string(std::get<std::int32_t>(value))
                                     : std::get<std::string>(value);
    });
    return values;
  }

  std::size_t ButtonClicks() const {
    std::size_t clicks = 0;
    for (const engine::RecordedPlay& play : host->sounds().plays())
      clicks += play.clipName == "button" ? 1 : 0;
    return clicks;
  }

  std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(ThemeShopTest, TheFirstOpeningShowsTheFreeThemeSelectedSevenMysteriesAndFourComingSoon) {
  LoadBattle([] { Setting::SetCoin(420); });
  OpenShop();

  EXPECT_EQ(ShopLooks(), kNothingBought);
  EXPECT_EQ(Shop().coinTxt->text(), "420");
  for (std::size_t i = 0; i < Shop().items().size(); ++i)
    EXPECT_EQ(Shop().items()[i]->gameObject().name(), "OnClickChooseTheme(" + std::to_string(i) + ")");
  // Three to a row, reading left to right and top to bottom.
  for (std::size_t i = 1; i < Shop().items().size(); ++i) {
    const engine::Vec2 before = CentreOf(Shop().items()[i - 1]->gameObject());
    const engine::Vec2 here = CentreOf(Shop().items()[i]->gameObject());
    if (i % 3 == 0) {
      EXPECT_LT(here.y, before.y - 100) << "slot " << i << " starts a row";
    } else {
      EXPECT_GT(here.x, before.x + 100) << "slot " << i;
      EXPECT_FLOAT_EQ(here.y, before.y) << "slot " << i;
    }
  }
  EXPECT_EQ(Prefs::GetInt(kMigrated, 0), 1);
  EXPECT_EQ(Setting::GetThemePos(0), 0) << "the free theme gets its table index";
}

// The same shop opens from the game-over dialog and over the boosters panel before a
// game; a purchase is the same purchase from either.
TEST_F(ThemeShopTest, AMysterySlotBuysARandomThemeNotOwnedAndKeepsItThereOnTheNextScreen) {
  for (const bool fromBoosters : {false, true}) {
    SCOPED_TRACE(fromBoosters ? "over the boosters panel" : "from the game-over dialog");
    LoadBattle([] { Setting::SetCoin(1500); });
    if (fromBoosters) {
      OpenShopFromBoosters();
    } else {
      OpenShop();
    }
    TapSlot(3);

    const int bought = CurrentTheme();
    EXPECT_GE(bought, 1) << "a theme not owned before";
    EXPECT_LT(bought, kThemeCount);
    EXPECT_EQ(Setting::GetCoin(), 500);
    EXPECT_EQ(Shop().coinTxt->text(), "500");
    EXPECT_TRUE(Setting::IsBoughtThemeId(bought));
    EXPECT_EQ(Setting::GetThemePos(bought), 3);
    EXPECT_EQ(engine::Camera::main()->clearColor, Table(bought).bgColor);
    Looks expected = kNothingBought;
    expected[0] = "T0";
    expected[3] = "T" + std::to_string(bought) + "*";
    EXPECT_EQ(ShopLooks(), expected);
    host->RunFor(2);
    EXPECT_EQ(coinReward::instance->counter->text(), "500") << "the coin counter agrees";

    LoadAgain();
    ASSERT_EQ(CurrentTheme(), bought) << "the next battle screen starts in the theme bought";
    OpenShop();
    EXPECT_EQ(ShopLooks(), expected) << "in slot 3, with no price, selected";
  }
}

TEST_F(ThemeShopTest, FromTheBoostersPanelTheShopOpensOverItAndClosingReturnsThereWithTheGameNotStarted) {
  // As on a phone: the back key on the boosters panel itself would leave the app.
  const bool leaves = engine::Application::backKeyLeavesFromHome();
  engine::Application::SetBackKeyLeavesFromHome(true);
  for (const bool backKey : {true, false}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    LoadBattle([] { Setting::SetCoin(2400); });
    MenuCtrl& menus = *MenuCtrl::Instance();
    engine::GameObject& boosters = *BoosterController::instance->boostersPanel;
    ASSERT_TRUE(boosters.activeInHierarchy());
    const GameSate stateBefore = BattleCtrl::Instance()->curGameState;
    const engine::GameObject& button = *boosters.FindInSubtree("OnClickThemes");
    EXPECT_GE(button.GetComponent<engine::RectTransform>()->screenRect().height, 1080.0f * 44 / 360)
        << "a thumb's height";

    EXPECT_TRUE(BattleCtrl::Instance()->BackKeyOnHomeScreen());
    OpenShopFromBoosters();
    EXPECT_TRUE(boosters.activeInHierarchy()) << "the shop lies over the panel";
    EXPECT_FALSE(BattleCtrl::Instance()->BackKeyOnHomeScreen()) << "the back key is the shop's";
    EXPECT_EQ(ShopLooks(), kNothingBought);
    EXPECT_EQ(Shop().coinTxt->text(), "2400");
    CloseShop(backKey);
    host->RunFor(1);

    EXPECT_FALSE(Shop().gameObject().activeInHierarchy());
    EXPECT_TRUE(boosters.activeInHierarchy());
    EXPECT_FALSE(menus.menuGameOver->gameObject().activeInHierarchy()) << "no game has ended";
    EXPECT_FALSE(menus.menuPause->gameObject().activeInHierarchy());
    EXPECT_FALSE(engine::Application::quitRequested()) << "the key closed the shop and nothing else";
    const BattleCtrl& battle = *BattleCtrl::Instance();
    EXPECT_EQ(battle.curGameState, stateBefore);
    EXPECT_EQ(battle.curBullet, nullptr) << "no bullet before PLAY";
    EXPECT_EQ(Setting::GetCoin(), 2400);
    EXPECT_EQ(Prefs::GetInt("B1", 0), 0);
    EXPECT_EQ(Prefs::GetInt("NEXTB", 0), 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    engine::Application::ClearQuitRequest();
  }
  engine::Application::SetBackKeyLeavesFromHome(leaves);
}

// Whichever theme the screen wears around the shop, light or dark, each owned slot shows
// its own theme's blocks; the slots stand in another order than the table's.
TEST_F(ThemeShopTest, EachOwnedSlotShowsTwoFourEightAndSixteenInItsOwnThemesColours) {
  auto slotOf = [](int id) { return id == 0 ? 0 : kThemeCount - id; };
  LoadBattle([&slotOf] {
    std::vector<Owned> all;
    for (int id = 1; id < kThemeCount; ++id) all.push_back({id, slotOf(id)});
    Own(all);
  });
  OpenShop();
  for (const int current : {1, 6, 0}) {  // paper (light), arcade (black), the free theme
    SCOPED_TRACE("wearing theme " + std::to_string(current));
    TapSlot(slotOf(current));
    ASSERT_EQ(CurrentTheme(), current);

    Looks expected = kNothingBought;
    for (int id = 0; id < kThemeCount; ++id) {
      const std::size_t slot = static_cast<std::size_t>(slotOf(id));
      expected[slot] = "T" + std::to_string(id) + (id == current ? "*" : "");
    }
    EXPECT_EQ(ShopLooks(), expected);
  }
  // The blocks carry their numbers in digit pictures, the board's own.
  for (const MenuItemThemeCtrl* slot : Shop().items()) {
    const ThemePreview& preview = *slot->preview;
    for (std::size_t i = 0; i < preview.blocks.size(); ++i) {
      std::string shown;
      for (const engine::Image* digit : preview.blocks[i].digits) {
        for (const char glyph : std::string("0123456789")) {
          if (digit->sprite == Assets().Sprite("Digit" + std::string(1, glyph))) shown += glyph;
        }
      }
      EXPECT_EQ(shown, std::to_string(ThemePreview::Values[i])) << slot->gameObject().name();
    }
  }
}

TEST_F(ThemeShopTest, AnOwnedThemeIsAppliedFreeAndTheFrameMovesToIt) {
  LoadBattle([] {
    Own({{2, 5}});
    Setting::SetCoin(300);
  });
  OpenShop();

  TapSlot(5);

  EXPECT_EQ(CurrentTheme(), 2);
  EXPECT_EQ(Setting::GetThemeId(), 2);
  EXPECT_EQ(engine::Camera::main()->clearColor, Table(2).bgColor);
  EXPECT_EQ(Setting::GetCoin(), 300);
  Looks expected = kNothingBought;
  expected[0] = "T0";
  expected[5] = "T2*";
  EXPECT_EQ(ShopLooks(), expected);

  TapSlot(0);
  EXPECT_EQ(CurrentTheme(), 0);
  expected[0] = "T0*";
  expected[5] = "T2";
  EXPECT_EQ(ShopLooks(), expected);
}

TEST_F(ThemeShopTest, TapsThatBuyOrChooseNothingChangeNothing) {
  struct Case {
    const char* name;
    int coins;
    int slot;
  };
  for (const Case& c : {Case{"the selected slot", 5000, 0}, Case{"a mystery slot with 999 coins", 999, 1},
                        Case{"a coming-soon slot", 5000, 9}}) {
    SCOPED_TRACE(c.name);
    LoadBattle([&c] { Setting::SetCoin(c.coins); });
    OpenShop();
    const auto storeBefore = StoreNow();

    TapSlot(c.slot);

    EXPECT_EQ(ShopLooks(), kNothingBought);
    EXPECT_EQ(StoreNow(), storeBefore);
    EXPECT_EQ(CurrentTheme(), 0);
  }
}

TEST_F(ThemeShopTest, TheBackKeyOrTheCloseButtonReturnsToTheGameOverDialogWithItsBalanceRefreshed) {
  for (const bool backKey : {true, false}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    LoadBattle([] { Setting::SetCoin(2400); });
    MenuCtrl& menus = *MenuCtrl::Instance();
    engine::Text& balance = host->world().CreateObject("gameOverCoins").AddComponent<engine::Text>();
    balance.SetText("stale");
    menus.menuGameOver->coinTxt = &balance;
    OpenShop();
    TapSlot(4);  // spends 1000

    if (backKey) {
      host->BackKey();
    } else {
      const engine::GameObject* close = Shop().gameObject().FindInSubtree("OnClickClose");
      ASSERT_NE(close, nullptr);
      host->Tap(CentreOf(*close));
    }
    host->Frame();

    EXPECT_FALSE(Shop().gameObject().activeSelf());
    EXPECT_TRUE(menus.menuGameOver->gameObject().activeSelf()) << "shown again on the final panel";
    EXPECT_EQ(balance.text(), "1400");
    EXPECT_FALSE(menus.menuPause->gameObject().activeInHierarchy()) << "the key closes, it does not pause";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

// Themes bought before the shop had slots are placed at their table index, once: after
// that the stored slots rule.
TEST_F(ThemeShopTest, ThemesOwnedBeforeSlotsExistedTakeTheirTableIndexOnceAndForAll) {
  LoadBattle([] {
    Setting::SetBoughtThemeId(2, true);
    Setting::SetBoughtThemeId(6, true);
  });
  ASSERT_FALSE(Prefs::HasKey(kMigrated));
  OpenShop();

  Looks expected = kNothingBought;
  expected[2] = "T2";
  expected[6] = "T6";
  EXPECT_EQ(ShopLooks(), expected);
  EXPECT_EQ(Setting::GetThemePos(0), 0);
  EXPECT_EQ(Setting::GetThemePos(2), 2);
  EXPECT_EQ(Setting::GetThemePos(6), 6);
  EXPECT_EQ(Prefs::GetInt(kMigrated, 0), 1);

  Setting::SetThemePos(6, 1);
  LoadAgain();
  OpenShop();
  expected[1] = "T6";
  expected[6] = "?1000";
  EXPECT_EQ(ShopLooks(), expected) << "the migration did not run again";
  EXPECT_EQ(Setting::GetThemePos(6), 1);
}

// A stored slot the shelf cannot use sends its theme to the first free slot, which is
// stored; so every owned theme shows, and each mystery slot still has a theme to give.
TEST_F(ThemeShopTest, AnOwnedThemeWithAnUnusableStoredSlotMovesToTheFirstFreeSlot) {
  struct Case {
    const char* name;
    std::vector<Owned> owned;
    std::map<int, int> shown;  // theme id -> slot
  };
  const Case cases[] = {
      {"beyond the shelf", {{3, kThemeCount}}, {{3, 1}}},
      {"far beyond", {{3, 5000}}, {{3, 1}}},
      {"negative", {{3, -5}}, {{3, 1}}},
      {"missing", {{3, kNoKey}}, {{3, 1}}},
      {"held by a theme earlier in the table", {{2, 4}, {5, 4}}, {{2, 4}, {5, 1}}},
      {"the free theme's", {{4, 0}}, {{4, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadBattle([&c] {
      Own(c.owned);
      Setting::SetCoin(10000);
    });
    OpenShop();

    Looks expected = kNothingBought;
    for (const auto& [id, slot] : c.shown) {
      expected[static_cast<std::size_t>(slot)] = "T" + std::to_string(id);
      EXPECT_EQ(Setting::GetThemePos(id), slot) << "theme " << id;
    }
    EXPECT_EQ(ShopLooks(), expected);

    // Every mystery slot buys a different theme until the whole table is owned.
    for (int slot = 1; slot < kThemeCount; ++slot) {
      if (expected[static_cast<std::size_t>(slot)] == "?1000") TapSlot(slot);
    }
    std::set<int> slots;
    for (int id = 0; id < kThemeCount; ++id) {
      EXPECT_TRUE(Setting::IsBoughtThemeId(id)) << "theme " << id;
      slots.insert(Setting::GetThemePos(id));
    }
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "one slot each, all on the shelf";
    EXPECT_EQ(Setting::GetCoin(), 10000 - 1000 * (kThemeCount - 1 - static_cast<int>(c.shown.size())));
  }
}

// The store may hold bought flags for ids the table does not have (an older or newer
// game, an edited file): they are never looked at. Above all the mystery record's own
// id does not make a mystery slot free.
TEST_F(ThemeShopTest, BoughtFlagsOfIdsOutsideTheTableAreIgnored) {
  LoadBattle([] {
    for (const int id : {-1, kThemeCount, 99}) Setting::SetBoughtThemeId(id, true);
    Setting::SetCoin(999);
  });
  OpenShop();
  EXPECT_EQ(ShopLooks(), kNothingBought);

  TapSlot(1);
  EXPECT_EQ(Setting::GetCoin(), 999) << "too few coins for a mystery slot";
  EXPECT_EQ(ShopLooks(), kNothingBought);

  Setting::SetCoin(1000);
  TapSlot(1);
  const int bought = CurrentTheme();
  EXPECT_GE(bought, 1);
  EXPECT_LT(bought, kThemeCount);
  EXPECT_EQ(Setting::GetCoin(), 0);
  for (const int id : {-1, kThemeCount, 99})
    EXPECT_FALSE(Prefs::HasKey("Setting_KeyThemePosPrefix_" + std::to_string(id)));
}

TEST_F(ThemeShopTest, ASlotPressClicksOnceWhileEffectsAreOnAndNeverWhileOff) {
  for (const bool effectsOn : {true, false}) {
    SCOPED_TRACE(effectsOn ? "effects on" : "effects off");
    LoadBattle([effectsOn] { Prefs::SetInt(AudioCtrl::Key_EnableEffect, effectsOn ? 1 : 0); });
    OpenShop();
    const std::size_t before = ButtonClicks();

    TapSlot(0);

    EXPECT_EQ(ButtonClicks() - before, effectsOn ? 1u : 0u);
  }
}

// Relative luminance of an sRGB colour, as the web accessibility guidelines define it.
double Luminance(engine::Color c) {
  auto linear = [](float channel) {
    const double v = channel;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(engine::Color a, engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The nearest picture under a text: the first image on the way up from its object.
const engine::Image* BackgroundOf(const engine::Text& text) {
  for (const engine::GameObject* o = text.gameObject().parent(); o != nullptr; o = o->parent()) {
    if (const auto* image = o->GetComponent<engine::Image>()) return image;
  }
  return nullptr;
}

TEST_F(ThemeShopTest, EveryTextReadsOnItsBackgroundInEveryTheme) {
  LoadBattle();
  OpenShop();
  std::vector<engine::Text*> texts;
  Shop().gameObject().GetComponentsInChildren(texts, true);
  ASSERT_EQ(texts.size(), 3u + 12u * 2u) << "title, balance, close, and a price and a face per slot";
  for (int id = 0; id < kThemeCount; ++id) {
    SCOPED_TRACE("theme " + std::to_string(id));
    ThemeCtrl::Instance()->SetTheme(id);
    for (const engine::Text* text : texts) {
      const engine::Image* background = BackgroundOf(*text);
      ASSERT_NE(background, nullptr) << text->gameObject().name();
      EXPECT_GE(Contrast(text->color(), background->color()), 3.0)
          << text->gameObject().name() << " \"" << text->text() << "\" on "
          << background->gameObject().name();
    }
  }
}

}  // namespace
