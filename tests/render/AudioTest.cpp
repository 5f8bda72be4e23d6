/*
 * Drives audio sources in a world that advances by fixed steps and inspects the plays and stops
 * that reach a recording output. Play() arrives at the output within the call, while PlayDelayed()
 * with a positive delay waits in the audio system until a frame reaches its due time. The fixture
 * attaches the output before a test asks for a start, because starts made without one are counted
 * but not heard. The last tests need no fixture: they cover a world without an audio system and
 * the layout of clips.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/RecordingAudioOutput.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"

namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr float kStep = 0.125f;  // exact in binary: due times land on known frames

// Mono at 1000 samples per second, so 0.5 s becomes 500 frames of a constant 0.25.
AudioClip MakeClip(const char* name, float seconds) {
  return AudioClip::FromFloat(name, 1000, 1,
                              std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.25f));
}

// The world is declared first because the audio system, the output and the source are all built
// from it, and members are constructed in order of declaration. The source belongs to the world;
// the fixture holds a reference.
class AudioTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::AudioSystem audio{world};
  engine::RecordingAudioOutput output{world};
  AudioClip coin = MakeClip("coin", 0.5f);
  AudioClip merge = MakeClip("merge", 0.25f);
  AudioSource& source;

  AudioTest() : source(world.CreateObject("sound").AddComponent<AudioSource>()) {
    audio.SetOutput(&output);
    source.clip = &coin;
    world.RunFrame(kStep);
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kStep);
  }
  std::vector<std::string> PlayedClips() const {
    std::vector<std::string> names;
    for (const engine::RecordedPlay& play : output.plays()) names.push_back(play.clipName);
    return names;
  }
};

TEST_F(AudioTest, DelayedStartFiresAfterTheUnscaledDelayWhateverTheTimeScale) {
  for (const float timeScale : {1.0f, 0.0f, 0.5f}) {
    SCOPED_TRACE(timeScale);
    // The same source and output serve all three time scales, so earlier plays are dropped to keep
    // the count below at one.
    output.Clear();
    engine::Time::SetTimeScale(timeScale);
    world.RunFrame(kStep);
    // Read after the frame has run, so a delay of 0.375 falls due exactly three frames later:
    // silent at 0.25, heard at 0.375. With a time scale of 0 the wait must still elapse.
    const double askedAt = engine::Time::unscaledTime();
    source.volume = 0.75f;
    source.PlayDelayed(0.375f);
    source.volume = 0.1f;  // later changes do not reach the queued start
    RunFrames(2);
    EXPECT_TRUE(output.plays().empty());
    RunFrames(1);
    ASSERT_EQ(output.plays().size(), 1u);
    EXPECT_EQ(output.plays()[0].clipName, "coin");
    EXPECT_DOUBLE_EQ(output.plays()[0].unscaledTime, askedAt + 0.375);
    EXPECT_FLOAT_EQ(output.plays()[0].volume, 0.75f);
  }
}

TEST_F(AudioTest, ImmediateStartsReachTheOutputInsideTheCallWithClampedVolume) {
  // Each pair is the volume asked for and the volume heard, which is held between 0 and 1.
  const std::pair<float, float> volumes[] = {{0.5f, 0.5f}, {1.5f, 1.0f}, {-0.2f, 0.0f}};
  for (const auto& [asked, heard] : volumes) {
    output.Clear();
    source.volume = asked;
    source.Play();
    ASSERT_EQ(output.plays().size(), 1u);
    EXPECT_FLOAT_EQ(output.plays()[0].volume, heard);
    EXPECT_DOUBLE_EQ(output.plays()[0].unscaledTime, engine::Time::unscaledTime());
  }
  source.PlayDelayed(0);
  source.PlayDelayed(-1);
  // One play is left from the last round of the loop, and the zero and negative delays add one
  // each.
  EXPECT_EQ(output.plays().size(), 3u) << "no delay means now";
}

// PlayDelayed() fixes what will be heard at the moment of the call. Whatever is done to the source
// afterwards, the original clip still plays once.
TEST_F(AudioTest, AQueuedStartIsCommittedWhateverHappensToItsSource) {
  const std::pair<const char*, std::function<void(AudioSource&)>> changesOfMind[] = {
      {"stopped", [](AudioSource& s) { s.Stop(); }},
      {"clip swapped", [this](AudioSource& s) { s.clip = &merge; }},
      {"disabled", [](AudioSource& s) { s.SetEnabled(false); }},
      {"deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
      {"destroyed", [this](AudioSource& s) { world.Destroy(s.gameObject()); }},
  };
  for (const auto& [what, change] : changesOfMind) {
    SCOPED_TRACE(what);
    output.Clear();
    // Each round needs its own source, because some of the changes disable, deactivate or destroy
    // it.
    AudioSource& s = world.CreateObject(what).AddComponent<AudioSource>();
    s.clip = &coin;
    s.PlayDelayed(0.25f);
    change(s);
    RunFrames(2);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"coin"});
  }
}

TEST_F(AudioTest, DelayedStartsFireInOrderOfTheirDueTime) {
  AudioSource& other = world.CreateObject("other").AddComponent<AudioSource>();
  other.clip = &merge;
  source.PlayDelayed(0.5f);
  other.PlayDelayed(0.25f);
  // Swapping the clip between the calls gives the two starts due at 0.5 different names, so their
  // order can be seen in the result.
  source.clip = &merge;
  source.PlayDelayed(0.5f);  // same due time as the first: after it
  other.clip = &coin;
  other.PlayDelayed(0.125f);
  EXPECT_EQ(audio.pendingCount(), 4u);
  RunFrames(4);
  // Due times are 0.125 for coin, 0.25 for merge, then 0.5 for coin and merge in the order they
  // were asked for.
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"coin", "merge", "coin", "merge"}));
  EXPECT_EQ(audio.pendingCount(), 0u);
}

TEST_F(AudioTest, IsPlayingCoversTheWaitAndTheClipAndStopCutsTheSound) {
  source.PlayDelayed(0.25f);
  EXPECT_TRUE(source.isPlaying());
  RunFrames(2);  // started now, 0.5 s long
  EXPECT_TRUE(source.isPlaying());
  // The clip sounds from 0.25 to 0.75. These three frames reach 0.625, still inside it; the next
  // lands on 0.75, which already counts as finished.
  RunFrames(3);
  EXPECT_TRUE(source.isPlaying());
  RunFrames(1);
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  const engine::VoiceId first = output.plays().back().voice;
  source.Play();  // one sound per source: the first is cut
  // The delayed play above ran to its end and left no stop behind, so the cut voice is the sole
  // entry.
  EXPECT_EQ(output.stops(), std::vector<engine::VoiceId>{first});
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(output.stops().size(), 2u);
}

TEST_F(AudioTest, StartsNeedAnEnabledSourceWithAClip) {
  engine::LogCapture log;
  source.clip = nullptr;
  source.Play();
  // With the clip restored, the inactive object is the one reason left to refuse the second start.
  source.clip = &coin;
  source.gameObject().SetActive(false);
  source.PlayDelayed(1);
  EXPECT_TRUE(output.plays().empty());
  // Refused starts are logged but not counted, unlike starts that merely lack an output.
  EXPECT_EQ(audio.startCount(), 0u);
  EXPECT_TRUE(log.Contains("has no clip"));
  EXPECT_TRUE(log.Contains("disabled or inactive"));
}

TEST_F(AudioTest, WithoutAnOutputStartsAreCountedAndDropped) {
  audio.SetOutput(nullptr);
  source.Play();
  source.PlayDelayed(0.125f);
  RunFrames(1);
  // Both the immediate and the delayed start count, though neither was heard.
  EXPECT_EQ(audio.startCount(), 2u);
  EXPECT_TRUE(output.plays().empty());

  audio.SetOutput(&output);
  world.SendApplicationPause(true);
  EXPECT_TRUE(output.paused());
}

TEST(AudioSilenceTest, AWorldWithoutAnAudioSystemIsSilent) {
  engine::World world;
  AudioClip clip = MakeClip("coin", 0.5f);
  AudioSource& source = world.CreateObject("sound").AddComponent<AudioSource>();
  source.clip = &clip;
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioClipTest, LayoutDurationAndSamples) {
  // Samples are interleaved by channel: four samples on two channels make two frames, the first
  // being {16384, -32768}. Dividing by 32768 gives 0.5 and -1.
  const AudioClip stereo = AudioClip::FromInt16("chime", 8000, 2, {16384, -32768, 0, 32767});
  EXPECT_EQ(stereo.frameCount(), 2u);
  EXPECT_DOUBLE_EQ(stereo.duration(), 2.0 / 8000);
  EXPECT_FLOAT_EQ(stereo.SampleAt(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(stereo.SampleAt(0, 1), -1.0f);
  // A frame or channel past the end reads as silence.
  EXPECT_FLOAT_EQ(stereo.SampleAt(2, 0), 0.0f);
  EXPECT_FLOAT_EQ(stereo.SampleAt(0, 2), 0.0f);
  EXPECT_NE(stereo.id(), MakeClip("other", 0.1f).id());
}

TEST(AudioClipTest, BadLayoutsAreLoggedAndRepaired) {
  struct Case {
    const char* what;
    int sampleRate, channels;
    std::size_t samples, keptFrames;
    const char* logged;
  };
  // Five samples on two channels keep two whole frames and drop the odd sample. A bad rate or
  // channel count leaves a clip with no frames at all.
  const Case cases[] = {
      {"partial last frame", 100, 2, 5, 2, "partial frame"},
      {"no sample rate", 0, 1, 10, 0, "positive sample rate"},
      {"five channels", 100, 5, 10, 0, "1 or 2 channels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    const AudioClip clip =
        AudioClip::FromFloat("bad", c.sampleRate, c.channels, std::vector<float>(c.samples, 0.5f));
    EXPECT_EQ(clip.frameCount(), c.keptFrames);
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

}  // namespace
