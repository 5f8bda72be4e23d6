/*
 * Builds one JSON picture of the running game out of the host, the stored settings and the
 * instances of the battle and its menus. Snapshot calls one helper per section, and a helper whose
 * owner does not exist writes null, so the same top-level keys appear on every screen. Sounds and
 * ad events are cut off at two counters, and log lines at the last clearing of the capture;
 * Snapshot only reads these, while Take moves them on after building its dump. Keys keep the order
 * in which they are first written, so the order of the calls is the order of the output.
 */
#include "app/StateDump.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/JsonInOnePass.hpp"
#include "app/StateDumpShop.hpp"
#include "board/BattleCtrl.hpp"
#include "board/SavedGameRecord.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/JsonNesting.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "menus/BoosterController.hpp"
#include "menus/CoinReward.hpp"
#include "menus/FinalPanelCtrl.hpp"
#include "menus/FirstGameTapHand.hpp"
#include "menus/LevelManager.hpp"
#include "menus/MenuAboutCtrl.hpp"
#include "menus/MenuCtrl.hpp"
#include "services/Setting.hpp"

namespace app {

namespace {

using Json = nlohmann::ordered_json;

// Floats as a person would write them (0.3, not 0.30000001192092896).
double Rounded(double value) {
  // Printing to six significant digits and parsing back gives the double nearest to the short
  // text. Large values lose digits as well: 1234567 becomes 1234570.
  char text[40];
  std::snprintf(text, sizeof text, "%.6g", value);
  return std::strtod(text, nullptr);
}

Json ActiveOf(const engine::GameObject* object) {
  return object == nullptr ? Json(nullptr) : Json(object->activeInHierarchy());
}

// Reports the component's object, not whether the component itself is enabled.
Json ActiveOf(const engine::Component* component) {
  return component == nullptr ? Json(nullptr) : ActiveOf(&component->gameObject());
}

Json TextOf(const engine::Text* text) { return text == nullptr ? Json(nullptr) : Json(text->text()); }

Json CellOf(const BlockCtrl* cell) {
  if (cell == nullptr) return 0;
  // In the dump 0 is an empty cell, -1 a coin and anything else the block's number. The coin test
  // comes first, so a number held by a coin does not show.
  return cell->isCoin ? -1 : cell->curNumber;
}

Json BoardOf(const BattleCtrl& battle) {
  Json rows = Json::array();
  for (const auto& row : battle.board) {
    Json cells = Json::array();
    for (const BlockCtrl* cell : row) cells.push_back(CellOf(cell));
    rows.push_back(std::move(cells));
  }
  return rows;
}

void AddClock(engine::World& world, Json& dump) {
  const engine::TimeState& time = world.time();
  dump["screen"] = world.scenes().activeSceneName();
  dump["frame"] = time.frameCount;
  dump["time"] = Rounded(time.time);
  dump["timeScale"] = Rounded(time.timeScale);
}

// In the order of the dump; null until the battle is there.
constexpr const char* kBattleFields[] = {"state",           "isPlay",
                                         "score",           "record",
                                         "coins",           "boardY",
                                         "speed",           "shootSpeed",
                                         "bullet",          "preview",
                                         "board",           "hasCoinOnBoard",
                                         "congratsNum",     "congratsThreshold",
                                         "mergecount",      "didUseContinue",
                                         "level",           "levelScore",
                                         "scoreToNextLevel"};

// Each assignment replaces a null that AddBattleFields has already put in place, so the keys keep
// their order. What is skipped here, such as boardY without a board transform or the level fields
// without a LevelManager, stays null.
void AddBattle(const BattleCtrl& battle, Json& dump) {
  dump["state"] = GameSateName(battle.curGameState);
  dump["isPlay"] = battle.isPlay;
  dump["score"] = battle.scoreVal;
  if (battle.boardTrans != nullptr) dump["boardY"] = Rounded(battle.boardTrans->position().y);
  dump["speed"] = Rounded(battle.boardMoveDownSpeed);
  dump["shootSpeed"] = Rounded(battle.shootSpeed);
  dump["bullet"] = battle.curBullet == nullptr ? 0 : battle.curBullet->curNumber;
  dump["preview"] = battle.rand;
  dump["board"] = BoardOf(battle);
  dump["hasCoinOnBoard"] = battle.hasCoinOnBoard;
  dump["congratsNum"] = battle.congratsNum;
  dump["congratsThreshold"] = battle.congratsThreshold;
  dump["mergecount"] = battle.mergecount;
  dump["didUseContinue"] = battle.didUseContinue;
  if (const LevelManager* levels = LevelManager::instance) {
    dump["level"] = levels->CurrentLevel();
    dump["levelScore"] = levels->CurrentScore();
    dump["scoreToNextLevel"] = levels->scoreToNextLevel;
  }
}

void AddBattleFields(Json& dump) {
  // Writing every name first fixes both the order and the presence of the keys: ordered_json
  // appends a new key but overwrites an existing one where it stands. A field added to AddBattle
  // belongs in the list too, or it would be missing before the battle and come last during it.
  for (const char* field : kBattleFields) dump[field] = nullptr;
  // Stored values: there on every screen.
  dump["record"] = Setting::GetRecord();
  dump["coins"] = Setting::GetCoin();
  if (const BattleCtrl* battle = BattleCtrl::Instance()) AddBattle(*battle, dump);
}

// The stored record as JSON, or null when there is none, it is not JSON at all or it
// nests too deep to be handled safely (the battle refuses such a record as well). Text
// longer than any record shows as a line that says so: the battle refuses it unread,
// and `prefs` holds the text itself.
Json SavedOf() {
  const std::optional<std::string> text = Setting::GetSavedGameData();
  // A missing text and an empty one both count as no record. The nesting is measured on the raw
  // text, before a parser builds anything from it.
  if (!text || text->empty() || !engine::JsonNestsWithin(*text)) return nullptr;
  if (text->size() > SavedGame::MaxTextBytes) {
    // A string instead of null keeps an oversized record apart from a missing one.
    return "not shown: the stored text is " + std::to_string(text->size()) + " bytes long, more than the " +
           std::to_string(SavedGame::MaxTextBytes) + " a record may take";
  }
  // Text that does not parse gives an empty optional, which becomes null here.
  std::optional<Json> saved = ParseJsonInOnePass(*text);
  return saved ? std::move(*saved) : Json(nullptr);
}

// The store's names are unique and come in order: each goes straight to the end, with
// no search for an earlier member of the same name.
Json PrefsOf(const engine::PreferenceStore& store) {
  Json prefs = Json::object();
  // ordered_json keeps its members in a vector, and adding through the subscript operator compares
  // each new key with all earlier ones: 1000 keys would cost 499,500 comparisons. Appending to the
  // vector itself avoids that, but it would also let a duplicate through, so it depends on the
  // store's names being unique.
  Json::object_t& members = prefs.get_ref<Json::object_t&>();
  members.reserve(store.Size());
  store.ForEach([&members](std::string_view key, const engine::PreferenceValue& value) {
    // The visit passes on the type the variant holds, so a stored number stays a JSON number and a
    // stored text a string, even when the text looks like a number.
    std::visit([&](const auto& held) { members.emplace_back(std::string(key), Json(held)); }, value);
  });
  return prefs;
}

// A part reached through an owner that may not be there yet.
template <class Owner, class Part>
Json ActiveIn(const Owner* owner, Part* Owner::*part) {
  // The member pointer is followed only once the owner is known to exist. ActiveOf then deals with
  // a null part, and its overloads let the part be an object or a component.
  return owner == nullptr ? Json(nullptr) : ActiveOf(owner->*part);
}

template <class Owner>
Json TextIn(const Owner* owner, engine::Text* Owner::*text) {
  return owner == nullptr ? Json(nullptr) : TextOf(owner->*text);
}

Json DialogsOf(const BattleCtrl* battle) {
  const MenuCtrl* menus = MenuCtrl::Instance();
  const BoosterController* boosters = BoosterController::instance;
  Json dialogs = Json::object();
  dialogs["menuBattle"] = ActiveIn(menus, &MenuCtrl::menuBattle);
  dialogs["menuCongrats"] = ActiveIn(menus, &MenuCtrl::menuCongrats);
  dialogs["menuContinue"] = ActiveIn(menus, &MenuCtrl::menuContinue);
  dialogs["menuGameOver"] = ActiveIn(menus, &MenuCtrl::menuGameOver);
  dialogs["menuPause"] = ActiveIn(menus, &MenuCtrl::menuPause);
  dialogs["menuRate"] = ActiveIn(menus, &MenuCtrl::menuRate);
  dialogs["menuTheme"] = ActiveIn(menus, &MenuCtrl::menuTheme);
  dialogs["boostersPanel"] = ActiveIn(boosters, &BoosterController::boostersPanel);
  dialogs["aboutPanel"] = ActiveIn(boosters, &BoosterController::aboutPanel);
  dialogs["gameOverPanel"] = ActiveIn(battle, &BattleCtrl::gameOverPanel);
  // The template deduces Owner from both arguments, so the instance is cast to a plain pointer
  // whose class matches the member pointer's.
  dialogs["levelPanel"] =
      ActiveIn(static_cast<const LevelManager*>(LevelManager::instance), &LevelManager::levelPanel);
  dialogs["notiObject"] = ActiveIn(boosters, &BoosterController::notiObject);
  return dialogs;
}

Json TextsOf(const BattleCtrl* battle) {
  const BoosterController* boosters = BoosterController::instance;
  Json texts = Json::object();
  texts["scoreTxt"] = TextIn(battle, &BattleCtrl::scoreTxt);
  texts["recordTxt"] = TextIn(battle, &BattleCtrl::recordTxt);
  texts["counter"] = TextIn(static_cast<const coinReward*>(coinReward::instance), &coinReward::counter);
  texts["NotiTxt"] = TextIn(boosters, &BoosterController::NotiTxt);
  const MenuCtrl* menus = MenuCtrl::Instance();
  // Two owners stand above this text, the menus and the dialog. Either one missing gives null, as
  // does a missing text.
  texts["congratsTxt"] =
      TextIn(menus == nullptr ? nullptr : menus->menuCongrats, &MenuCongratsCtrl::congratsTxt);
  texts["gameOverCoinTxt"] =
      TextIn(menus == nullptr ? nullptr : menus->menuGameOver, &MenuGameOverCtrl::coinTxt);
  texts["shopCoinTxt"] = ShopCoinTextOf();
  return texts;
}

// Which of a sound switch's two icons shows.
Json SoundIconOf(const engine::Image* on) {
  // Only the "on" icon is asked: when it is disabled, the switch counts as off.
  return on == nullptr ? Json(nullptr) : Json(on->enabled() ? "on" : "off");
}

// Goes through the battle because the final panel has no instance of its own here; it is looked up
// as a component of the game over panel's object.
const FinalPanelCtrl* FinalPanelOf() {
  const BattleCtrl* battle = BattleCtrl::Instance();
  if (battle == nullptr || battle->gameOverPanel == nullptr) return nullptr;
  return battle->gameOverPanel->GetComponent<FinalPanelCtrl>();
}

Json WidgetsOf() {
  const MenuCtrl* menus = MenuCtrl::Instance();
  const FinalPanelCtrl* finalPanel = FinalPanelOf();
  const FirstGameTapHand* tapHand = FirstGameTapHand::instance;
  const MenuGameOverCtrl* gameOver = menus == nullptr ? nullptr : menus->menuGameOver;
  Json widgets = Json::object();
  widgets["neverRateBtn"] =
      ActiveIn(menus == nullptr ? nullptr : menus->menuRate, &MenuRateCtrl::neverRateBtn);
  widgets["rewardBtn"] = ActiveIn(gameOver, &MenuGameOverCtrl::rewardBtn);
  widgets["waitting"] = ActiveIn(gameOver, &MenuGameOverCtrl::waitting);
  widgets["pauseSound"] = menus == nullptr ? Json(nullptr) : SoundIconOf(menus->menuPause->soundOnImg);
  widgets["gameOverSound"] = gameOver == nullptr ? Json(nullptr) : SoundIconOf(gameOver->soundOnImg);
  // The alpha of the cover's colour, so a fade can be followed from dump to dump.
  widgets["cover"] = gameOver == nullptr ? Json(nullptr) : Json(Rounded(gameOver->cover->color().a));
  widgets["tapHand"] = tapHand == nullptr ? Json(nullptr) : Json(tapHand->shown());
  widgets["howToPlay"] = ActiveIn(tapHand, &FirstGameTapHand::hint);
  widgets["newBest"] = ActiveIn(finalPanel, &FinalPanelCtrl::newBest);
  widgets["bestBlock"] = TextIn(finalPanel, &FinalPanelCtrl::bestBlockTxt);
  return widgets;
}

// The output keeps the latest plays only; those older than what it kept are gone.
Json SinceLastTake(const engine::RecordingAudioOutput& sounds, std::uint64_t taken) {
  Json names = Json::array();
  const std::vector<engine::RecordedPlay> plays = sounds.plays();
  // Plays are numbered from the start of the run, while the vector starts at the oldest one kept.
  // With 10 taken and 8 the first kept, the new plays start at index 2; with 5 taken, the maximum
  // makes it 0, and plays 5 to 7 are not reported.
  const std::uint64_t first = std::max(taken, sounds.firstKeptPlay()) - sounds.firstKeptPlay();
  // The clamp keeps the start within the vector, so nothing new gives an empty list.
  for (std::size_t i = static_cast<std::size_t>(std::min<std::uint64_t>(first, plays.size()));
       i < plays.size(); ++i)
    names.push_back(plays[i].clipName);
  return names;
}

Json FormatNamesOf(const std::vector<adnet::Format>& formats) {
  Json names = Json::array();
  for (const adnet::Format format : formats) names.push_back(std::string(adnet::FormatName(format)));
  return names;
}

Json AdsOf(const adnet::Network& network, std::uint64_t taken) {
  Json ads = Json::object();
  ads["initialized"] = network.initialized();
  ads["loaded"] = FormatNamesOf(network.LoadedFormats());
  ads["showing"] = FormatNamesOf(network.ShowingFormats());
  // The journal keeps its latest lines only; those older than what it kept are gone.
  const engine::RecentList<std::string>& journal = network.journal();
  Json lines = Json::array();
  for (std::uint64_t n = std::max(taken, journal.FirstKept()); n < journal.Total(); ++n)
    lines.push_back(journal[static_cast<std::size_t>(n - journal.FirstKept())]);
  ads["events"] = std::move(lines);
  return ads;
}

// No counter is needed here, since Take empties the capture itself.
Json LinesOf(const engine::LogCapture& log) {
  Json lines = Json::array();
  for (const engine::LogLine& line : log.Lines()) lines.push_back(line.text);
  return lines;
}

}  // namespace

nlohmann::ordered_json StateDump::Snapshot() const {
  // Null until there is a battle; the helpers that receive it turn that into null fields.
  const BattleCtrl* battle = BattleCtrl::Instance();
  Json dump = Json::object();
  AddClock(host_.world(), dump);
  dump["seed"] = host_.seed();
  AddBattleFields(dump);
  dump["prefs"] = PrefsOf(host_.store());
  dump["saved"] = SavedOf();
  dump["dialogs"] = DialogsOf(battle);
  dump["texts"] = TextsOf(battle);
  dump["widgets"] = WidgetsOf();
  dump["theme"] = CurrentThemeOf();
  dump["shop"] = ShopOf();
  // The counter is passed in, not moved, so repeated snapshots show the same events again until
  // Take is called.
  dump["ads"] = AdsOf(host_.ads(), adEventsTaken_);
  dump["sounds"] = SinceLastTake(host_.sounds(), soundsTaken_);
  dump["log"] = LinesOf(log_);
  return dump;
}

nlohmann::ordered_json StateDump::Take() {
  // The snapshot has to come first: it reads from the old marks, and moving them earlier would
  // leave the new sounds, events and log lines out of every dump.
  Json dump = Snapshot();
  // A running total, not the number of plays still kept, so it stays comparable with firstKeptPlay
  // after old plays are dropped.
  soundsTaken_ = host_.sounds().playCount();
  log_.Clear();
  adEventsTaken_ = host_.ads().journal().Total();
  return dump;
}

}  // namespace app
