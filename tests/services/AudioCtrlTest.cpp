/*
 * Exercises AudioCtrl on a headless host, where a started sound becomes a recorded play instead of
 * audio. A test builds an AudioScreen, calls the controller, lets host time pass where a delay
 * matters, and compares the recorded clip names with the expected ones. This works because the
 * screen gives every effect source a clip named after its effect. The settings go through Prefs,
 * so a test that needs a stored value writes it before the controller is added, or starts a second
 * host on the same data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "engine/store/Prefs.hpp"
#include "services/AudioCtrl.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using engine::AudioSource;

// 220 mono samples at 22050 Hz last about 10 ms, so a clip is far shorter than the stretches of
// time the tests run.
engine::AudioClip ShortClip(const char* name) {
  return engine::AudioClip::FromFloat(name, 22050, 1, std::vector<float>(220, 0.1f));
}

// The audio controller of the battle screen with every source, each with a clip of its
// own name. The switches are read when the controller wakes, so stored values go in first.
struct AudioScreen {
  // The clips outlive the host, whose sources and queued starts point at them.
  std::vector<engine::AudioClip> clips = EveryClip();
  std::unique_ptr<engine::HeadlessHost> host;
  AudioCtrl* audio = nullptr;

  // Clip i belongs to kEffects[i]; the constructor relies on this shared order when it pairs clips
  // with sources.
  static std::vector<engine::AudioClip> EveryClip() {
    std::vector<engine::AudioClip> made;
    for (const AudioCtrl::Effect& effect : AudioCtrl::kEffects)
      made.push_back(ShortClip(std::string(effect.name).c_str()));
    return made;
  }

  // The callback runs once the host exists but before the controller is added, which is the only
  // point where a stored value can still affect the switches the controller reads on waking.
  explicit AudioScreen(
      const engine::HeadlessOptions& options = {}, const std::function<void()>& storedBefore = [] {})
      : host(std::make_unique<engine::HeadlessHost>(options)) {
    storedBefore();
    engine::GameObject& object = host->world().CreateObject("AudioCtrl");
    audio = &object.AddComponent<AudioCtrl>();
    // The sources keep pointers into clips, so the vector must not grow or be reassigned after
    // this loop.
    for (std::size_t i = 0; i < clips.size(); ++i) {
      engine::GameObject& holder = host->world().CreateObject(clips[i].name(), &object);
      AudioSource& source = holder.AddComponent<AudioSource>();
      source.clip = &clips[i];
      // The table holds pointers to members, so this assigns the controller's own field for effect
      // i, for example audio->merge for the entry named "merge".
      audio->*AudioCtrl::kEffects[i].source = &source;
    }
  }

  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const engine::RecordedPlay& play : host->sounds().plays()) names.push_back(play.clipName);
    return names;
  }
};

TEST(AudioCtrlTest, OnAFreshInstallationEffectsAreOn) {
  AudioScreen screen;
  // No frame has run yet, so the instance and its switches must be ready as soon as the component
  // is added.
  EXPECT_EQ(AudioCtrl::Instance(), screen.audio);
  EXPECT_TRUE(screen.audio->enableEffect());
  EXPECT_TRUE(screen.audio->enableBg());
  EXPECT_TRUE(screen.audio->IsEnableEffect());
}

TEST(AudioCtrlTest, OnlyAStoredOneSwitchesASoundSettingOn) {
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  // An absent value counts as on, but a stored one must be exactly 1: 2 and -1 switch the sound
  // off just as 0 does.
  const Case cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : std::string("absent"));
    AudioScreen screen({}, [&c] {
      if (!c.stored) return;
      engine::Prefs::SetInt("Key_EnableEffect", *c.stored);
      engine::Prefs::SetInt("Key_EnableBg", *c.stored);
    });
    EXPECT_EQ(screen.audio->enableEffect(), c.on);
    EXPECT_EQ(screen.audio->IsEnableEffect(), c.on);
    EXPECT_EQ(screen.audio->enableBg(), c.on);
    screen.audio->PlayClick(screen.audio->button);
    EXPECT_EQ(screen.Played().size(), c.on ? 1u : 0u);
  }
}

TEST(AudioCtrlTest, EveryWayToPlayObeysTheSwitch) {
  struct Case {
    const char* what;
    std::function<void(AudioCtrl&)> play;
  };
  // All the cases end at the merge source, so one expected list serves them all. PlayNow takes no
  // controller and has to find the current one itself, and PlayMerge falls back to the source's
  // own clip because mergeSteps is empty here.
  const Case cases[] = {
      {"PlayEffect at once", [](AudioCtrl& a) { a.PlayEffect(a.merge, -1); }},
      {"PlayEffect delayed", [](AudioCtrl& a) { a.PlayEffect(a.merge, 0.5f); }},
      {"PlayClick", [](AudioCtrl& a) { a.PlayClick(a.merge); }},
      {"ForcePlayEffect", [](AudioCtrl& a) { a.ForcePlayEffect(a.merge); }},
      {"PlayNow", [](AudioCtrl&) { AudioCtrl::PlayNow(&AudioCtrl::merge); }},
      {"PlayMerge", [](AudioCtrl& a) { a.PlayMerge(3); }},
  };
  for (const Case& c : cases) {
    for (bool on : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (on ? ", effects on" : ", effects off"));
      AudioScreen screen;
      screen.audio->SetEnableEffect(on);
      c.play(*screen.audio);
      // One second outlasts the 0.5 s delay, so the delayed case is heard when on, and a late
      // start would show up when off.
      screen.host->RunFor(1.0);
      EXPECT_EQ(screen.Played(), on ? std::vector<std::string>{"merge"} : std::vector<std::string>{});
    }
  }
}

TEST(AudioCtrlTest, TheSwitchSilencesEveryEffect) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "effects on" : "effects off");
    AudioScreen screen;
    screen.audio->SetEnableEffect(on);
    std::vector<std::string> expected;
    for (const AudioCtrl::Effect& effect : AudioCtrl::kEffects) {
      AudioCtrl::PlayNow(effect.source);
      if (on) expected.emplace_back(effect.name);
    }
    // With no merge steps configured this plays the "merge" clip again, so that name appears a
    // second time at the end of the expected list.
    screen.audio->PlayMerge(1);
    if (on) expected.emplace_back("merge");
    EXPECT_EQ(screen.Played(), expected);
  }
}

// Chain steps count from 1 and are clamped to the list: with three clips, step 2 picks the second,
// 4 and 50 stay on the third, and 0 and -2 fall back to the first.
TEST(AudioCtrlTest, AMergePlaysTheClipOfItsStepAndAChainPastTheLastKeepsToIt) {
  // Made first, so they outlive the screen whose merge source points at them.
  const engine::AudioClip steps[] = {ShortClip("low"), ShortClip("middle"), ShortClip("high")};
  AudioScreen screen;
  for (const engine::AudioClip& step : steps) screen.audio->mergeSteps.push_back(&step);
  const struct {
    int chainStep;
    const char* heard;
  } cases[] = {{1, "low"}, {2, "middle"}, {3, "high"}, {4, "high"}, {50, "high"}, {0, "low"}, {-2, "low"}};
  std::vector<std::string> expected;
  // The plays pile up on one screen, so the final comparison checks the whole sequence of seven,
  // including that a clip chosen for one step does not stick for the next.
  for (const auto& c : cases) {
    screen.audio->PlayMerge(c.chainStep);
    expected.emplace_back(c.heard);
  }
  EXPECT_EQ(screen.Played(), expected);
}

TEST(AudioCtrlTest, APositiveDelayStartsThatMuchLaterAndAnyOtherAtOnce) {
  const float delays[] = {-1, 0, 0.5f, 1.25f};
  for (float delay : delays) {
    SCOPED_TRACE(delay);
    AudioScreen screen;
    screen.host->Frame();
    // The start is measured from the moment of the call, not from zero, because a frame has
    // already advanced the clock.
    const double calledAt = screen.host->world().time().unscaledTime;
    screen.audio->PlayEffect(screen.audio->coin, delay);
    EXPECT_EQ(screen.Played().size(), delay > 0 ? 0u : 1u) << "an immediate start happens inside the call";
    screen.host->RunFor(2.0);
    ASSERT_EQ(screen.Played(), std::vector<std::string>{"coin"});
    const double expectedAt = calledAt + (delay > 0 ? delay : 0);
    // A delayed start can only happen on a frame, so it may be off by up to one step; the extra
    // 1e-6 absorbs rounding. For a delay of -1 the expected time is simply calledAt.
    EXPECT_NEAR(screen.host->sounds().plays()[0].unscaledTime, expectedAt, screen.host->step() + 1e-6);
  }
}

// The switch is consulted when the sound is asked for, not when its delay runs out: winEffect was
// requested while on and still plays, while shoot was requested while off and is never heard.
TEST(AudioCtrlTest, ADelayedStartAskedForBeforeSwitchingOffStillPlays) {
  AudioScreen screen;
  screen.audio->PlayEffect(screen.audio->winEffect, 0.5f);
  screen.audio->SetEnableEffect(false);
  screen.audio->PlayEffect(screen.audio->shoot, 0.5f);
  screen.host->RunFor(1.0);
  EXPECT_EQ(screen.Played(), std::vector<std::string>{"winEffect"});
}

TEST(AudioCtrlTest, TheSwitchIsStoredAtOnceAndSurvivesARestart) {
  const test_support::TempFolder scratch("twofold-services-audio-switch");
  const fs::path folder = scratch.Path() / "data";
  engine::HeadlessOptions options;
  options.dataFolder = folder;
  {
    AudioScreen screen(options);
    screen.audio->SetEnableEffect(false);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("Key_EnableEffect", -1), 0);
    EXPECT_FALSE(screen.audio->enableEffect());
    EXPECT_FALSE(screen.audio->IsEnableEffect());
    // The first host quits and is destroyed at the end of this block, before the second one opens
    // the same folder.
    screen.host->Quit();
  }
  AudioScreen restarted(options);
  EXPECT_FALSE(restarted.audio->enableEffect());
  restarted.audio->PlayEffect(restarted.audio->shoot, -1);
  EXPECT_TRUE(restarted.Played().empty());

  restarted.audio->SetEnableEffect(true);
  EXPECT_EQ(engine::Prefs::GetInt("Key_EnableEffect", -1), 1);
  restarted.audio->PlayEffect(restarted.audio->shoot, -1);
  EXPECT_EQ(restarted.Played(), std::vector<std::string>{"shoot"});
  fs::remove_all(folder);
}

TEST(AudioCtrlTest, AnUnconfiguredSourceIsSilentlySkipped) {
  AudioScreen screen;
  screen.audio->PlayEffect(nullptr, -1);
  screen.audio->PlayEffect(nullptr, 0.5f);
  screen.audio->PlayClick(nullptr);
  // Running past the 0.5 s delay also covers the moment at which a queued null source would have
  // come due.
  screen.host->RunFor(1.0);
  EXPECT_TRUE(screen.Played().empty());
}

}  // namespace
