// The mixer output with SDL's dummy sound driver (a device that plays into nothing),
// and with a driver that does not exist (no device at all: the game stays silent).

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/sdl/SdlAudioOutput.hpp"

namespace {

constexpr const char* kNoDevice = "No audio device: sound is off";

std::vector<engine::AudioClip> Beeps() {
  std::vector<float> samples(22050);  // a second: still playing when the test looks
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.1f);
  std::vector<engine::AudioClip> clips;
  clips.push_back(engine::AudioClip::FromFloat("beep", 22050, 1, std::move(samples)));
  return clips;
}

TEST(SdlAudioOutputTest, VoicesTakeChannelsAndTheOldestGivesWay) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const engine::LogCapture log;
  const std::vector<engine::AudioClip> clips = Beeps();
  engine::SdlAudioOutput output;
  ASSERT_TRUE(output.isOpen()) << "the dummy driver is a device";
  output.Preload(clips);
  const int voices = engine::SdlAudioOutput::kChannels + 8;
  for (engine::VoiceId voice = 1; voice <= static_cast<engine::VoiceId>(voices); ++voice) {
    output.Play(voice, clips[0], 0.5f);
  }
  EXPECT_EQ(Mix_Playing(-1), engine::SdlAudioOutput::kChannels);
  output.Stop(static_cast<engine::VoiceId>(voices));  // the newest holds a channel
  output.Stop(1);                                     // the oldest gave its channel up already
  EXPECT_EQ(Mix_Playing(-1), engine::SdlAudioOutput::kChannels - 1);
  output.SetPaused(true);
  EXPECT_EQ(Mix_Paused(-1), engine::SdlAudioOutput::kChannels - 1) << "every sound still playing";
  output.SetPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(log.CountExact(kNoDevice), 0u);
}

TEST(SdlAudioOutputTest, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const engine::LogCapture log;
  const std::vector<engine::AudioClip> clips = Beeps();
  {
    engine::SdlAudioOutput output;
    EXPECT_FALSE(output.isOpen());
    output.Preload(clips);
    for (engine::VoiceId voice = 1; voice <= 3; ++voice) output.Play(voice, clips[0], 1);
    output.Stop(2);
    output.SetPaused(true);
  }
  EXPECT_EQ(log.CountExact(kNoDevice), 1u);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
