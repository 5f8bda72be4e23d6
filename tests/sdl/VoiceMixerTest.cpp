// The game's own mixer, fed a buffer at a time as SDL's audio thread would: sounds add
// up at their volumes and a sum past the ceiling is held at it, end by themselves, stop
// when told, and give way oldest first when every voice is busy. The limiter on the
// game's real sounds is in VoiceMixerLimitTest.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/sdl/VoiceMixer.hpp"

namespace {

using engine::VoiceMixer;

std::vector<std::int16_t> Constant(std::size_t count, std::int16_t value) {
  return std::vector<std::int16_t>(count, value);
}

std::vector<std::int16_t> MixOnce(VoiceMixer& mixer, std::size_t count) {
  std::vector<std::int16_t> out(count, 777);  // whatever the device's buffer held before
  mixer.Mix(out.data(), out.size());
  return out;
}

TEST(VoiceMixerTest, SoundsAddUpAtTheirVolumesAndAreHeldUnderTheCeiling) {
  const struct {
    const char* name;
    std::vector<std::pair<std::int16_t, float>> sounds;  // value, volume
    std::int16_t heard;
  } cases[] = {
      {"nothing playing is silence", {}, 0},
      {"one at full volume", {{1000, 1.0f}}, 1000},
      {"volume scales", {{1000, 0.25f}}, 250},
      {"volume is clamped to 0..1", {{1000, 3.0f}, {1000, -1.0f}}, 1000},
      {"two add up", {{1000, 1.0f}, {-300, 1.0f}}, 700},
      {"at the ceiling", {{VoiceMixer::kCeiling, 1.0f}}, VoiceMixer::kCeiling},
      {"held at the ceiling", {{30000, 1.0f}, {30000, 1.0f}}, VoiceMixer::kCeiling},
      {"held at the ceiling below",
       {{-30000, 1.0f}, {-30000, 1.0f}},
       static_cast<std::int16_t>(-VoiceMixer::kCeiling)},
      {"one voice over the ceiling", {{32767, 1.0f}}, VoiceMixer::kCeiling},
      {"limited once, after the sum", {{20000, 1.0f}, {20000, 1.0f}, {-20000, 1.0f}}, 20000},
  };
  for (const auto& c : cases) {
    VoiceMixer mixer;
    std::vector<std::vector<std::int16_t>> samples;
    samples.reserve(c.sounds.size());
    for (const auto& [value, volume] : c.sounds) samples.push_back(Constant(4000, value));
    engine::VoiceId voice = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) mixer.Start(++voice, samples[i], c.sounds[i].second);
    // Longer than the mixer's own piece, so every piece of the buffer is checked.
    const std::vector<std::int16_t> out = MixOnce(mixer, 2048);
    EXPECT_EQ(out, Constant(2048, c.heard)) << c.name;
  }
}

TEST(VoiceMixerTest, ASoundPlaysOnceAcrossBuffersAndFreesItsVoice) {
  std::vector<std::int16_t> ramp(10);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(100 * (i + 1));
  VoiceMixer mixer;
  mixer.Start(1, ramp, 1.0f);
  EXPECT_EQ(MixOnce(mixer, 6), (std::vector<std::int16_t>{100, 200, 300, 400, 500, 600}));
  EXPECT_EQ(mixer.soundingVoices(), 1);
  EXPECT_EQ(MixOnce(mixer, 6), (std::vector<std::int16_t>{700, 800, 900, 1000, 0, 0}));
  EXPECT_EQ(mixer.soundingVoices(), 0);
  EXPECT_EQ(MixOnce(mixer, 6), Constant(6, 0));
  mixer.Stop(1);  // ended already: harmless
  mixer.Stop(0);
}

TEST(VoiceMixerTest, StopCutsOnlyTheVoiceItNames) {
  const std::vector<std::int16_t> low = Constant(100, 10);
  const std::vector<std::int16_t> high = Constant(100, 1000);
  VoiceMixer mixer;
  mixer.Start(7, low, 1.0f);
  mixer.Start(8, high, 1.0f);
  mixer.Start(9, low, 0.0f);  // silent, but sounding
  mixer.Stop(8);
  mixer.Stop(42);
  EXPECT_EQ(mixer.soundingVoices(), 2);
  EXPECT_EQ(MixOnce(mixer, 4), Constant(4, 10));
  mixer.StopAll();
  EXPECT_EQ(mixer.soundingVoices(), 0);
  EXPECT_EQ(MixOnce(mixer, 4), Constant(4, 0));
}

TEST(VoiceMixerTest, WhenEveryVoiceIsBusyTheOldestGivesWay) {
  // Voice n plays the value n, so what is heard tells which voices are left.
  std::vector<std::vector<std::int16_t>> samples;
  const int starts = VoiceMixer::kVoices + 3;
  samples.reserve(static_cast<std::size_t>(starts));
  for (int n = 1; n <= starts; ++n) samples.push_back(Constant(100, static_cast<std::int16_t>(n)));
  VoiceMixer mixer;
  for (int n = 1; n <= starts; ++n) mixer.Start(static_cast<engine::VoiceId>(n), samples[n - 1], 1.0f);
  EXPECT_EQ(mixer.soundingVoices(), VoiceMixer::kVoices);
  int expected = 0;
  for (int n = 4; n <= starts; ++n) expected += n;  // voices 1 to 3 were cut
  EXPECT_EQ(MixOnce(mixer, 2), Constant(2, static_cast<std::int16_t>(expected)));
  mixer.Stop(2);  // gave its voice up already: cuts nothing
  EXPECT_EQ(mixer.soundingVoices(), VoiceMixer::kVoices);
  // An empty sound takes no voice.
  const std::vector<std::int16_t> empty;
  mixer.Start(100, empty, 1.0f);
  EXPECT_EQ(MixOnce(mixer, 2), Constant(2, static_cast<std::int16_t>(expected)));
}

}  // namespace
