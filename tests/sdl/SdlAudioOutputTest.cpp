// The sound output with SDL's dummy sound driver (a device that plays into nothing),
// with a driver that does not exist (no device at all: the game stays silent), and with
// ALSA finding no device, which its library would complain about on standard error.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/sdl/SdlAudioOutput.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

constexpr const char* kNoDevice = "No audio device: sound is off";

std::vector<engine::AudioClip> Beeps() {
  std::vector<float> samples(22050);  // a second: still playing when the test looks
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.1f);
  std::vector<engine::AudioClip> clips;
  clips.push_back(engine::AudioClip::FromFloat("beep", 22050, 1, std::move(samples)));
  return clips;
}

TEST(SdlAudioOutputTest, VoicesSoundTogetherAndTheOldestGivesWay) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const engine::LogCapture log;
  const std::vector<engine::AudioClip> clips = Beeps();
  engine::SdlAudioOutput output;
  ASSERT_TRUE(output.isOpen()) << "the dummy driver is a device";
  EXPECT_FALSE(output.paused());
  output.Preload(clips);
  const int voices = engine::SdlAudioOutput::kVoices + 8;
  for (engine::VoiceId voice = 1; voice <= static_cast<engine::VoiceId>(voices); ++voice) {
    output.Play(voice, clips[0], 0.5f);
  }
  EXPECT_EQ(output.soundingVoices(), engine::SdlAudioOutput::kVoices);
  output.Stop(static_cast<engine::VoiceId>(voices));  // the newest holds a voice
  output.Stop(1);                                     // the oldest gave its voice up already
  EXPECT_EQ(output.soundingVoices(), engine::SdlAudioOutput::kVoices - 1);
  output.SetPaused(true);
  EXPECT_TRUE(output.paused());
  EXPECT_EQ(output.soundingVoices(), engine::SdlAudioOutput::kVoices - 1) << "every sound waits where it was";
  output.SetPaused(false);
  EXPECT_FALSE(output.paused());
  EXPECT_EQ(log.CountExact(kNoDevice), 0u);
}

// At the end of the run the sounds stop and the device goes quiet, left open for the
// process's end; the output may go while SDL's audio thread still runs.
TEST(SdlAudioOutputTest, StoppedForTheExitTheDeviceIsSilentAndPaused) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::vector<engine::AudioClip> clips = Beeps();
  {
    engine::SdlAudioOutput output;
    ASSERT_TRUE(output.isOpen());
    output.Play(1, clips[0], 1);
    output.Play(2, clips[0], 1);
    output.StopForExit();
    EXPECT_EQ(output.soundingVoices(), 0);
    EXPECT_TRUE(output.paused());
    // Nothing wakes the device again: its thread would call an output that is gone.
    output.SetPaused(false);
    output.Play(3, clips[0], 1);
    EXPECT_TRUE(output.paused());
    EXPECT_EQ(output.soundingVoices(), 0);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), static_cast<Uint32>(SDL_INIT_AUDIO)) << "left to the process's end";
  SDL_QuitSubSystem(SDL_INIT_AUDIO);  // closes the paused device, whose output is gone: nothing calls it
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

// What the code under test writes to the process's standard error (file descriptor 2,
// where ALSA's library writes), kept in a file while the object lives.
class StandardErrorCatch {
 public:
  explicit StandardErrorCatch(std::filesystem::path file) : file_(std::move(file)), saved_(::dup(2)) {
    std::fflush(stderr);
    const int into = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(into, 2);
    ::close(into);
  }
  ~StandardErrorCatch() { Restore(); }
  StandardErrorCatch(const StandardErrorCatch&) = delete;
  StandardErrorCatch& operator=(const StandardErrorCatch&) = delete;

  std::string Text() {
    Restore();
    std::ifstream in(file_);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }

  std::filesystem::path file_;
  int saved_;
};

// An empty ALSA configuration has no "default" device, as a machine without a sound
// card has none: ALSA's library would say "Unknown PCM default" and more.
TEST(SdlAudioOutputTest, AlsaWithNoDeviceLeavesOnlyTheGamesOwnLine) {
  if (void* alsa = dlopen("libasound.so.2", RTLD_NOW)) {
    dlclose(alsa);
  } else {
    GTEST_SKIP() << "no ALSA library on this machine: nothing of its to silence";
  }
  const test_support::TempFolder scratch("twofold-alsa-quiet");
  const std::filesystem::path& folder = scratch.Path();
  std::ofstream(folder / "asound.conf") << "# no devices\n";
  setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  const engine::LogCapture log;
  StandardErrorCatch caught(folder / "stderr.txt");
  {
    engine::SdlAudioOutput output;
    EXPECT_FALSE(output.isOpen());
  }
  const std::string said = caught.Text();
  EXPECT_EQ(said.find("ALSA"), std::string::npos) << said;
  EXPECT_EQ(log.CountExact(kNoDevice), 1u);
  unsetenv("ALSA_CONFIG_PATH");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::filesystem::remove_all(folder);
}

// Clips become 16-bit stereo at the device's rate: mono is heard on both sides, other
// rates are resampled to the same length in time, floats are clamped to full scale.
TEST(SdlAudioOutputTest, ClipsAreConvertedToTheDevicesFormat) {
  const auto sidesMatch = [](const std::vector<std::int16_t>& samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
      if (samples[i] != samples[i + 1]) return false;
    }
    return true;
  };
  const std::vector<std::int16_t> stereo = {100, -100, 200, -200, 300, -300, 400, -400};
  EXPECT_EQ(engine::DeviceSamplesOf(engine::AudioClip::FromInt16("same", 44100, 2, stereo)), stereo)
      << "the device's own format comes through unchanged";

  const std::vector<std::int16_t> mono = engine::DeviceSamplesOf(
      engine::AudioClip::FromInt16("mono", 44100, 1, std::vector<std::int16_t>(500, 1234)));
  ASSERT_EQ(mono.size(), 1000u);
  EXPECT_TRUE(sidesMatch(mono));
  EXPECT_EQ(mono[500], 1234);

  const std::vector<std::int16_t> loud =
      engine::DeviceSamplesOf(engine::AudioClip::FromFloat("loud", 44100, 1, std::vector<float>(100, 4.0f)));
  ASSERT_EQ(loud.size(), 200u);
  EXPECT_EQ(loud[100], 32767);

  // A second at 22050 Hz is a second at 44100 Hz, give or take the resampler's edge.
  const std::vector<engine::AudioClip> beeps = Beeps();
  const std::vector<std::int16_t> resampled = engine::DeviceSamplesOf(beeps[0]);
  EXPECT_NEAR(static_cast<double>(resampled.size()), 2.0 * 44100, 2.0 * 64);
  EXPECT_EQ(resampled.size() % 2, 0u) << "whole frames";
  EXPECT_TRUE(sidesMatch(resampled));
  EXPECT_TRUE(engine::DeviceSamplesOf(engine::AudioClip::FromInt16("empty", 44100, 1, {})).empty());
}

}  // namespace
