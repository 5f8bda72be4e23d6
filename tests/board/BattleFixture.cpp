/*
 * Drives a headless battle for the board tests. LoadBattle builds a host over `folder` and loads
 * the battle screen; `battle()` and `world()` need that host, so a test calls LoadBattle before
 * them and not after CloseBattle. Shots and button presses go in as pointer input at screen
 * positions, while Place, PlaceCoin and SetBullet write the board directly.
 */
#include "tests/board/BattleFixture.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "scenes/BoardSetup.hpp"
#include "scenes/Screens.hpp"
#include "services/PoolCtrl.hpp"

namespace fs = std::filesystem;

const GameAssets& BattleFixture::Assets() {
  static const std::unique_ptr<GameAssets> assets = GameAssets::Build();
  return *assets;
}

void BattleFixture::SetUp() {
  scratch.emplace("twofold-battle");
  folder = scratch->Path() / "data";
}

void BattleFixture::TearDown() {
  CloseBattle();
  scratch.reset();
}

void BattleFixture::CloseBattle() {
  // The host goes before its folder, since closing it writes to the store and those files would
  // otherwise greet the next LoadBattle. With both already gone the two steps do nothing, so
  // TearDown may follow a test's own CloseBattle.
  host.reset();
  fs::remove_all(folder);
}

void BattleFixture::LoadBattle(const std::function<void()>& beforeLoad) {
  engine::HeadlessOptions options;
  options.dataFolder = folder;
  options.seed = kSeed;
  options.screenWidth = screenWidth;
  options.screenHeight = screenHeight;
  host = std::make_unique<engine::HeadlessHost>(options);
  host->tweens().random().Seed(kSeed);
  RegisterScreens(host->world(), Assets());
  // The store exists once the host does, and the screen reads it while loading, so seeding has to
  // happen between the two.
  if (beforeLoad) beforeLoad();
  host->world().scenes().LoadScene("Battle");
  host->Frame();  // the screen is built at the end of this frame
  host->Frame();  // its first activation steps run in this one
  ASSERT_NE(BattleCtrl::Instance(), nullptr);
}

void BattleFixture::KillAndRelaunch() {
  const fs::path atKill = folder.string() + "-at-kill";
  fs::remove_all(atKill);
  fs::create_directories(atKill);
  // The copy is taken while the old host lives, because its closing writes must not reach it. A
  // folder not yet on disk leaves the copy empty, which is then what the relaunch finds.
  if (fs::exists(folder)) fs::copy(folder, atKill, fs::copy_options::recursive);
  host.reset();
  fs::remove_all(folder);
  fs::rename(atKill, folder);
  LoadBattle();
}

void BattleFixture::MergeOnce(int col) {
  Place(0, col, 8);
  SetBullet(8);
  ShootAt(col);
  ASSERT_EQ(Cell(0, col), 16);
  Place(0, col, 2);
}

void BattleFixture::LoseTheGame() {
  Place(0, 1, 8);
  battle().boardTrans->SetPosition({0, -20, 0});
  host->Frame();
  ASSERT_EQ(battle().curGameState, GameSate::GameOver);
  host->RunFor(0.6);
}

engine::Vec2 BattleFixture::ScreenOf(float x, float y) const {
  return engine::Camera::main()->WorldToScreenPoint({x, y, 0});
}

namespace {

// Dialogs share button names (two restart buttons, two sound switches): the one shown counts.
const engine::GameObject* ShownButton(const engine::GameObject& object, const std::string& name) {
  // An inactive object ends the search of its whole subtree: nothing below it can be active in the
  // hierarchy.
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name() == name && object.GetComponent<engine::Button>() != nullptr) return &object;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (const engine::GameObject* found = ShownButton(*object.GetChild(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

bool BattleFixture::Click(const std::string& name) {
  const engine::GameObject* object = nullptr;
  for (const engine::GameObject* root : world().roots()) {
    if (object == nullptr) object = ShownButton(*root, name);
  }
  if (object == nullptr) return false;
  const engine::Rect area = object->GetComponent<engine::RectTransform>()->screenRect();
  // The tap goes to the button's centre as ordinary input; true means a shown button was tapped,
  // not that it reacted.
  host->Tap({area.x + area.width / 2, area.y + area.height / 2});
  return true;
}

void BattleFixture::StartGame() {
  ASSERT_TRUE(Click("PlayGameNow"));
  TapAt(0, 0);
  ASSERT_EQ(battle().curGameState, GameSate::WaittingInput);
}

void BattleFixture::WaitForTurnEnd(double seconds) {
  // Unscaled time keeps the limit running at time scale 0. Reaching it reports no failure, so
  // callers check the state themselves.
  const double end = world().time().unscaledTime + seconds;
  while (battle().curGameState == GameSate::ProcessingInput && world().time().unscaledTime < end)
    host->Frame();
}

void BattleFixture::ShootAt(int col) {
  PressAt(ColumnX(col), 0);
  ReleaseAt(ColumnX(col), 0);
  WaitForTurnEnd();
}

BlockCtrl* BattleFixture::Place(int row, int col, int value) {
  // An empty text means success. A failure is recorded but does not stop the helper, so the
  // returned cell may be null.
  EXPECT_EQ(board_setup::PlaceBlock(battle(), row, col, value), "");
  return battle().board[row][col];
}

BlockCtrl* BattleFixture::PlaceCoin(int row, int col) {
  EXPECT_EQ(board_setup::PlaceCoin(battle(), row, col), "");
  return battle().board[row][col];
}

void BattleFixture::SetBullet(int value) { EXPECT_EQ(board_setup::SetBullet(battle(), value), ""); }

int BattleFixture::Cell(int row, int col) {
  const BlockCtrl* cell = battle().board[row][col];
  if (cell == nullptr) return 0;
  return cell->isCoin ? -1 : cell->curNumber;
}
