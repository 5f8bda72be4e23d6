#pragma once
// A host with no window and no sound device, for tests, scripts and benchmarks.
// It owns a world with the engine's frame systems (UI events, tweens, audio), a
// preference store (in a folder, or in memory only) made current for Prefs, and
// records what would be drawn (the draw list of the last frame), played and opened.
//
// The picture costs more than the rest of a frame, so a frame does not make it: the
// draw list is built when it is first read after a frame (by a screenshot, a check or
// the window), from the world as the frame left it. Read it before changing the world
// between frames if the frame's own picture is wanted.
//
// Frames run with a fixed unscaled step (1/60 s unless set). Each input call queues
// one event and runs exactly one frame, so a press and a release never share a frame.
// What it records is bounded (RecentList): the latest sounds and opened pages only,
// so a host that runs for thousands of games holds no more than one that ran one.
// Going to the background sends the pause notification and then flushes the store
// to disk; quitting sends the quit notification and flushes. A kill is simply not
// calling either. Both directions are also reported to the ad network's app state.
//
// The ad network (adnet::Network) is the host's too: current, stepped after the tweens,
// and it starts with every format unfilled, so nothing shows unless a test, a script or
// the window asks for it. While a full-screen advertisement covers the app, a frame does
// not run the world: the host samples the input for the card (a release on its close
// button, the back key), steps the network's clock, ticks the store, and draws the world
// as it stands under the card. The host's own clock (hostTime) counts every frame, so
// RunFor waits also while the world stands still. The placeholders of the ads on screen
// are drawn over the world's picture.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/adnet/Network.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/RecordingAudioOutput.hpp"
#include "engine/core/RecentList.hpp"
#include "engine/core/World.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/FocusNavigator.hpp"

namespace engine {

class PreferenceStore;

struct HeadlessOptions {
  float step = 1.0f / 60.0f;
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::filesystem::path dataFolder;  // empty: the store lives in memory only
  // Every random stream of the run starts from it (Seed). The default is the engine's
  // fixed one, the same game every time, for tests; the game's own hosts always pass
  // one (--seed, or one from the system's entropy).
  std::uint64_t seed = RandomSource::kDefaultSeed;
  // Off: drawList() stays empty whoever reads it. A host that never reads it pays
  // nothing for it either way.
  bool drawList = true;
  // On: while the host lives, the wall clock (WallClock) is the real one at its creation
  // plus its host time, so the wall-clock delays of a run depend on its frames only, not
  // on how fast the machine ran them.
  bool simulatedWallClock = false;
};

class HeadlessHost {
 public:
  static constexpr std::size_t kOpenedUrlsKept = 16;

  explicit HeadlessHost(const HeadlessOptions& options = {});
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  World& world() { return world_; }
  PreferenceStore& store() { return *store_; }
  TweenManager& tweens() { return tweens_; }
  AudioSystem& audio() { return audio_; }
  EventSystem& events() { return events_; }
  FocusNavigator& focus() { return focus_; }
  adnet::Network& ads() { return ads_; }
  const RecordingAudioOutput& sounds() const { return sounds_; }
  // The last frame's picture, built at the first read after the frame; empty before the
  // first frame and when the options turned it off.
  const DrawList& drawList() const;
  // The pages opened, oldest first: the last kOpenedUrlsKept of them.
  std::vector<std::string> openedUrls() const { return openedUrls_.Kept(); }
  std::size_t keptUrlCount() const { return openedUrls_.size(); }

  // Seeds every random stream of the run from `seed`: the game's (the world's), the
  // effects', the tween library's (camera shakes) and the ad network's.
  void Seed(std::uint64_t seed);
  // The seed the streams last started from.
  std::uint64_t seed() const { return seed_; }

  float step() const { return step_; }
  void SetStep(float seconds) { step_ = seconds; }

  // --- frames
  void Frame();
  void Frames(int count);
  // Runs frames until `seconds` of host time have passed (at least one frame).
  void RunFor(double seconds);
  // Seconds of frames run, covered or not (the world's unscaled clock stands still
  // while an advertisement covers the app).
  double hostTime() const { return hostTime_; }

  // --- input, screen pixels (origin bottom-left); each runs one frame. `pointer` tells
  // the fingers of a touch screen apart; the mouse, or a single finger, is the default.
  void PointerDown(Vec2 screen, PointerId pointer = kDefaultPointer);
  void PointerMove(Vec2 screen, PointerId pointer = kDefaultPointer);
  void PointerUp(Vec2 screen, PointerId pointer = kDefaultPointer);
  void PointerCancel();   // the system takes the held pointer away: no release
  void Tap(Vec2 screen);  // down in one frame, up in the next
  void BackKey();
  void Action(InputAction action);  // a key or a controller button (InputAction.hpp)

  // --- app lifecycle
  void GoToBackground();
  void ComeToForeground();
  // The window behind another and back: the game hears it, nothing is written.
  void LoseFocus();
  void GainFocus();
  void Quit();

 private:
  static void RecordUrl(const std::string& url, void* host);
  static double SimulatedWallClock(void* host);
  void RunCoveredFrame();

  std::unique_ptr<PreferenceStore> store_;  // outlives the world: OnDestroy may write
  adnet::Network ads_;                      // outlives the world: its components hold receivers
  World world_;
  EventSystem events_;
  FocusNavigator focus_;
  TweenManager tweens_;
  AudioSystem audio_;
  RecordingAudioOutput sounds_;
  mutable DrawList drawList_;
  mutable bool drawListStale_ = false;  // a frame ran since the list was built
  RecentList<std::string> openedUrls_{kOpenedUrlsKept};
  float step_;
  std::uint64_t seed_ = 0;
  double hostTime_ = 0;
  double wallClockAtStart_ = 0;
  bool simulatedWallClock_;
  bool buildDrawList_;
};

}  // namespace engine
