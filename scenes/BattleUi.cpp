#include "scenes/BattleUi.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "ads/AdsScripts.hpp"
#include "board/BattleCtrl.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/FocusGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "menus/BoosterController.hpp"
#include "menus/CoinReward.hpp"
#include "menus/FinalPanelCtrl.hpp"
#include "menus/FirstGameTapHand.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuAboutCtrl.hpp"
#include "menus/MenuBattleCtrl.hpp"
#include "menus/MenuCongratsCtrl.hpp"
#include "menus/MenuContinueCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "menus/MenuGameOverCtrl.hpp"
#include "menus/MenuPanelCtrl.hpp"
#include "menus/MenuPauseCtrl.hpp"
#include "menus/MenuRateCtrl.hpp"
#include "menus/MenuThemeCtrl.hpp"
#include "menus/MyGameOver.hpp"
#include "scenes/AboutText.hpp"
#include "scenes/FocusRing.hpp"
#include "scenes/SpriteKit.hpp"
#include "scenes/ThemeShopUi.hpp"
#include "scenes/UiKit.hpp"
#include "scenes/UiPalette.hpp"
#include "services/HandTapAnimCtrl.hpp"
#include "services/ImageAnimation.hpp"
#include "services/Rotater.hpp"
#include "services/TopEdgePin.hpp"
#include "services/UIShaker.hpp"

using engine::Color;
using engine::GameObject;
using ui_kit::Area;

namespace {

using ui_palette::kBlue;
using ui_palette::kDim;
using ui_palette::kGold;
using ui_palette::kGreen;
using ui_palette::kGrey;
using ui_palette::kOrange;
using ui_palette::kPanel;
// The notice's face: opaque, darker than any theme's bar, so its white text reads at once.
constexpr Color kNotice{0.07f, 0.08f, 0.12f, 1};

struct Ui {
  engine::World& world;
  const GameAssets& assets;
  BattleWorld& built;
  GameObject* canvas = nullptr;
  // The battle's own overlay: its bar across the top of the screen, and what stands
  // over the board, with the world.
  MenuBattleCtrl* battleMenu = nullptr;
  GameObject* topBar = nullptr;
  GameObject* boardStage = nullptr;
  // The captions under the round buttons made since it was last cleared, for their
  // dialog to colour.
  std::vector<engine::Text*> captions{};

  const engine::Sprite* S(const char* name) const { return assets.Sprite(name); }
  BattleCtrl& battle() const { return *built.battle; }

  GameObject& Dialog(const char* name) {
    GameObject& dialog = ui_kit::Fill(world, name, *canvas);
    ui_kit::AddImage(dialog, S("Pixel"), kDim, true);  // modal: presses stop here
    dialog.AddComponent<engine::FocusGroup>();         // and the keys reach its buttons
    return dialog;
  }
  // Where a dialog's box goes: the dim covers the whole screen, the box stays in its middle.
  GameObject& StageOf(GameObject& dialog) { return ui_kit::Stage(world, "stage", dialog); }
  GameObject& Box(GameObject& parent, const char* name, Area area, const char* face = "Panel") {
    GameObject& box = ui_kit::Element(world, name, parent, area);
    ui_kit::AddImage(box, S(face), kPanel, true);
    return box;
  }
  // A box painted in the theme's background by its dialog, with the dialog's texts in
  // the theme's digit colour: they read on it in every theme.
  GameObject& ThemedBox(MenuBaseCtrl& dialog, GameObject& parent, const char* name, Area area) {
    GameObject& box = Box(parent, name, area);
    dialog.bgToChangeColor = box.GetComponent<engine::Image>();
    return box;
  }
  engine::Text& ThemedLabel(MenuBaseCtrl& dialog, GameObject& parent, const char* name, Area area,
                            std::string_view text, float size) {
    engine::Text& label = ui_kit::Label(world, name, parent, area, text, size);
    dialog.textsToChangeColor.push_back(&label);
    return label;
  }
  // A panel's title, in the crown's colour of the theme.
  engine::Text& ThemedTitle(MenuPanelCtrl& panel, GameObject& parent, const char* name, Area area,
                            std::string_view text, float size) {
    engine::Text& title = ui_kit::Label(world, name, parent, area, text, size, kGold);
    panel.titlesToChangeColor.push_back(&title);
    return title;
  }
  // An icon inset in a round button of that area.
  engine::Image& Icon(GameObject& button, Area area, const char* name, const char* sprite) {
    const float inset = area.width * 0.2f;
    const Area iconArea{inset, inset, area.width - 2 * inset, area.height - 2 * inset};
    return ui_kit::AddImage(ui_kit::Element(world, name, button, iconArea), S(sprite), Color::White());
  }
  // A coin amount with its coin: the coin ends just left of the area's middle and the
  // number starts just right of it, so short and long amounts both sit near the middle.
  engine::Text& CoinAmount(GameObject& parent, Area area, float size, const char* name = "coinTxt") {
    GameObject& holder = ui_kit::Element(world, "coinAmount", parent, area);
    const float coin = size * 1.1f;
    const float middle = area.width / 2;
    ui_kit::AddImage(
        ui_kit::Element(world, "coinIcon", holder, {middle - coin - 6, (area.height - coin) / 2, coin, coin}),
        S("CoinGold"), Color::White());
    return ui_kit::AddText(ui_kit::Element(world, name, holder, {middle + 6, 0, middle - 6, area.height}),
                           "0", size, Color::White(), engine::TextAnchor::MiddleLeft);
  }
  // The small caption under a round button, saying what it does.
  engine::Text& Caption(GameObject& parent, std::string_view button, Area area, std::string_view text) {
    return ui_kit::Label(world, std::string(button) + "Caption", parent,
                         {area.x - 30, area.y - 50, area.width + 60, 44}, text, 34);
  }
  // A round button carrying an icon, with a caption under it.
  template <class Handler>
  GameObject& IconButton(GameObject& parent, const char* name, Area area, Color color, const char* icon,
                         const char* caption, Handler handler) {
    GameObject& button =
        ui_kit::ZoomButton(world, name, parent, area, S("RoundButton"), color, "", std::move(handler));
    Icon(button, area, "icon", icon);
    captions.push_back(&Caption(parent, name, area, caption));
    return button;
  }
  // The effect-sound switch: a speaker, crossed out while sounds are off; a caption
  // under it when one is given.
  template <class Owner>
  void SoundSwitch(Owner& dialog, GameObject& parent, Area area, std::string_view caption = {}) {
    Owner* d = &dialog;
    GameObject& button = ui_kit::Button(world, "OnTouchBtnSound", parent, area, S("RoundButton"), kBlue, "",
                                        [d] { d->OnTouchBtnSound(); });
    dialog.soundOnImg = &Icon(button, area, "soundOnImg", "SoundOn");
    dialog.soundOffImg = &Icon(button, area, "soundOffImg", "SoundOff");
    if (!caption.empty()) captions.push_back(&Caption(parent, "OnTouchBtnSound", area, caption));
  }
};

// The tap hand of a player's first game, under the start prompt: world sprites over
// the board, which takes no shot before the start tap.
void BuildTapHand(Ui& ui, GameObject& prompt) {
  engine::World& w = ui.world;
  GameObject& holder = w.CreateObject("tapHand");
  holder.SetLocalPosition({1.2f, -5.6f, 0});
  holder.SetLocalScale({1.3f, 1.3f, 1});
  auto sprite = [&](const char* name, const char* picture, int order, engine::Vec3 at) {
    GameObject& object = w.CreateObject(name, &holder);
    object.SetLocalPosition(at);
    return &sprite_kit::AddSprite(object, ui.S(picture), "Effects", order, Color::White().WithAlpha(0));
  };
  auto& hand = holder.AddComponent<HandTapAnimCtrl>();
  // The ring sits under the fingertip, at the hand's top left.
  hand.circle = sprite("circle", "TapRing", 20, {-0.25f, 0.95f, 0});
  hand.hand = sprite("hand", "Hand", 21, {0, 0, 0});
  hand.handTap = sprite("handTap", "HandTap", 21, {0, -0.1f, 0});
  auto& firstGame = ui.built.controllers->AddComponent<FirstGameTapHand>();
  firstGame.tapHand = &hand;
  firstGame.prompt = &prompt;
  // Above the prompt: how the game is played, before the tap that starts it.
  firstGame.hint = &ui.ThemedLabel(*ui.battleMenu, *prompt.parent(), "howToPlay", {90, 850, 900, 64},
                                   "Drag to aim, lift to shoot", 44)
                        .gameObject();
  firstGame.hint->SetActive(false);
}

// A waiting indicator: the spinner turning, on game time.
GameObject& Spinner(Ui& ui, GameObject& parent, Area area) {
  GameObject& spinner = ui_kit::Element(ui.world, "spinner", parent, area);
  ui_kit::AddImage(spinner, ui.S("Spinner"), Color::White());
  spinner.AddComponent<Rotater>();
  return spinner;
}

void BuildOverlay(Ui& ui) {
  engine::World& w = ui.world;
  GameObject& overlay = ui_kit::Fill(w, "menuBattle", *ui.canvas);
  auto& menu = overlay.AddComponent<MenuBattleCtrl>();
  ui.battleMenu = &menu;
  GameObject& top = ui_kit::Stage(w, "topBar", overlay, ui_kit::Pin::Top);
  ui.topBar = &top;
  // What stands over the board goes with the world's picture.
  GameObject& board = ui_kit::Stage(w, "boardStage", overlay);
  ui.boardStage = &board;
  BattleCtrl& b = ui.battle();
  // The overlay's texts stand on the screen's background: they take the digit colour.
  b.scoreTxt = &ui.ThemedLabel(menu, top, "scoreTxt", {340, 1800, 400, 110}, "0", 92);
  GameObject& crown = ui_kit::Element(w, "crownImg", top, {400, 1752, 50, 42});
  menu.crownImg = &ui_kit::AddImage(crown, ui.S("Crown"), kGold);
  b.recordTxt = &ui.ThemedLabel(menu, top, "recordTxt", {456, 1746, 220, 54}, "0", 42);
  // Inside the board's frame, whose sides stand 71 units in from the screen's.
  const Area pauseArea{74, 1774, 136, 136};
  GameObject& pause = ui_kit::Button(w, "OnClickPause", top, pauseArea, ui.S("RoundButton"), kGrey, "",
                                     [&b] { b.OnClickPause(); });
  b.pauseButton = pause.GetComponent<engine::Button>();
  ui.Icon(pause, pauseArea, "icon", "PauseSign");
  b.waittingStartTxt =
      &ui.ThemedLabel(menu, board, "waittingStartTxt", {240, 700, 600, 120}, "TAP TO START", 72).gameObject();
  BuildTapHand(ui, *b.waittingStartTxt);
}

// The milestone banner, over the top of the board. Its stage comes after the dialogs so
// it is drawn over their dim: the 2048 that brings a congratulation is announced in full
// colour while the dialog opens. It stands above the boxes of every dialog that can open
// while it shows (pause, level up, congratulation, continue), so it hides none of them.
void BuildMilestoneBanner(Ui& ui) {
  engine::World& w = ui.world;
  BattleCtrl& b = ui.battle();
  GameObject& stage = ui_kit::Stage(w, "bannerStage", *ui.canvas);
  const Area area{290, 1380, 500, 160};
  GameObject& banner = ui_kit::Element(w, "blockCombo", stage, area);
  // It grows out of its middle and shrinks back into it.
  auto* rect = banner.GetComponent<engine::RectTransform>();
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({area.x + area.width / 2, area.y + area.height / 2});
  GameObject& bannerFace = ui_kit::Fill(w, "blockComboImage", banner);
  ui_kit::AddImage(bannerFace, ui.S("Panel"), kGold);
  // On the face of the value it announces: drawn like the digits on blocks.
  b.blockComboTxt = &ui.ThemedLabel(*ui.battleMenu, banner, "blockComboTxt", {0, 0, 500, 160}, "", 96);
  banner.SetActive(false);
  b.blockCombo = &banner;
}

void BuildCoinCounter(Ui& ui) {
  engine::World& w = ui.world;
  // Inside the board's frame, like the pause button on the other side.
  GameObject& holder = ui_kit::Element(w, "coinCounter", *ui.topBar, {760, 1792, 240, 100});
  GameObject& icon = ui_kit::Element(w, "coinIcon", holder, {0, 18, 64, 64});
  ui_kit::AddImage(icon, ui.S("CoinGold"), Color::White());
  auto& reward = ui.built.controllers->AddComponent<coinReward>();
  reward.counter = &ui.ThemedLabel(*ui.battleMenu, holder, "counter", {74, 0, 166, 100}, "0", 54);
  reward.counter->alignment = engine::TextAnchor::MiddleLeft;
  // Drawn over the bar, where the coins fly to.
  GameObject& pile = ui_kit::Element(w, "pileOfCoins", *ui.boardStage, {540, 960, 0, 0});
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
  auto& levels = ui.built.controllers->AddComponent<LevelManager>();
  // Under the score, in the bar across the top. On a 9:16 screen that is just above the
  // top row of the board at its highest; a taller screen shows more of the ceiling
  // between them.
  GameObject& top = *ui.topBar;
  MenuBattleCtrl& menu = *ui.battleMenu;
  levels.startLevelTxt = &ui.ThemedLabel(menu, top, "startLevelTxt", {200, 1696, 60, 50}, "1", 36);
  levels.nextLevelTxt = &ui.ThemedLabel(menu, top, "nextLevelTxt", {820, 1696, 60, 50}, "2", 36);
  // A frame in the digit colour, filled in the same colour as the points come: both
  // stand out from the ceiling as the level numbers do, in light themes and dark ones.
  GameObject& bar = ui_kit::Element(w, "levelSlider", top, {270, 1712, 540, 20});
  menu.imagesToChangeColor.push_back(&ui_kit::AddImage(bar, ui.S("BarTrack"), Color::White()));
  GameObject& fill = ui_kit::Fill(w, "fill", bar);
  engine::Image& fillImage = ui_kit::AddImage(fill, ui.S("BarFill"), Color::White());
  menu.imagesToChangeColor.push_back(&fillImage);
  fillImage.fillMethod = engine::FillMethod::Horizontal;
  auto& slider = bar.AddComponent<engine::Slider>();
  slider.SetFillImage(&fillImage);
  levels.levelSlider = &slider;

  GameObject& panel = ui.Dialog("levelPanel");
  auto& themed = panel.AddComponent<MenuPanelCtrl>();
  GameObject& box = ui.ThemedBox(themed, ui.StageOf(panel), "levelBox", {140, 630, 800, 700});
  ui.ThemedTitle(themed, box, "levelTitle", {0, 540, 800, 120}, "LEVEL UP!", 84);
  levels.levelTxt = &ui.ThemedLabel(themed, box, "levelTxt", {0, 410, 800, 130}, "2", 110);
  levels.coinTxt = &ui.CoinAmount(box, {0, 336, 800, 70}, 50);
  themed.textsToChangeColor.push_back(levels.coinTxt);
  // Twice the level's coins for a rewarded advertisement, in place of the plain reward.
  GameObject& doubled =
      ui_kit::Button(w, "ShowRewardedAd(3)", box, {130, 186, 540, 132}, ui.S("Button"), kBlue, "",
                     [] { AdsScripts::instance->ShowRewardedAd(AdsScripts::RewardDoubleLevel); });
  // "+10", its coin and WATCH AD, left to right, clear of the button's round ends.
  ui_kit::AddText(ui_kit::Element(w, "doubleCoinTxt", doubled, {64, 0, 92, 132}), "+10", 44, Color::White(),
                  engine::TextAnchor::MiddleRight);
  ui_kit::AddImage(ui_kit::Element(w, "doubleCoinIcon", doubled, {162, 42, 48, 48}), ui.S("CoinGold"),
                   Color::White());
  ui_kit::AddText(ui_kit::Element(w, "doubleCaption", doubled, {218, 0, 270, 132}), "WATCH AD", 42,
                  Color::White(), engine::TextAnchor::MiddleLeft);
  levels.doubleBtn = &doubled;
  BattleCtrl& b = ui.battle();
  // The reward for going on, with the coin it is paid in.
  GameObject& resume = ui_kit::Button(w, "OnLevelClickResume", box, {130, 34, 540, 132}, ui.S("Button"),
                                      kGreen, "", [&b] { b.OnLevelClickResume(); });
  levels.resumeTxt =
      &ui_kit::AddText(ui_kit::Element(w, "caption", resume, {60, 0, 354, 132}),
                       LevelManager::ResumeWithCoins, 46, Color::White(), engine::TextAnchor::MiddleRight);
  GameObject& resumeCoin = ui_kit::Element(w, "coinIcon", resume, {426, 39, 54, 54});
  ui_kit::AddImage(resumeCoin, ui.S("CoinGold"), Color::White());
  levels.resumeCoin = &resumeCoin;
  panel.SetActive(false);
  levels.levelPanel = &panel;

  // The burst plays on the level bar itself, which stays at the top edge of any phone:
  // the bar's middle is 198 canvas units under the top, at 75 to a world unit.
  GameObject& effect = w.CreateObject("lvlEffectObj");
  effect.AddComponent<TopEdgePin>().offsetFromTop = -198.0f / 75;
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

// The way into the theme shop before a game, just above the panel's box at its left: the
// palette of the game-over dialog's theme button and the word, on a face as tall as a thumb.
void BuildThemesButton(Ui& ui, BoosterController& boosters, GameObject& stage) {
  GameObject& button = PanelButton(ui, boosters, "OnClickThemes", stage, {90, 1444, 480, 136}, kGreen, "",
                                   [](BoosterController& c) { c.OnClickThemes(); });
  ui_kit::AddImage(ui_kit::Element(ui.world, "icon", button, {60, 20, 96, 96}), ui.S("Palette"),
                   Color::White());
  ui_kit::AddText(ui_kit::Element(ui.world, "caption", button, {170, 0, 250, 136}), "THEMES", 54,
                  Color::White(), engine::TextAnchor::MiddleLeft);
}

void BuildBoostersPanel(Ui& ui) {
  auto& boosters = ui.built.controllers->AddComponent<BoosterController>();
  GameObject& panel = ui.Dialog("boostersPanel");
  boosters.boostersPanel = &panel;
  auto& themed = panel.AddComponent<MenuPanelCtrl>();
  GameObject& stage = ui.StageOf(panel);
  GameObject& box = ui.ThemedBox(themed, stage, "boostersBox", {90, 560, 900, 800});
  ui.ThemedTitle(themed, box, "boostersTitle", {0, 670, 900, 110}, "BOOSTERS", 80);
  using B = BoosterController;
  // The 512 block as the first bullet, and the preview of the next block.
  ui.ThemedLabel(themed, box, "b1Label", {40, 575, 820, 80}, "Start with a 512 block", 50);
  boosters.b1CoinBtn = &PanelButton(ui, boosters, "CustomBlock(coin)", box, {60, 433, 380, 132}, kOrange,
                                    "100 coins", [](B& c) { c.CustomBlock("coin"); });
  boosters.b1VidBtn = &PanelButton(ui, boosters, "CustomBlock(ad)", box, {460, 433, 380, 132}, kBlue,
                                   "Watch ad", [](B& c) { c.CustomBlock("ad"); });
  boosters.b1Tick = &ui.ThemedLabel(themed, box, "b1Tick", {60, 433, 780, 132}, "TAKEN", 60).gameObject();
  boosters.b1Tick->SetActive(false);
  ui.ThemedLabel(themed, box, "b2Label", {40, 335, 820, 80}, "See the next block all game", 50);
  boosters.b2CoinBtn = &PanelButton(ui, boosters, "NextBlock(coin)", box, {60, 193, 380, 132}, kOrange,
                                    "100 coins", [](B& c) { c.NextBlock("coin"); });
  boosters.b2VidBtn = &PanelButton(ui, boosters, "NextBlock(ad)", box, {460, 193, 380, 132}, kBlue,
                                   "Watch ad", [](B& c) { c.NextBlock("ad"); });
  boosters.b2Tick = &ui.ThemedLabel(themed, box, "b2Tick", {60, 193, 780, 132}, "TAKEN", 60).gameObject();
  boosters.b2Tick->SetActive(false);
  // It stands still, like the rest of the panel: a still screen costs the device nothing.
  PanelButton(ui, boosters, "PlayGameNow", box, {200, 20, 500, 140}, kGreen, "PLAY",
              [](B& c) { c.PlayGameNow(); });
  BuildThemesButton(ui, boosters, stage);
  // Beside THEMES, as wide as Privacy under the box.
  PanelButton(ui, boosters, "OnClickAbout", stage, {630, 1444, 360, 136}, kGrey, "ABOUT",
              [](B& c) { c.OnClickAbout(); });
  PanelButton(ui, boosters, "RateUs", stage, {90, 416, 360, 136}, kGrey, "Rate us", [](B& c) { c.RateUs(); });
  PanelButton(ui, boosters, "Privacy", stage, {630, 416, 360, 136}, kGrey, "Privacy",
              [](B& c) { c.Privacy(); });
}

// The About dialog over the boosters panel: the game, its version and licence, what it
// ships with their licences, and the credits, written in the theme's colours on its box.
void BuildAboutDialog(Ui& ui, BoosterController& boosters) {
  GameObject& dialog = ui.Dialog("aboutPanel");
  auto& about = dialog.AddComponent<MenuAboutCtrl>();
  constexpr float kWidth = 900;
  GameObject& box = ui.ThemedBox(about, ui.StageOf(dialog), "aboutBox", {90, 400, kWidth, 1120});
  ui.ThemedTitle(about, box, "aboutTitle", {0, 990, kWidth, 110}, "Twofold", 84);
  ui.ThemedLabel(about, box, "versionTxt", {0, 925, kWidth, 60}, about_text::VersionLine(), 44);
  ui.ThemedLabel(about, box, "gameLicenceTxt", {0, 860, kWidth, 60}, about_text::kGameLicence, 40);
  float y = 790;
  for (const char* line : about_text::kShipped) {
    ui.ThemedLabel(about, box, "shippedTxt", {0, y, kWidth, 52}, line, 36);
    y -= 54;
  }
  ui.ThemedLabel(about, box, "creditsTxt", {0, 286, kWidth, 60}, about_text::kCredits, 40);
  ui.ThemedLabel(about, box, "fullTextsTxt", {0, 226, kWidth, 52}, about_text::kFullTexts, 34);
  MenuAboutCtrl* a = &about;
  ui_kit::Button(ui.world, "OnClickClose", box, {250, 40, 400, 132}, ui.S("Button"), kGrey, "CLOSE",
                 [a] { a->OnClickClose(); });
  dialog.SetActive(false);
  boosters.aboutPanel = &about;
}

// The notice of a button that cannot act (too few coins, no advertisement), over every
// dialog, at the top of the screen on any phone: the banner has the bottom edge and a
// medium rectangle the middle, and the dialogs' boxes and buttons stay below the bar.
// It lies over the score, which no dialog needs, between the pause button and the coin
// counter, which stays in sight: the balance is what the notice is about. Its backing is
// opaque and framed in gold, so it stands out on the dim of a dialog and on the bar of a
// light theme or a dark one alike.
void BuildNotice(Ui& ui) {
  engine::World& w = ui.world;
  BoosterController& boosters = *ui.built.controllers->GetComponent<BoosterController>();
  GameObject& stage = ui_kit::Stage(w, "noticeStage", *ui.canvas, ui_kit::Pin::Top);
  GameObject& notice = ui_kit::Element(w, "notiObject", stage, {220, 1760, 534, 140});
  ui_kit::AddImage(notice, ui.S("Button"), kGold);
  GameObject& face = ui_kit::Element(w, "notiFace", notice, {6, 6, 522, 128});
  ui_kit::AddImage(face, ui.S("Button"), kNotice);
  boosters.NotiTxt = &ui_kit::AddText(ui_kit::Fill(w, "NotiTxt", face), "", 40, Color::White());
  notice.SetActive(false);
  boosters.notiObject = &notice;
}

void BuildPauseAndCongrats(Ui& ui, MenuCtrl& menus) {
  engine::World& w = ui.world;
  BattleCtrl& b = ui.battle();
  GameObject& pause = ui.Dialog("menuPause");
  auto& pauseMenu = pause.AddComponent<MenuPauseCtrl>();
  GameObject& pauseBox = ui.ThemedBox(pauseMenu, ui.StageOf(pause), "pauseBox", {140, 620, 800, 700});
  ui.ThemedLabel(pauseMenu, pauseBox, "pauseTitle", {0, 560, 800, 110}, "PAUSED", 84);
  ui_kit::Button(w, "OnClickResume", pauseBox, {200, 392, 400, 132}, ui.S("Button"), kGreen, "RESUME",
                 [&b] { b.OnClickResume(); });
  ui_kit::Button(w, "OnClickRestart", pauseBox, {200, 236, 400, 132}, ui.S("Button"), kOrange, "RESTART",
                 [&b] { b.OnClickRestart(); });
  ui_kit::Button(w, "OnClickHome", pauseBox, {200, 80, 400, 132}, ui.S("Button"), kGrey, "HOME",
                 [&b] { b.OnClickHome(); });
  ui.SoundSwitch(pauseMenu, pauseBox, {650, 551, 132, 132});
  menus.menuPause = &pauseMenu;

  GameObject& congrats = ui.Dialog("menuCongrats");
  auto& congratsMenu = congrats.AddComponent<MenuCongratsCtrl>();
  congratsMenu.canvasGroup = &congrats.AddComponent<engine::CanvasGroup>();
  GameObject& popup = ui.ThemedBox(congratsMenu, ui.StageOf(congrats), "popup", {100, 660, 880, 600});
  congratsMenu.popup = &popup;
  congratsMenu.congratsTxt = &ui.ThemedLabel(congratsMenu, popup, "congratsTxt", {40, 260, 800, 280}, "", 48);
  congratsMenu.speedUpTxt =
      &ui.ThemedLabel(congratsMenu, popup, "speedUpTxt", {40, 200, 800, 60}, "Faster now!", 40);
  congratsMenu.loading = &ui_kit::Element(w, "loading", popup, {40, 200, 800, 60});
  Spinner(ui, *congratsMenu.loading, {370, 0, 60, 60});
  ui_kit::Button(w, "OnClickOK", popup, {240, 50, 400, 132}, ui.S("Button"), kGreen, "OK",
                 [&congratsMenu] { congratsMenu.OnClickOK(); });
  menus.menuCongrats = &congratsMenu;
}

// The final panel is one card in the middle of the screen over the dimmed board, clear of
// the launcher's band below it and of the notice above it. Top to bottom: the title, the
// score, the record and the game's best block, PLAY AGAIN and HOME, the coin balance, the
// +25 WATCH AD button, and the row of the sound, rate and theme buttons, which takes the
// reward button's place once it is used (188 units up). The game-over dialog's parts lie
// on the card in its coordinates.
constexpr Area kFinalCard{100, 450, 880, 1190};
constexpr float kRewardY = 258;  // the reward button's bottom on the card, 188 over the row's

Area OnCard(Area area) { return {kFinalCard.x + area.x, kFinalCard.y + area.y, area.width, area.height}; }

// The coins that fly from the reward button to the balance, and the buttons that take
// the reward button's place once it is used.
void BuildGameOverReward(Ui& ui, MenuGameOverCtrl& menu, GameObject& stage) {
  engine::World& w = ui.world;
  MenuGameOverCtrl* m = &menu;
  GameObject& container = ui_kit::Element(w, "rewardBtnContainer", stage, OnCard({140, kRewardY, 600, 150}));
  menu.rewardBtnContainer = &container;
  GameObject& reward = ui_kit::ZoomButton(w, "OnTouchBtnReward", container, {0, 0, 600, 150}, ui.S("Button"),
                                          kBlue, "", [m] { m->OnTouchBtnReward(); });
  // "+25", its coin and WATCH AD, left to right, clear of the button's round ends.
  ui_kit::AddText(ui_kit::Element(w, "rewardCoinTxt", reward, {66, 0, 110, 150}), "+25", 50, Color::White(),
                  engine::TextAnchor::MiddleLeft);
  GameObject& rewardCoin = ui_kit::Element(w, "rewardCoinIcon", reward, {186, 46, 58, 58});
  ui_kit::AddImage(rewardCoin, ui.S("CoinGold"), Color::White());
  auto& pulse = rewardCoin.AddComponent<ImageAnimation>();
  pulse.duration = 0.6f;
  pulse.scaleAmount = 1.15f;
  pulse.fadeAmount = 0.75f;
  // A small wobble now and then, so the free coins are noticed; turning about its middle,
  // its ends swing some 20 units up and down, which the gaps around it leave room for.
  auto& wobble = reward.AddComponent<UIShaker>();
  wobble.alpha = 4;
  wobble.duration = 0.12f;
  wobble.delayTime = 1.4f;
  wobble.preDelay = 1.2f;
  ui_kit::AddText(ui_kit::Element(w, "rewardCaption", reward, {258, 0, 280, 150}), "WATCH AD", 44,
                  Color::White(), engine::TextAnchor::MiddleLeft);
  menu.rewardBtn = &reward;
  GameObject& waitting = ui_kit::Element(w, "waitting", container, {0, 0, 600, 150});
  Spinner(ui, waitting, {255, 30, 90, 90});
  menu.waitting = &waitting;
  menu.waitting->SetActive(false);

  GameObject& coins = ui_kit::Element(w, "animCoins", stage, OnCard({440, kRewardY + 75, 0, 0}));
  for (int i = 0; i < 4; ++i) {
    const float x = static_cast<float>(i) * 50 - 105;
    ui_kit::AddImage(ui_kit::Element(w, "coin", coins, {x, -30, 60, 60}), ui.S("CoinGold"), Color::White());
  }
  coins.SetActive(false);
  menu.animCoins = &coins;
}

// The game-over dialog, laid over the final panel as one of its children: it is authored
// visible there, so it shows exactly when the panel does (and the back key leaves pause
// alone meanwhile). Its parts lie on the panel's card.
MenuGameOverCtrl& BuildGameOverDialog(Ui& ui, GameObject& finalPanel, GameObject& finalBox) {
  engine::World& w = ui.world;
  GameObject& dialog = ui_kit::Fill(w, "menuGameOver", finalPanel);
  auto& menu = dialog.AddComponent<MenuGameOverCtrl>();
  menu.bgToChangeColor = finalBox.GetComponent<engine::Image>();
  GameObject& stage = ui.StageOf(dialog);
  // Left of the record, on the card's record row.
  menu.crownImg = &ui_kit::AddImage(ui_kit::Element(w, "crownImg", stage, OnCard({170, 861, 60, 52})),
                                    ui.S("Crown"), kGold);

  // The balance under HOME, over the reward button its coins come from: the coin ends
  // just left of the card's middle and the number starts just right of it.
  GameObject& balance = ui_kit::Element(w, "coinBalance", stage, OnCard({240, 432, 400, 80}));
  GameObject& target = ui_kit::Element(w, "animCoinTarget", balance, {124, 5, 70, 70});
  ui_kit::AddImage(target, ui.S("CoinGold"), Color::White());
  menu.animCoinTarget = &target;
  menu.coinTxt = &ui_kit::AddText(ui_kit::Element(w, "coinTxt", balance, {206, 0, 194, 80}), "0", 58,
                                  Color::White(), engine::TextAnchor::MiddleLeft);
  BuildGameOverReward(ui, menu, stage);

  GameObject& buttons =
      ui_kit::MovableElement(w, "btnsContainer", stage, OnCard({0, 0, kFinalCard.width, kRewardY}));
  menu.btnsContainer = buttons.GetComponent<engine::RectTransform>();
  MenuGameOverCtrl* m = &menu;
  ui.captions.clear();  // the row's own, which the card's theme colours
  ui.SoundSwitch(menu, buttons, {155, 70, 150, 150}, "SOUND");
  ui.IconButton(buttons, "OnTouchBtnRate", {365, 70, 150, 150}, kOrange, "Star", "RATE",
                [m] { m->OnTouchBtnRate(); });
  ui.IconButton(buttons, "OnTouchBtnTheme", {575, 70, 150, 150}, kGreen, "Palette", "THEMES",
                [m] { m->OnTouchBtnTheme(); });

  // Last, so it fades over everything else of the panel; it never takes a press.
  menu.cover = &ui_kit::AddImage(ui_kit::Fill(w, "cover", dialog), ui.S("Pixel"), Color::Clear());
  return menu;
}

// The panel a game ends on: the score of the game and the record, PLAY AGAIN and HOME,
// with the game-over dialog over it.
GameObject& BuildFinalPanel(Ui& ui, MenuCtrl& menus) {
  engine::World& w = ui.world;
  BattleCtrl& b = ui.battle();
  GameObject& panel = ui.Dialog("gameOverPanel");
  auto& texts = panel.AddComponent<FinalPanelCtrl>();
  panel.AddComponent<MyGameOver>();
  GameObject& box = ui.Box(ui.StageOf(panel), "gameOverBox", kFinalCard, "CardPanel");
  const float width = kFinalCard.width;
  engine::Text& title = ui_kit::Label(w, "gameOverTitle", box, {0, 1061, width, 100}, "GAME OVER", 84);
  texts.title = &title.gameObject();
  texts.newBest =
      &ui_kit::Label(w, "newBest", box, {0, 1061, width, 100}, "NEW BEST!", 84, kGold).gameObject();
  texts.newBest->SetActive(false);
  texts.scoreTxt = &ui_kit::Label(w, "finalScoreTxt", box, {0, 931, width, 120}, "0", 110);
  // The record just right of the dialog's crown, on the left half of the row; the
  // game's highest block on the right half.
  texts.recordTxt = &ui_kit::AddText(ui_kit::Element(w, "finalRecordTxt", box, {240, 852, 220, 70}), "0", 56,
                                     Color::White(), engine::TextAnchor::MiddleLeft);
  GameObject& bestBlock = ui_kit::Element(w, "bestBlock", box, {470, 848, 78, 78});
  texts.bestBlock = &ui_kit::AddImage(bestBlock, ui.S("BlockTopOutline"), Color::White());
  texts.bestBlockTxt = &ui_kit::AddText(ui_kit::Fill(w, "bestBlockTxt", bestBlock), "", 34, Color::Black());
  engine::Text& bestCaption =
      ui_kit::AddText(ui_kit::Element(w, "bestBlockCaption", bestBlock, {92, 0, 200, 78}), "best block", 34,
                      Color::White(), engine::TextAnchor::MiddleLeft);
  ui_kit::Button(w, "OnClickRestart", box, {170, 687, 540, 136}, ui.S("Button"), kGreen, "PLAY AGAIN",
                 [&b] { b.OnClickRestart(); });
  ui_kit::Button(w, "OnClickHome", box, {240, 537, 400, 132}, ui.S("Button"), kGrey, "HOME",
                 [&b] { b.OnClickHome(); });
  MenuGameOverCtrl& gameOver = BuildGameOverDialog(ui, panel, box);
  // Everything written on the card in white takes the digit colour of the card's theme.
  gameOver.textsToChangeColor = {&title, texts.scoreTxt, texts.recordTxt, &bestCaption, gameOver.coinTxt};
  gameOver.textsToChangeColor.insert(gameOver.textsToChangeColor.end(), ui.captions.begin(),
                                     ui.captions.end());
  gameOver.newBestTxt = texts.newBest->GetComponent<engine::Text>();
  menus.menuGameOver = &gameOver;
  panel.SetActive(false);
  return panel;
}

void BuildContinue(Ui& ui, MenuCtrl& menus, GameObject& finalPanel) {
  engine::World& w = ui.world;
  GameObject& dialog = ui.Dialog("menuContinue");
  auto& menu = dialog.AddComponent<MenuContinueCtrl>();
  menu.gameOverPanel = &finalPanel;
  menu.bg = &dialog;
  GameObject& revive = ui.ThemedBox(menu, ui.StageOf(dialog), "revivePanel", {100, 520, 880, 880});
  menu.revivePanel = &revive;
  ui.ThemedLabel(menu, revive, "continueTitle", {0, 730, 880, 110}, "CONTINUE?", 84);
  menu.scoreTxt = &ui.ThemedLabel(menu, revive, "scoreTxt", {0, 596, 880, 110}, "0", 90);
  // No time limit runs: in place of a timer, a heart beating slowly beside the title,
  // the life a continue gives back.
  GameObject& heart = ui_kit::Element(w, "filledTimerImage", revive, {44, 753, 64, 64});
  menu.filledTimerImage = &ui_kit::AddImage(heart, ui.S("Heart"), Color::White());
  auto& beat = heart.AddComponent<ImageAnimation>();
  beat.duration = 0.7f;
  beat.scaleAmount = 1.12f;
  beat.fadeAmount = 1;  // it keeps its colour, so it reads on the box all through the beat
  menu.coinVal = &ui.CoinAmount(revive, {0, 480, 880, 70}, 50, "coinVal");
  menu.textsToChangeColor.push_back(menu.coinVal);
  MenuContinueCtrl* m = &menu;
  ui_kit::Button(w, "CoinReviveClick", revive, {140, 328, 600, 136}, ui.S("Button"), kOrange, "100 coins",
                 [m] { m->CoinReviveClick(); });
  menu.withAdsBtn = &ui_kit::Button(w, "OnTouchBtn_WatchAds", revive, {140, 176, 600, 132}, ui.S("Button"),
                                    kBlue, "Watch ad", [m] { m->OnTouchBtn_WatchAds(); });
  menu.freeAdsBtn = &ui_kit::Button(w, "OnTouchBtn_YesContinue", revive, {140, 176, 600, 132}, ui.S("Button"),
                                    kGreen, "Continue", [m] { m->OnTouchBtn_YesContinue(); });
  menu.closeBtn = &ui_kit::Button(w, "CloseReviveNow", revive, {240, 24, 400, 132}, ui.S("Button"), kGrey,
                                  "No thanks", [m] { m->CloseReviveNow(); });
  menu.waitingPanel =
      &ui.ThemedLabel(menu, revive, "waitingPanel", {0, 480, 880, 70}, "Loading...", 44).gameObject();
  Spinner(ui, *menu.waitingPanel, {230, 5, 60, 60});
  menu.noAdsToShow =
      &ui.ThemedLabel(menu, revive, "noAdsToShow", {0, 480, 880, 70}, "No ad to show", 44).gameObject();
  menus.menuContinue = &menu;
}

void BuildGameOverRateTheme(Ui& ui, MenuCtrl& menus) {
  engine::World& w = ui.world;
  GameObject& rate = ui.Dialog("menuRate");
  auto& rateMenu = rate.AddComponent<MenuRateCtrl>();
  GameObject& rateBox = ui.ThemedBox(rateMenu, ui.StageOf(rate), "rateBox", {140, 620, 800, 700});
  ui.ThemedLabel(rateMenu, rateBox, "rateTitle", {0, 560, 800, 110}, "Enjoying Twofold?", 64);
  ui.ThemedLabel(rateMenu, rateBox, "rateText", {0, 480, 800, 70}, "Tell others with a rating", 42);
  MenuRateCtrl* r = &rateMenu;
  ui_kit::ZoomButton(w, "OnClickRate", rateBox, {200, 330, 400, 132}, ui.S("Button"), kGreen, "RATE",
                     [r] { r->OnClickRate(); });
  ui_kit::ZoomButton(w, "OnClickLater", rateBox, {200, 180, 400, 132}, ui.S("Button"), kBlue, "LATER",
                     [r] { r->OnClickLater(); });
  rateMenu.neverRateBtn = &ui_kit::ZoomButton(w, "OnClickNever", rateBox, {200, 30, 400, 132}, ui.S("Button"),
                                              kGrey, "NEVER", [r] { r->OnClickNever(); });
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
  BuildAboutDialog(ui, *built.controllers->GetComponent<BoosterController>());
  GameObject& finalPanel = BuildFinalPanel(ui, menus);
  built.battle->gameOverPanel = &finalPanel;
  BuildPauseAndCongrats(ui, menus);
  BuildContinue(ui, menus, finalPanel);
  BuildGameOverRateTheme(ui, menus);
  BuildMilestoneBanner(ui);
  BuildNotice(ui);
  BuildFocusRing(world);
  menus.themedPanels = {world.FindObject("boostersPanel")->GetComponent<MenuPanelCtrl>(),
                        world.FindObject("levelPanel")->GetComponent<MenuPanelCtrl>(),
                        world.FindObject("aboutPanel")->GetComponent<MenuAboutCtrl>()};
  // The tap hand waits while a panel lies over the start prompt.
  built.controllers->GetComponent<FirstGameTapHand>()->coveredBy = {
      world.FindObject("boostersPanel"), &menus.menuPause->gameObject(), world.FindObject("levelPanel")};
}
