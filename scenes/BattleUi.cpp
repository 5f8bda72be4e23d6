#include "scenes/BattleUi.hpp"

#include <cmath>
#include <string>

#include "board/BattleCtrl.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Slider.hpp"
#include "menus/BoosterController.hpp"
#include "menus/CoinReward.hpp"
#include "menus/FinalPanelCtrl.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuBattleCtrl.hpp"
#include "menus/MenuCongratsCtrl.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuGameOverCtrl.hpp"
#include "menus/MenuPauseCtrl.hpp"
#include "menus/MenuRateCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "scenes/ThemeShopUi.hpp"
#include "scenes/UiKit.hpp"

using engine::Color;
using engine::GameObject;
using ui_kit::Area;

namespace {

constexpr Color kDim{0, 0, 0, 0.62f};
constexpr Color kPanel{0.13f, 0.14f, 0.2f, 0.97f};
constexpr Color kGreen{0.2f, 0.72f, 0.42f, 1};
constexpr Color kBlue{0.24f, 0.5f, 0.92f, 1};
constexpr Color kOrange{0.96f, 0.56f, 0.18f, 1};
constexpr Color kGrey{0.4f, 0.42f, 0.5f, 1};
constexpr Color kGold{1.0f, 0.8f, 0.25f, 1};

struct Ui {
  engine::World& world;
  const GameAssets& assets;
  BattleWorld& built;
  GameObject* canvas = nullptr;

  const engine::Sprite* S(const char* name) const { return assets.Sprite(name); }
  BattleCtrl& battle() const { return *built.battle; }

  GameObject& Dialog(const char* name) {
    GameObject& dialog = ui_kit::Fill(world, name, *canvas);
    ui_kit::AddImage(dialog, S("Pixel"), kDim, true);  // modal: presses stop here
    return dialog;
  }
  GameObject& Box(GameObject& parent, const char* name, Area area) {
    GameObject& box = ui_kit::Element(world, name, parent, area);
    ui_kit::AddImage(box, S("Panel"), kPanel, true);
    return box;
  }
};

void BuildOverlay(Ui& ui) {
  engine::World& w = ui.world;
  GameObject& overlay = ui_kit::Fill(w, "menuBattle", *ui.canvas);
  auto& menu = overlay.AddComponent<MenuBattleCtrl>();
  BattleCtrl& b = ui.battle();
  b.scoreTxt = &ui_kit::Label(w, "scoreTxt", overlay, {340, 1800, 400, 110}, "0", 92);
  GameObject& crown = ui_kit::Element(w, "crownImg", overlay, {400, 1752, 50, 42});
  menu.crownImg = &ui_kit::AddImage(crown, ui.S("Crown"), kGold);
  b.recordTxt = &ui_kit::Label(w, "recordTxt", overlay, {456, 1746, 220, 54}, "0", 42, {1, 1, 1, 0.85f});
  ui_kit::Button(w, "OnClickPause", overlay, {30, 1780, 120, 120}, ui.S("Button"), kGrey, "II",
                 [&b] { b.OnClickPause(); });
  b.waittingStartTxt =
      &ui_kit::Label(w, "waittingStartTxt", overlay, {240, 700, 600, 120}, "TAP TO START", 72).gameObject();
  // The milestone banner, over the top of the board.
  GameObject& banner = ui_kit::Element(w, "blockCombo", overlay, {290, 1300, 500, 160});
  GameObject& bannerFace = ui_kit::Fill(w, "blockComboImage", banner);
  ui_kit::AddImage(bannerFace, ui.S("Panel"), kGold);
  b.blockComboTxt = &ui_kit::Label(w, "blockComboTxt", banner, {0, 0, 500, 160}, "", 96);
  banner.SetActive(false);
  b.blockCombo = &banner;
}

void BuildCoinCounter(Ui& ui) {
  engine::World& w = ui.world;
  GameObject& overlay = *ui.world.FindObject("menuBattle");
  GameObject& holder = ui_kit::Element(w, "coinCounter", overlay, {800, 1790, 260, 100});
  GameObject& icon = ui_kit::Element(w, "coinIcon", holder, {0, 15, 70, 70});
  ui_kit::AddImage(icon, ui.S("CoinGold"), Color::White());
  auto& reward = ui.built.controllers->AddComponent<coinReward>();
  reward.counter = &ui_kit::Label(w, "counter", holder, {80, 0, 180, 100}, "0", 60);
  GameObject& pile = ui_kit::Element(w, "pileOfCoins", overlay, {540, 960, 0, 0});
  for (int i = 0; i < 8; ++i) {
    const float angle = static_cast<float>(i) * 0.785f;
    GameObject& coin =
        ui_kit::Element(w, "coin", pile, {60 * std::cos(angle) - 30, 60 * std::sin(angle) - 30, 60, 60});
    ui_kit::AddImage(coin, ui.S("CoinGold"), Color::White());
  }
  pile.SetActive(false);
  reward.pileOfCoins = &pile;
}

void BuildLevelBar(Ui& ui) {
  engine::World& w = ui.world;
  GameObject& overlay = *ui.world.FindObject("menuBattle");
  auto& levels = ui.built.controllers->AddComponent<LevelManager>();
  // Just above the top row of the board at its highest.
  levels.startLevelTxt = &ui_kit::Label(w, "startLevelTxt", overlay, {200, 1696, 60, 50}, "1", 36);
  levels.nextLevelTxt = &ui_kit::Label(w, "nextLevelTxt", overlay, {820, 1696, 60, 50}, "2", 36);
  GameObject& bar = ui_kit::Element(w, "levelSlider", overlay, {270, 1712, 540, 20});
  ui_kit::AddImage(bar, ui.S("Button"), {1, 1, 1, 0.18f});
  GameObject& fill = ui_kit::Fill(w, "fill", bar);
  engine::Image& fillImage = ui_kit::AddImage(fill, ui.S("Button"), kGreen);
  fillImage.fillMethod = engine::FillMethod::Horizontal;
  auto& slider = bar.AddComponent<engine::Slider>();
  slider.SetFillImage(&fillImage);
  levels.levelSlider = &slider;

  GameObject& panel = ui.Dialog("levelPanel");
  GameObject& box = ui.Box(panel, "levelBox", {140, 700, 800, 560});
  ui_kit::Label(w, "levelTitle", box, {0, 400, 800, 120}, "LEVEL UP!", 84, kGold);
  levels.levelTxt = &ui_kit::Label(w, "levelTxt", box, {0, 270, 800, 130}, "2", 110);
  levels.coinTxt = &ui_kit::Label(w, "coinTxt", box, {0, 200, 800, 70}, "0", 50);
  BattleCtrl& b = ui.battle();
  ui_kit::Button(w, "OnLevelClickResume", box, {200, 50, 400, 120}, ui.S("Button"), kGreen, "CONTINUE +5",
                 [&b] { b.OnLevelClickResume(); });
  panel.SetActive(false);
  levels.levelPanel = &panel;

  GameObject& effect = w.CreateObject("lvlEffectObj");
  effect.SetLocalPosition({0, 9.5f, 0});
  auto& burst = effect.AddComponent<engine::ParticleEffect>();
  burst.sprite = ui.S("Sparkle");
  burst.burstCount = 30;
  burst.SetSortingLayer("Effects");
  effect.SetActive(false);
  levels.lvlEffectObj = &effect;
  levels.lvlEffect = &burst;
}

// A boosters-panel button: it asks the panel for the click sound, then acts.
template <class Action>
GameObject& PanelButton(Ui& ui, BoosterController& boosters, const char* name, GameObject& parent, Area area,
                        Color color, const char* caption, Action action) {
  BoosterController* c = &boosters;
  return ui_kit::QuietButton(ui.world, name, parent, area, ui.S("Button"), color, caption, [c, action] {
    c->PlayClickAudio();
    action(*c);
  });
}

void BuildBoostersPanel(Ui& ui) {
  engine::World& w = ui.world;
  auto& boosters = ui.built.controllers->AddComponent<BoosterController>();
  GameObject& panel = ui.Dialog("boostersPanel");
  boosters.boostersPanel = &panel;
  GameObject& box = ui.Box(panel, "boostersBox", {90, 520, 900, 900});
  ui_kit::Label(w, "boostersTitle", box, {0, 760, 900, 110}, "BOOSTERS", 80, kGold);
  using B = BoosterController;
  // The 512 block as the first bullet, and the preview of the next block.
  ui_kit::Label(w, "b1Label", box, {40, 600, 820, 90}, "Start with a 512 block", 50);
  boosters.b1CoinBtn = &PanelButton(ui, boosters, "CustomBlock(coin)", box, {60, 480, 380, 110}, kOrange,
                                    "100 coins", [](B& c) { c.CustomBlock("coin"); });
  boosters.b1VidBtn = &PanelButton(ui, boosters, "CustomBlock(ad)", box, {460, 480, 380, 110}, kBlue,
                                   "Watch ad", [](B& c) { c.CustomBlock("ad"); });
  boosters.b1Tick = &ui_kit::Label(w, "b1Tick", box, {60, 480, 780, 110}, "TAKEN", 60, kGreen).gameObject();
  boosters.b1Tick->SetActive(false);
  ui_kit::Label(w, "b2Label", box, {40, 360, 820, 90}, "See the next block all game", 50);
  boosters.b2CoinBtn = &PanelButton(ui, boosters, "NextBlock(coin)", box, {60, 240, 380, 110}, kOrange,
                                    "100 coins", [](B& c) { c.NextBlock("coin"); });
  boosters.b2VidBtn = &PanelButton(ui, boosters, "NextBlock(ad)", box, {460, 240, 380, 110}, kBlue,
                                   "Watch ad", [](B& c) { c.NextBlock("ad"); });
  boosters.b2Tick = &ui_kit::Label(w, "b2Tick", box, {60, 240, 780, 110}, "TAKEN", 60, kGreen).gameObject();
  boosters.b2Tick->SetActive(false);
  PanelButton(ui, boosters, "PlayGameNow", box, {200, 60, 500, 140}, kGreen, "PLAY",
              [](B& c) { c.PlayGameNow(); });
  PanelButton(ui, boosters, "RateUs", panel, {90, 420, 300, 80}, kGrey, "Rate us", [](B& c) { c.RateUs(); });
  PanelButton(ui, boosters, "Privacy", panel, {690, 420, 300, 80}, kGrey, "Privacy",
              [](B& c) { c.Privacy(); });

  GameObject& notice = ui_kit::Element(w, "notiObject", *ui.canvas, {190, 330, 700, 100});
  ui_kit::AddImage(notice, ui.S("Button"), {0, 0, 0, 0.75f});
  boosters.NotiTxt = &ui_kit::AddText(ui_kit::Fill(w, "NotiTxt", notice), "", 46, Color::White());
  notice.SetActive(false);
  boosters.notiObject = &notice;
}

void BuildPauseAndCongrats(Ui& ui, MenuCtrl& menus) {
  engine::World& w = ui.world;
  BattleCtrl& b = ui.battle();
  GameObject& pause = ui.Dialog("menuPause");
  auto& pauseMenu = pause.AddComponent<MenuPauseCtrl>();
  GameObject& pauseBox = ui.Box(pause, "pauseBox", {140, 620, 800, 700});
  pauseMenu.bgToChangeColor = pauseBox.GetComponent<engine::Image>();
  ui_kit::Label(w, "pauseTitle", pauseBox, {0, 560, 800, 110}, "PAUSED", 84);
  ui_kit::Button(w, "OnClickResume", pauseBox, {200, 400, 400, 120}, ui.S("Button"), kGreen, "RESUME",
                 [&b] { b.OnClickResume(); });
  ui_kit::Button(w, "OnClickRestart", pauseBox, {200, 250, 400, 120}, ui.S("Button"), kOrange, "RESTART",
                 [&b] { b.OnClickRestart(); });
  ui_kit::Button(w, "OnClickHome", pauseBox, {200, 100, 400, 120}, ui.S("Button"), kGrey, "HOME",
                 [&b] { b.OnClickHome(); });
  GameObject& sound = ui_kit::Button(w, "OnTouchBtnSound", pauseBox, {660, 560, 110, 110}, ui.S("Button"),
                                     kBlue, "", [&pauseMenu] { pauseMenu.OnTouchBtnSound(); });
  // A green light when the sound is on, a red one when it is off.
  pauseMenu.soundOnImg =
      &ui_kit::AddImage(ui_kit::Element(w, "soundOnImg", sound, {30, 30, 50, 50}), ui.S("Circle"), kGreen);
  pauseMenu.soundOffImg = &ui_kit::AddImage(ui_kit::Element(w, "soundOffImg", sound, {30, 30, 50, 50}),
                                            ui.S("Circle"), {0.9f, 0.25f, 0.25f, 1});
  menus.menuPause = &pauseMenu;

  GameObject& congrats = ui.Dialog("menuCongrats");
  auto& congratsMenu = congrats.AddComponent<MenuCongratsCtrl>();
  congratsMenu.canvasGroup = &congrats.AddComponent<engine::CanvasGroup>();
  GameObject& popup = ui.Box(congrats, "popup", {100, 660, 880, 600});
  congratsMenu.popup = &popup;
  congratsMenu.congratsTxt = &ui_kit::Label(w, "congratsTxt", popup, {40, 260, 800, 280}, "", 60);
  congratsMenu.speedUpTxt = &ui_kit::Label(w, "speedUpTxt", popup, {40, 200, 800, 60}, "Faster now!", 40);
  congratsMenu.loading = &ui_kit::Label(w, "loading", popup, {40, 200, 800, 60}, "...", 40).gameObject();
  ui_kit::Button(w, "OnClickOK", popup, {240, 60, 400, 120}, ui.S("Button"), kGreen, "OK",
                 [&congratsMenu] { congratsMenu.OnClickOK(); });
  menus.menuCongrats = &congratsMenu;
}

GameObject& BuildFinalPanel(Ui& ui) {
  engine::World& w = ui.world;
  BattleCtrl& b = ui.battle();
  GameObject& panel = ui.Dialog("gameOverPanel");
  auto& texts = panel.AddComponent<FinalPanelCtrl>();
  GameObject& box = ui.Box(panel, "gameOverBox", {140, 560, 800, 800});
  ui_kit::Label(w, "gameOverTitle", box, {0, 660, 800, 110}, "GAME OVER", 84, kOrange);
  texts.scoreTxt = &ui_kit::Label(w, "finalScoreTxt", box, {0, 520, 800, 130}, "0", 110);
  GameObject& crown = ui_kit::Element(w, "finalCrown", box, {270, 430, 60, 52});
  ui_kit::AddImage(crown, ui.S("Crown"), kGold);
  texts.recordTxt = &ui_kit::Label(w, "finalRecordTxt", box, {340, 420, 260, 70}, "0", 56, kGold);
  ui_kit::Button(w, "OnClickRestart", box, {200, 250, 400, 130}, ui.S("Button"), kGreen, "PLAY AGAIN",
                 [&b] { b.OnClickRestart(); });
  ui_kit::Button(w, "OnClickHome", box, {200, 90, 400, 120}, ui.S("Button"), kGrey, "HOME",
                 [&b] { b.OnClickHome(); });
  panel.SetActive(false);
  return panel;
}

void BuildContinue(Ui& ui, MenuCtrl& menus, GameObject& finalPanel) {
  engine::World& w = ui.world;
  GameObject& dialog = ui.Dialog("menuContinue");
  auto& menu = dialog.AddComponent<MenuContinueCtrl>();
  menu.gameOverPanel = &finalPanel;
  menu.bg = &dialog;
  GameObject& revive = ui.Box(dialog, "revivePanel", {100, 560, 880, 800});
  menu.revivePanel = &revive;
  ui_kit::Label(w, "continueTitle", revive, {0, 660, 880, 110}, "CONTINUE?", 84, kGold);
  menu.scoreTxt = &ui_kit::Label(w, "scoreTxt", revive, {0, 540, 880, 110}, "0", 90);
  GameObject& timer = ui_kit::Element(w, "filledTimerImage", revive, {240, 520, 400, 16});
  menu.filledTimerImage = &ui_kit::AddImage(timer, ui.S("Pixel"), Color::White());
  menu.coinVal = &ui_kit::Label(w, "coinVal", revive, {0, 440, 880, 70}, "0", 50, kGold);
  MenuContinueCtrl* m = &menu;
  ui_kit::Button(w, "CoinReviveClick", revive, {140, 290, 600, 130}, ui.S("Button"), kOrange, "100 coins",
                 [m] { m->CoinReviveClick(); });
  menu.withAdsBtn = &ui_kit::Button(w, "OnTouchBtn_WatchAds", revive, {140, 150, 600, 120}, ui.S("Button"),
                                    kBlue, "Watch ad", [m] { m->OnTouchBtn_WatchAds(); });
  menu.freeAdsBtn = &ui_kit::Button(w, "OnTouchBtn_YesContinue", revive, {140, 150, 600, 120}, ui.S("Button"),
                                    kGreen, "Continue", [m] { m->OnTouchBtn_YesContinue(); });
  menu.closeBtn = &ui_kit::Button(w, "CloseReviveNow", revive, {240, 30, 400, 100}, ui.S("Button"), kGrey,
                                  "No thanks", [m] { m->CloseReviveNow(); });
  menu.waitingPanel =
      &ui_kit::Label(w, "waitingPanel", revive, {0, 440, 880, 70}, "Loading...", 44).gameObject();
  menu.noAdsToShow =
      &ui_kit::Label(w, "noAdsToShow", revive, {0, 440, 880, 70}, "No ad to show", 44).gameObject();
  menus.menuContinue = &menu;
}

void BuildGameOverRateTheme(Ui& ui, MenuCtrl& menus) {
  engine::World& w = ui.world;
  GameObject& gameOver = ui_kit::Fill(w, "menuGameOver", *ui.canvas);
  auto& gameOverMenu = gameOver.AddComponent<MenuGameOverCtrl>();
  GameObject& cover = ui_kit::Fill(w, "cover", gameOver);
  gameOverMenu.cover = &ui_kit::AddImage(cover, ui.S("Pixel"), Color::Clear());
  GameObject& crown = ui_kit::Element(w, "crownImg", gameOver, {500, 1500, 80, 70});
  gameOverMenu.crownImg = &ui_kit::AddImage(crown, ui.S("Crown"), kGold);
  GameObject& sound = ui_kit::Button(w, "OnTouchBtnSound", gameOver, {940, 1780, 110, 110}, ui.S("Button"),
                                     kBlue, "", [&gameOverMenu] { gameOverMenu.OnTouchBtnSound(); });
  gameOverMenu.soundOnImg =
      &ui_kit::AddImage(ui_kit::Element(w, "soundOnImg", sound, {30, 30, 50, 50}), ui.S("Circle"), kGreen);
  gameOverMenu.soundOffImg = &ui_kit::AddImage(ui_kit::Element(w, "soundOffImg", sound, {30, 30, 50, 50}),
                                               ui.S("Circle"), {0.9f, 0.25f, 0.25f, 1});
  gameOver.SetActive(false);  // shown by the theme shop's close
  menus.menuGameOver = &gameOverMenu;

  GameObject& rate = ui.Dialog("menuRate");
  auto& rateMenu = rate.AddComponent<MenuRateCtrl>();
  GameObject& rateBox = ui.Box(rate, "rateBox", {140, 660, 800, 600});
  ui_kit::Label(w, "rateTitle", rateBox, {0, 440, 800, 120}, "Enjoying Twofold?", 64);
  // Rating and its choices arrive with the rate request; for now the dialog only closes.
  MenuRateCtrl* r = &rateMenu;
  rateMenu.neverRateBtn = &ui_kit::Element(w, "neverRateBtn", rateBox, {200, 40, 400, 110});
  ui_kit::Button(w, "Hide", rateBox, {200, 170, 400, 110}, ui.S("Button"), kGrey, "LATER",
                 [r] { r->Hide(); });
  menus.menuRate = &rateMenu;

  menus.menuTheme = &BuildThemeShop(w, ui.assets, *ui.canvas);
}

}  // namespace

void BuildBattleUi(engine::World& world, const GameAssets& assets, BattleWorld& built) {
  Ui ui{world, assets, built};
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  ui.canvas = &canvas;
  auto& menus = built.controllers->AddComponent<MenuCtrl>();
  BuildOverlay(ui);
  menus.menuBattle = world.FindObject("menuBattle")->GetComponent<MenuBattleCtrl>();
  BuildLevelBar(ui);
  BuildCoinCounter(ui);
  BuildBoostersPanel(ui);
  GameObject& finalPanel = BuildFinalPanel(ui);
  built.battle->gameOverPanel = &finalPanel;
  BuildPauseAndCongrats(ui, menus);
  BuildContinue(ui, menus, finalPanel);
  BuildGameOverRateTheme(ui, menus);
}
