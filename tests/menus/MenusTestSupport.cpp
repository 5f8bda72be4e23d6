/*
 * Builds by hand the objects that the menu tests run on: silent sounds, a shop slot template, the
 * seven dialogs, the coin counter, the menu controller and, on request, the theme controller. Each
 * piece is made with Wake, whose callback wires the fields. The order matters: the event
 * controller comes before the dialogs, the dialogs before the menu controller that points at them,
 * and the theme controller last. Some dialogs are authored visible on purpose, so that tests can
 * see the menu controller hide them.
 */
#include "MenusTestSupport.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "menus/CoinReward.hpp"
#include "menus/MenuItemThemeCtrl.hpp"
#include "menus/ThemePreview.hpp"
#include "scenes/ThemeTable.hpp"
#include "services/EventCtrl.hpp"
#include "services/ZoomButtonCtrl.hpp"

namespace menus_test {

using engine::GameObject;
using engine::Image;
using engine::Text;

Sounds::Sounds(engine::World& world) {
  // Each clip is two silent samples named after its effect; the name is what recorded plays are
  // compared by. All clips exist before a source takes the address of one, so adding clips cannot
  // leave a source pointing at a moved element.
  for (const AudioCtrl::Effect& effect : AudioCtrl::kEffects)
    clips.push_back(engine::AudioClip::FromFloat(effect.name, 1000, 1, {0.0f, 0.0f}));
  audio = &Wake<AudioCtrl>(world, "AudioCtrl", [&](AudioCtrl& a) {
    for (std::size_t i = 0; i < clips.size(); ++i) {
      engine::AudioSource& source = Part<engine::AudioSource>(world, clips[i].name(), nullptr);
      source.clip = &clips[i];
      // Writes through the pointer to member from the effect table. Clips were added in table
      // order, so index i names the same effect in both lists.
      a.*AudioCtrl::kEffects[i].source = &source;
    }
  });
}

// Keeps the order of play and repeats, so tests can check how often a sound was played as well as
// which one.
std::vector<std::string> Sounds::Played(const engine::HeadlessHost& host) {
  std::vector<std::string> names;
  for (const engine::RecordedPlay& play : host.sounds().plays()) names.push_back(play.clipName);
  return names;
}

engine::GameObject& ShopSlotTemplate(engine::World& world) {
  GameObject& slot = world.CreateTemplate("PrefabMenuItemTheme");
  slot.AddComponent<engine::Button>();
  slot.AddComponent<ZoomButtonCtrl>();
  auto& item = slot.AddComponent<MenuItemThemeCtrl>();
  item.innerImg = &Part<Image>(world, "innerImg", &slot);
  item.borderImg = &Part<Image>(world, "borderImg", &slot);
  item.coinContainer = &world.CreateObject("coinContainer", &slot);
  // The price text is a child of the coin container, so hiding the container hides the price with
  // it.
  item.coinTxt = &Part<Text>(world, "coinTxt", item.coinContainer);
  item.commingSoon = &world.CreateObject("commingSoon", &slot);
  item.preview = &Part<ThemePreview>(world, "preview", &slot);
  // Every miniature block gets its own holder with three layers and a single digit image, enough
  // for a preview to be painted without null parts.
  for (ThemePreview::MiniBlock& block : item.preview->blocks) {
    GameObject& holder = world.CreateObject("block", &item.preview->gameObject());
    block.bottom = &Part<Image>(world, "bottom", &holder);
    block.outlineFace = &Part<Image>(world, "outlineFace", &holder);
    block.shadowFace = &Part<Image>(world, "shadowFace", &holder);
    block.digits = {&Part<Image>(world, "digit", &holder)};
  }
  return slot;
}

// Makes one dialog with a background, one icon and one label already in its theme fields, then
// runs the dialog's own set-up, which may therefore replace or extend them. The last flag is the
// authored visibility. The parts are filled in by the callback during Wake and recorded in listed
// afterwards, so tests can find them again.
template <class T, class SetUp>
T& MenusScreen::Dialog(std::string_view name, bool active, SetUp&& setUp) {
  Listed parts;
  T& dialog = Wake<T>(
      world(), name,
      [&](T& d) {
        GameObject& object = d.gameObject();
        parts.bg = &Part<Image>(world(), "bg", &object);
        parts.image = &Part<Image>(world(), "icon", &object);
        parts.text = &Part<Text>(world(), "label", &object);
        d.bgToChangeColor = parts.bg;
        d.imagesToChangeColor = {parts.image};
        d.textsToChangeColor = {parts.text};
        setUp(d);
      },
      nullptr, active);
  listed.emplace_back(&dialog, parts);
  return dialog;
}

MenusScreen::MenusScreen(MenusOptions options) {
  engine::World& w = world();
  Wake<EventCtrl>(w, "EventCtrl", [](EventCtrl&) {});
  auto* battle = &Dialog<MenuBattleCtrl>("menuBattle", false, [&](MenuBattleCtrl& d) {
    d.crownImg = &Part<Image>(w, "crownImg", &d.gameObject());
  });
  // Congratulations, pause and rate are authored active, while battle, continue and the shop are
  // hidden and game over follows the options.
  auto* congrats = &Dialog<MenuCongratsCtrl>("menuCongrats", true, [&](MenuCongratsCtrl& d) {
    GameObject& o = d.gameObject();
    d.congratsTxt = &Part<Text>(w, "congratsTxt", &o);
    d.speedUpTxt = &Part<Text>(w, "speedUpTxt", &o);
    d.popup = &w.CreateObject("popup", &o);
    d.loading = &w.CreateObject("loading", &o);
    d.canvasGroup = &o.AddComponent<engine::CanvasGroup>();
  });
  auto* cont = &Dialog<MenuContinueCtrl>("menuContinue", false, [&](MenuContinueCtrl& d) {
    GameObject& o = d.gameObject();
    d.coinVal = &Part<Text>(w, "coinVal", &o);
    d.scoreTxt = &Part<Text>(w, "scoreTxt", &o);
    // Created without a parent, unlike the dialog's other parts, so hiding the dialog does not
    // hide this panel.
    d.gameOverPanel = &w.CreateObject("gameOverPanel");
    d.revivePanel = &w.CreateObject("revivePanel", &o);
    d.withAdsBtn = &w.CreateObject("withAdsBtn", d.revivePanel);
    d.freeAdsBtn = &w.CreateObject("freeAdsBtn", d.revivePanel);
    d.waitingPanel = &w.CreateObject("waitingPanel", &o);
    d.noAdsToShow = &w.CreateObject("noAdsToShow", &o);
    d.filledTimerImage = &Part<Image>(w, "filledTimerImage", &o);
    d.bg = &w.CreateObject("bg", &o);
    d.closeBtn = &w.CreateObject("closeBtn", &o);
  });
  auto* gameOver =
      &Dialog<MenuGameOverCtrl>("menuGameOver", options.gameOverVisible, [&](MenuGameOverCtrl& d) {
        GameObject& o = d.gameObject();
        d.soundOnImg = &Part<Image>(w, "soundOnImg", &o);
        d.soundOffImg = &Part<Image>(w, "soundOffImg", &o);
        d.cover = &Part<Image>(w, "cover", &o);
        // The cover starts fully transparent. Theme changes keep its alpha, so it stays invisible
        // until a fade raises it.
        d.cover->SetColor(engine::Color::Black().WithAlpha(0));
        d.crownImg = &Part<Image>(w, "crownImg", &o);
        d.coinTxt = &Part<Text>(w, "coinTxt", &o);
        d.rewardBtnContainer = &w.CreateObject("rewardBtnContainer", &o);
        d.rewardBtn = &w.CreateObject("rewardBtn", d.rewardBtnContainer);
        d.waitting = &w.CreateObject("waitting", d.rewardBtnContainer);
        d.waitting->SetActive(false);
        d.btnsContainer = &Part<engine::RectTransform>(w, "btnsContainer", &o);
        d.animCoins = &w.CreateObject("animCoins", &o);
        // The number of children decides how a reward is split: four coins turn 25 into steps of
        // 6, 6, 6 and 7.
        for (int i = 0; i < options.rewardCoins; ++i) w.CreateObject("coin", d.animCoins);
        d.animCoins->SetActive(false);
        d.animCoinTarget = &w.CreateObject("animCoinTarget", &o);
        d.animCoinTarget->SetLocalPosition({3, 4, 0});
      });
  auto* pause = &Dialog<MenuPauseCtrl>("menuPause", true, [&](MenuPauseCtrl& d) {
    d.soundOnImg = &Part<Image>(w, "soundOnImg", &d.gameObject());
    d.soundOffImg = &Part<Image>(w, "soundOffImg", &d.gameObject());
  });
  auto* rate = &Dialog<MenuRateCtrl>("menuRate", true, [&](MenuRateCtrl& d) {
    d.neverRateBtn = &w.CreateObject("neverRateBtn", &d.gameObject());
  });
  // Authored hidden, as on the battle screen: its slots are built when it first opens.
  auto* shop = &Dialog<MenuThemeCtrl>("menuTheme", false, [&](MenuThemeCtrl& d) {
    d.coinTxt = &Part<Text>(w, "coinTxt", &d.gameObject());
    d.themeFrame = &w.CreateObject("themeFrame", &d.gameObject());
    d.PrefabMenuItemTheme = &ShopSlotTemplate(w);
  });
  // The coin counter every coin payment of the dialogs goes through.
  Wake<coinReward>(w, "coinReward", [&](coinReward& c) {
    c.pileOfCoins = &w.CreateObject("pileOfCoins");
    c.counter = &Part<Text>(w, "counter", nullptr);
  });
  // Woken after all seven dialogs because the pointers copied here must already be valid.
  menus = &Wake<MenuCtrl>(w, "MenuCtrl", [&](MenuCtrl& m) {
    m.menuBattle = battle;
    m.menuCongrats = congrats;
    m.menuContinue = cont;
    m.menuGameOver = gameOver;
    m.menuPause = pause;
    m.menuRate = rate;
    m.menuTheme = shop;
  });
  // Without this option the themes and camera pointers are not set here, so a test that switches
  // themes needs it.
  if (options.withThemeCtrl) MakeThemeCtrl();
}

// The camera is made first because the controller's set-up copies the pointer. The masks and
// borders are parentless objects that belong to no dialog.
void MenusScreen::MakeThemeCtrl() {
  engine::World& w = world();
  camera = &Part<engine::Camera>(w, "Main Camera", nullptr);
  themes = &Wake<ThemeCtrl>(w, "ThemeCtrl", [&](ThemeCtrl& t) {
    // Tests pick themes from this table by index and compare widget colours with its entries, so
    // they need no colour values of their own.
    t.themes = ThemeTable::Build();
    t.camera = camera;
    t.mask1 = &Part<engine::SpriteRenderer>(w, "mask1", nullptr);
    t.mask2 = &Part<engine::SpriteRenderer>(w, "mask2", nullptr);
    t.border1 = &Part<engine::SpriteRenderer>(w, "border1", nullptr);
    t.border2 = &Part<engine::SpriteRenderer>(w, "border2", nullptr);
  });
}

}  // namespace menus_test
