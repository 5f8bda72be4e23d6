/*
 * Builds small scenes in the world of a HeadlessHost, moves time on with Frame, Frames or RunFor,
 * and checks what the host passes in and what it records. Input goes in as pointer calls;
 * pictures, sounds, opened addresses and the stored preferences are read back out. Prefs, Input
 * and Application are reached through static calls without naming a host, so a host has to be
 * alive while they are used. The last tests compare whole runs, showing that equal seeds give
 * equal random draws.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/adnet/Ads.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/store/Prefs.hpp"
#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// Only the data folder is set; every other option keeps its default. Two hosts given the same
// folder share the stored preferences.
engine::HeadlessOptions InFolder(const fs::path& folder) {
  engine::HeadlessOptions options;
  options.dataFolder = folder;
  return options;
}

// A file that cannot be opened reads as empty text, so a search in it finds nothing and the
// expectation fails instead of the test crashing.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Counts presses and, every frame, whether the pointer is over the UI.
class PressWatcher : public engine::Cloneable<PressWatcher> {
 public:
  int presses = 0;
  int pressesOverUi = 0;

 protected:
  void Update() override {
    // Holds only in the frame where a press begins, so a press counts once however long the
    // pointer stays down.
    if (!engine::Input::GetMouseButtonDown()) return;
    ++presses;
    // Asked in the same frame as the press, so the answer belongs to the place where the pointer
    // went down, not to where it is released.
    if (engine::EventSystem::current()->IsPointerOverUI()) ++pressesOverUi;
  }
};

TEST(HeadlessHostTest, PointerInputReachesButtonsAndTheGame) {
  engine::HeadlessHost host;
  engine::World& world = host.world();
  engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& pause = world.CreateObject("OnClickPause", &canvas);
  auto& rect = pause.AddComponent<engine::RectTransform>();
  // With anchors, pivot and position all zero, the button covers 0 to 200 on both axes from the
  // canvas corner. So (100, 100) hits it, while (540, 960) falls on the game.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetAnchoredPosition({0, 0});
  rect.SetSizeDelta({200, 200});
  pause.AddComponent<engine::Image>();
  int clicks = 0;
  pause.AddComponent<engine::Button>().onClick.AddListener([&clicks] { ++clicks; });
  PressWatcher& watcher = world.CreateObject("game").AddComponent<PressWatcher>();
  host.Frame();

  host.Tap({100, 100});
  host.Tap({540, 960});
  host.PointerDown({100, 100});
  host.PointerUp({800, 800});  // released elsewhere: no click
  // Only the first tap goes down and up on the button. All three pointer downs are presses, and
  // the first and third of them start over the button, hence 3 and 2 below.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(watcher.presses, 3);
  EXPECT_EQ(watcher.pressesOverUi, 2);
}

TEST(HeadlessHostTest, BackgroundAndQuitPutTheStoreOnDisk) {
  const test_support::TempFolder scratch("twofold-headless");
  const fs::path& folder = scratch.Path();
  {
    engine::HeadlessHost host(InFolder(folder));
    engine::Prefs::SetInt("Setting_KeyCoin", 50);
    engine::Prefs::SetString("Setting_KeySavedGameData", "{\"score\":12}");
    host.Frame();
    EXPECT_FALSE(fs::exists(folder / "prefs.json")) << "a change is written shortly after, not at once";
    // Going to the background writes the pending changes without waiting for the delay, so the
    // file can be read straight after the call.
    host.GoToBackground();
    const std::string saved = ReadFile(folder / "prefs.json");
    EXPECT_NE(saved.find("Setting_KeyCoin"), std::string::npos);
    EXPECT_NE(saved.find("score"), std::string::npos);
    host.ComeToForeground();
    // Changed after the background write, which stored 50, so finding 60 in the file shows that
    // Quit wrote it again.
    engine::Prefs::SetInt("Setting_KeyCoin", 60);
    host.Quit();
    EXPECT_NE(ReadFile(folder / "prefs.json").find("60"), std::string::npos);
  }
  engine::HeadlessHost again(InFolder(folder));
  EXPECT_EQ(engine::Prefs::GetInt("Setting_KeyCoin"), 60);
  // The saved game is JSON text kept as a string inside the preferences file, so its quotes have
  // to survive being escaped and read back. Comparing with an optional also fails if the key is
  // absent.
  EXPECT_EQ(engine::Prefs::GetString("Setting_KeySavedGameData"),
            std::optional<std::string>("{\"score\":12}"));
}

TEST(HeadlessHostTest, RecordsWhatWouldBeDrawnPlayedAndOpened) {
  engine::HeadlessHost host;
  engine::World& world = host.world();
  engine::SpriteLibrary sprites;
  engine::Texture& texture = sprites.AddTexture("block", 8, 8);
  const engine::Sprite& sprite = sprites.AddSprite("block", texture);
  engine::GameObject& camera = world.CreateObject("Main Camera");
  camera.SetLocalPosition({0, 0, -10});
  auto& cam = camera.AddComponent<engine::Camera>();
  cam.isMain = true;
  cam.orthographicSize = 12.8f;
  engine::GameObject& block = world.CreateObject("block");
  block.AddComponent<engine::SpriteRenderer>().sprite = &sprite;
  // 2205 samples at 22050 per second on one channel make a clip of 0.1 s.
  const engine::AudioClip clip =
      engine::AudioClip::FromFloat("merge", 22050, 1, std::vector<float>(2205, 0.1f));
  auto& source = block.AddComponent<engine::AudioSource>();
  source.clip = &clip;

  host.Frame();
  EXPECT_EQ(host.drawList().sprites().size(), 1u);
  source.Play();
  source.PlayDelayed(0.5f);
  // Set after both sounds were asked for and before the delay ends, so the second play falls due
  // while game time stands still.
  world.time().timeScale = 0;  // delayed sounds run on unscaled time
  host.RunFor(0.5);
  ASSERT_EQ(host.sounds().plays().size(), 2u);
  EXPECT_EQ(host.sounds().plays()[1].clipName, "merge");
  // The first sound is stamped when Play runs and the delayed one half a second later, so the
  // difference of the two stamps is the delay itself.
  EXPECT_NEAR(host.sounds().plays()[1].unscaledTime - host.sounds().plays()[0].unscaledTime, 0.5, 1e-6);

  engine::Application::OpenURL("https://twofold.example/rate");
  engine::Application::OpenURL("file:///etc/passwd");
  // Both calls went through OpenURL, but only the https address is recorded; the file address
  // leaves no entry.
  EXPECT_EQ(host.openedUrls(), std::vector<std::string>{"https://twofold.example/rate"});
}

// A host that runs for thousands of games holds no more than one that ran one.
TEST(HeadlessHostTest, KeepsOnlyTheLatestSoundsAndPages) {
  engine::HeadlessHost host;
  engine::GameObject& speaker = host.world().CreateObject("speaker");
  const engine::AudioClip merge =
      engine::AudioClip::FromFloat("merge", 22050, 1, std::vector<float>(220, 0.1f));
  const engine::AudioClip coin =
      engine::AudioClip::FromFloat("coin", 22050, 1, std::vector<float>(220, 0.1f));
  auto& source = speaker.AddComponent<engine::AudioSource>();
  constexpr std::size_t kKeep = engine::RecordingAudioOutput::kDefaultKeep;
  for (std::size_t i = 0; i < kKeep + 10; ++i) {
    // The first ten plays use another clip than the rest, so the names that remain show which end
    // of the record was dropped.
    source.clip = i < 10 ? &coin : &merge;
    source.Play();
  }
  const std::vector<engine::RecordedPlay> plays = host.sounds().plays();
  ASSERT_EQ(plays.size(), kKeep);
  // The count covers every play, kept or not. With kKeep + 10 plays and kKeep of them held, the
  // oldest one still held is number 10, counted from zero.
  EXPECT_EQ(host.sounds().playCount(), kKeep + 10);
  EXPECT_EQ(host.sounds().firstKeptPlay(), 10u);
  for (const engine::RecordedPlay& play : plays)
    EXPECT_EQ(play.clipName, "merge") << "the first ten are gone";

  // Three addresses more than are kept, numbered from 0, so 0, 1 and 2 drop out and the list
  // begins with 3.
  for (std::size_t i = 0; i < engine::HeadlessHost::kOpenedUrlsKept + 3; ++i) {
    engine::Application::OpenURL("https://twofold.example/" + std::to_string(i));
  }
  const std::vector<std::string> urls = host.openedUrls();
  ASSERT_EQ(urls.size(), engine::HeadlessHost::kOpenedUrlsKept);
  EXPECT_EQ(urls.front(), "https://twofold.example/3");
}

TEST(HeadlessHostTest, DrawsNoPictureWhenAskedNotTo) {
  // Declared outside the loop so that the sprite outlives both hosts, whose renderers point to it.
  engine::SpriteLibrary sprites;
  const engine::Sprite& sprite = sprites.AddSprite("block", sprites.AddTexture("block", 8, 8));
  for (const bool draw : {true, false}) {
    engine::HeadlessOptions options;
    options.drawList = draw;
    engine::HeadlessHost host(options);
    engine::GameObject& camera = host.world().CreateObject("Main Camera");
    camera.SetLocalPosition({0, 0, -10});
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.isMain = true;
    cam.orthographicSize = 12.8f;
    host.world().CreateObject("block").AddComponent<engine::SpriteRenderer>().sprite = &sprite;
    host.Frames(2);
    EXPECT_EQ(host.drawList().sprites().size(), draw ? 1u : 0u) << draw;
    // Frames are counted with the draw list off as well, so an empty list there cannot come from
    // frames that did not run.
    EXPECT_EQ(host.world().time().frameCount, 2u) << "the frames themselves run";
  }
}

// Frames make no picture; the first read after a frame makes it from the world as that
// frame left it, and later reads before the next frame give the same picture.
TEST(HeadlessHostTest, ThePictureIsTheLastFramesAndIsMadeWhenRead) {
  engine::SpriteLibrary sprites;
  const engine::Sprite& sprite = sprites.AddSprite("block", sprites.AddTexture("block", 8, 8));
  engine::HeadlessHost host;
  engine::GameObject& camera = host.world().CreateObject("Main Camera");
  camera.SetLocalPosition({0, 0, -10});
  auto& cam = camera.AddComponent<engine::Camera>();
  cam.isMain = true;
  cam.orthographicSize = 12.8f;
  engine::GameObject& block = host.world().CreateObject("block");
  block.AddComponent<engine::SpriteRenderer>().sprite = &sprite;
  EXPECT_TRUE(host.drawList().sprites().empty()) << "no frame has run";

  // Each call asks the host for the picture afresh instead of keeping a reference. at() throws
  // when nothing was drawn, so an absent sprite fails the test rather than reading past the end.
  auto drawnX = [&host] { return host.drawList().sprites().at(0).worldCorners[0].x; };
  for (int frame = 1; frame <= 3; ++frame) {
    // The block stands at x = 1, 2 and 3 in turn, and no picture is read until all three frames
    // have run. The first read therefore has to show x = 3.
    block.SetPosition({static_cast<float>(frame), 0, 0});
    host.Frame();
  }
  const float lastFramesX = drawnX();
  // Moved without a frame: the world already has the block at 10, while the picture must still
  // show it at 3.
  block.SetPosition({10, 0, 0});
  EXPECT_EQ(drawnX(), lastFramesX) << "read again before the next frame";
  host.Frame();
  // From 3 to 10 is 7. Taking the difference cancels the corner's offset from the block's centre,
  // so the size of the sprite does not matter.
  EXPECT_FLOAT_EQ(drawnX() - lastFramesX, 7.0f);
  block.SetActive(false);
  host.Frame();
  EXPECT_TRUE(host.drawList().sprites().empty());
}

TEST(HeadlessHostTest, FixedStepDrivesTweensAndClocks) {
  engine::HeadlessOptions options;
  options.step = 0.1f;
  engine::HeadlessHost host(options);
  engine::GameObject& block = host.world().CreateObject("block");
  // Linear easing makes the height halfway through a plain fraction of the time passed.
  engine::DOLocalMoveY(block, 2.44f, 0.5f).SetEase(engine::Ease::Linear);
  host.Frames(3);
  // Three steps of 0.1 s are 0.3 of the tween's 0.5 s, or 0.6 of the way: 2.44 * 0.6 = 1.464.
  EXPECT_NEAR(block.localPosition().y, 2.44f * 0.6f, 1e-4);
  host.RunFor(1.0);
  // The tween ended during this second and stays at its end value instead of running past it.
  EXPECT_FLOAT_EQ(block.localPosition().y, 2.44f);
  // RunFor(1.0) adds ten steps of 0.1 s to the three before, which gives 1.3 s and 13 frames.
  EXPECT_NEAR(host.world().time().unscaledTime, 1.3, 1e-6);
  EXPECT_EQ(host.world().time().frameCount, 13u);
}

// What each random stream of a host draws first: the game's, the effects', the camera
// shakes' and the ad network's (its answers to loads that fill half the time).
struct Draws {
  std::vector<std::uint32_t> game, effects, shakes;
  std::vector<bool> filled;
};

// Drawing moves the streams on, so a second call on the same host gives other values unless the
// host is seeded again in between.
Draws DrawsOf(engine::HeadlessHost& host) {
  Draws draws;
  for (int i = 0; i < 8; ++i) {
    draws.game.push_back(host.world().random().NextU32());
    draws.effects.push_back(host.world().effectSeeds().NextU32());
    draws.shakes.push_back(host.tweens().random().NextU32());
  }
  host.ads().SetFill(adnet::Format::Interstitial, 0.5);
  // Without latency the answers arrive within the two frames run below.
  host.ads().SetLatency(0);
  adnet::Scope scope;
  // Each answer is only a yes or no, so many are needed to tell two seeds apart: with 24 even
  // chances, two unrelated runs agree once in about 16.8 million.
  for (int i = 0; i < 24; ++i) {
    // A load that is not filled still calls back, with a null ad, so every request adds one entry
    // in either case.
    adnet::InterstitialAd::Load("unit", {}, scope,
                                [&draws](auto ad, auto) { draws.filled.push_back(ad != nullptr); });
  }
  // The callbacks write into the local draws through a reference, so they have to run before this
  // function returns.
  host.Frames(2);
  EXPECT_EQ(draws.filled.size(), 24u);
  return draws;
}

// Each call builds a fresh host, so equal results for equal seeds come from the seed and not from
// state left in a host.
Draws DrawsOfAHostSeeded(std::uint64_t seed) {
  engine::HeadlessOptions options;
  options.seed = seed;
  engine::HeadlessHost host(options);
  EXPECT_EQ(host.seed(), seed);
  return DrawsOf(host);
}

TEST(HeadlessHostTest, TheSeedStartsEveryRandomStreamOfTheRun) {
  const Draws first = DrawsOfAHostSeeded(11);
  const Draws again = DrawsOfAHostSeeded(11);
  EXPECT_EQ(again.game, first.game);
  EXPECT_EQ(again.effects, first.effects);
  EXPECT_EQ(again.shakes, first.shakes);
  EXPECT_EQ(again.filled, first.filled);
  // Both hold eight draws from hosts with one seed, so equal lists would mean that the two streams
  // run in step.
  EXPECT_NE(first.effects, first.game) << "the effects draw apart from the game";

  const Draws other = DrawsOfAHostSeeded(12);
  EXPECT_NE(other.game, first.game);
  EXPECT_NE(other.effects, first.effects);
  EXPECT_NE(other.shakes, first.shakes);
  EXPECT_NE(other.filled, first.filled);

  // Seeded again in the middle of a run, every stream starts over from the new seed.
  engine::HeadlessOptions options;
  options.seed = 12;
  engine::HeadlessHost host(options);
  // The result is dropped on purpose. This call only moves every stream away from its start, so
  // that Seed has something to undo.
  DrawsOf(host);
  host.Seed(11);
  EXPECT_EQ(host.seed(), 11u);
  const Draws reseeded = DrawsOf(host);
  EXPECT_EQ(reseeded.game, first.game);
  EXPECT_EQ(reseeded.effects, first.effects);
  EXPECT_EQ(reseeded.shakes, first.shakes);
  EXPECT_EQ(reseeded.filled, first.filled);
}

}  // namespace
