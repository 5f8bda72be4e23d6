/*
 * Advances a world in fixed steps under the caller's control and keeps what it would have shown,
 * played or opened. The input calls queue an event and end in Frame, which moves host time on and
 * then runs either the world or the advertisement covering it. Frame only marks the picture stale;
 * drawList builds it on demand. The constructor hands out callbacks and frame systems that point
 * into this object, and the destructor takes them back.
 */
#include "engine/headless/HeadlessHost.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/WallClock.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/store/Prefs.hpp"

namespace engine {

namespace {

// Sets the effects' stream apart from the game's, which starts from the same seed.
constexpr std::uint64_t kEffectStream = 0x5bd1e9955bd1e995ULL;

std::unique_ptr<PreferenceStore> MakeStore(const std::filesystem::path& folder) {
  if (folder.empty()) return std::make_unique<PreferenceStore>();
  return std::make_unique<PreferenceStore>(folder);
}

}  // namespace

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : store_(MakeStore(options.dataFolder)),
      ads_(),
      world_(),
      events_(world_),
      focus_(world_),
      tweens_(),
      audio_(world_),
      sounds_(world_),
      step_(options.step),
      wallClockAtStart_(WallClock::Now()),
      simulatedWallClock_(options.simulatedWallClock),
      buildDrawList_(options.drawList) {
  // The initializer list has already read WallClock::Now(), so the start time does not come from
  // the callback installed here, which adds host time to it.
  if (simulatedWallClock_) WallClock::Use(&HeadlessHost::SimulatedWallClock, this);
  world_.screen().width = options.screenWidth;
  world_.screen().height = options.screenHeight;
  Seed(options.seed);
  ads_.SetFillAll(0);
  world_.AddFrameSystem(tweens_);
  world_.AddFrameSystem(ads_);
  audio_.SetOutput(&sounds_);
  tweens_.MakeCurrent();
  Prefs::Use(store_.get());
  Application::SetUrlOpener(&HeadlessHost::RecordUrl, this);
}

void HeadlessHost::Seed(std::uint64_t seed) {
  seed_ = seed;
  world_.random().Seed(seed);
  world_.effectSeeds().Seed(seed ^ kEffectStream);
  tweens_.random().Seed(seed);
  ads_.Seed(seed);
}

// Members die in reverse order of declaration, tweens_ before world_ and sounds_ before audio_.
// Detaching them here, while all still live, keeps the world and the audio from referring to
// destroyed objects.
HeadlessHost::~HeadlessHost() {
  world_.RemoveFrameSystem(ads_);
  world_.RemoveFrameSystem(tweens_);
  Application::SetUrlOpener(nullptr, nullptr);
  audio_.SetOutput(nullptr);
  if (simulatedWallClock_) WallClock::Use(nullptr, nullptr);
}

double HeadlessHost::SimulatedWallClock(void* host) {
  const auto& self = *static_cast<const HeadlessHost*>(host);
  return self.wallClockAtStart_ + self.hostTime_;
}

void HeadlessHost::RecordUrl(const std::string& url, void* host) {
  static_cast<HeadlessHost*>(host)->openedUrls_.Add(url);
}

void HeadlessHost::Frame() {
  // Another host may have made its own objects current since the last frame, so each frame claims
  // them again.
  world_.MakeCurrent();
  tweens_.MakeCurrent();
  ads_.MakeCurrent();
  // Time moves before anything runs, so a simulated wall clock read during the frame already shows
  // the frame's end.
  hostTime_ += static_cast<double>(step_);
  // Asked once per frame: an advertisement that opens while the world runs takes over from the
  // next frame.
  if (ads_.coversApp()) {
    RunCoveredFrame();
  } else {
    world_.RunFrame(step_);
  }
  store_->Tick(step_);
  // With the option off this stays false, so drawList() never builds.
  drawListStale_ = buildDrawList_;
}

const DrawList& HeadlessHost::drawList() const {
  if (drawListStale_) {
    drawListStale_ = false;
    // Building resets the list, so the placeholders must be appended after it.
    BuildDrawList(world_, drawList_);
    ads_.AppendPlaceholders(drawList_, world_.screen());
  }
  return drawList_;
}

// The world stands still under the card; the input of the frame is the card's.
void HeadlessHost::RunCoveredFrame() {
  InputState& input = world_.input();
  input.BeginFrame();
  if (input.pointerUp()) ads_.PointerUp(input.pointerPosition(), world_.screen());
  if (input.backKeyDown()) ads_.BackKey();
  ads_.StepCovered(step_);
}

void HeadlessHost::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void HeadlessHost::RunFor(double seconds) {
  // The 1e-9 absorbs rounding in the summed steps, which could otherwise cost an extra frame. From
  // time 0 with the default step, RunFor(1) stops after 60 frames: 59 reach only about 0.983. The
  // step must be above zero for time to reach the end.
  const double end = hostTime_ + seconds - 1e-9;
  do {
    Frame();
  } while (hostTime_ < end);
}

void HeadlessHost::PointerDown(Vec2 screen, PointerId pointer) {
  world_.input().QueuePointerDown(screen, pointer);
  Frame();
}

void HeadlessHost::PointerMove(Vec2 screen, PointerId pointer) {
  world_.input().QueuePointerMove(screen, pointer);
  Frame();
}

void HeadlessHost::PointerUp(Vec2 screen, PointerId pointer) {
  world_.input().QueuePointerUp(screen, pointer);
  Frame();
}

void HeadlessHost::PointerCancel() {
  world_.input().QueuePointerCancel();
  Frame();
}

void HeadlessHost::Tap(Vec2 screen) {
  PointerDown(screen);
  PointerUp(screen);
}

void HeadlessHost::BackKey() {
  world_.input().QueueBackKey();
  Frame();
}

void HeadlessHost::Action(InputAction action) {
  world_.input().QueueAction(action);
  Frame();
}

void HeadlessHost::GoToBackground() {
  // Sent before the flush, so preferences written in answer to it are flushed too.
  world_.SendApplicationPause(true);
  ads_.SetAppState(adnet::AppState::Background);
  store_->Flush();
}

void HeadlessHost::ComeToForeground() {
  world_.SendApplicationPause(false);
  ads_.SetAppState(adnet::AppState::Foreground);
}

void HeadlessHost::LoseFocus() { world_.SendApplicationFocus(false); }

void HeadlessHost::GainFocus() { world_.SendApplicationFocus(true); }

void HeadlessHost::Quit() {
  world_.SendApplicationQuit();
  store_->Flush();
}

}  // namespace engine
