// The mixer's limiter on the game's own synthesised sounds, converted as the SDL output
// converts them and started a buffer at a time as play starts them: whatever plays
// together, no sample reaches full scale and none passes the ceiling, while a sound
// alone, or the voices while their sum stays under the ceiling, come out unchanged.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/sdl/SdlAudioOutput.hpp"
#include "engine/sdl/VoiceMixer.hpp"
#include "scenes/SoundFactory.hpp"

namespace {

using engine::VoiceMixer;

constexpr int kFullScale = std::numeric_limits<std::int16_t>::max();
// The device asks for ten milliseconds at a time; sounds start between buffers.
constexpr std::size_t kBufferFrames = VoiceMixer::kFrameRate / 100;
constexpr std::size_t kBufferSamples = kBufferFrames * VoiceMixer::kChannels;

const std::map<std::string, std::vector<std::int16_t>>& Sounds() {
  static const auto* sounds = [] {
    std::vector<engine::AudioClip> clips;
    SoundFactory::Build(clips);
    auto* converted = new std::map<std::string, std::vector<std::int16_t>>;
    for (const engine::AudioClip& clip : clips) (*converted)[clip.name()] = engine::DeviceSamplesOf(clip);
    return converted;
  }();
  return *sounds;
}

const std::vector<std::int16_t>& Sound(const std::string& name) {
  const auto it = Sounds().find(name);
  EXPECT_NE(it, Sounds().end()) << name;
  static const std::vector<std::int16_t> none;
  return it != Sounds().end() ? it->second : none;
}

struct Start {
  const char* sound;
  int buffer;  // started before this ten-millisecond buffer is mixed
};

std::size_t EndOf(const std::vector<Start>& starts) {
  std::size_t end = 0;
  for (const Start& start : starts)
    end = std::max(end, static_cast<std::size_t>(start.buffer) * kBufferSamples + Sound(start.sound).size());
  return end;
}

// What plain adding would give, unlimited.
std::vector<float> Summed(const std::vector<Start>& starts) {
  std::vector<float> sum(EndOf(starts), 0.0f);
  for (const Start& start : starts) {
    const std::vector<std::int16_t>& samples = Sound(start.sound);
    const std::size_t at = static_cast<std::size_t>(start.buffer) * kBufferSamples;
    for (std::size_t i = 0; i < samples.size(); ++i) sum[at + i] += static_cast<float>(samples[i]);
  }
  return sum;
}

std::vector<std::int16_t> Mixed(VoiceMixer& mixer, const std::vector<Start>& starts) {
  const std::size_t buffers = (EndOf(starts) + kBufferSamples - 1) / kBufferSamples;
  std::vector<std::int16_t> out(buffers * kBufferSamples, 0);
  engine::VoiceId voice = 0;
  for (std::size_t b = 0; b < buffers; ++b) {
    for (const Start& start : starts) {
      if (static_cast<std::size_t>(start.buffer) == b) mixer.Start(++voice, Sound(start.sound), 1.0f);
    }
    mixer.Mix(out.data() + b * kBufferSamples, kBufferSamples);
  }
  EXPECT_EQ(mixer.soundingVoices(), 0);
  // Half a second of silence after, for the gain to find its way back.
  std::vector<std::int16_t> silence(kBufferSamples);
  for (int b = 0; b < 50; ++b) {
    mixer.Mix(silence.data(), silence.size());
    EXPECT_EQ(silence, std::vector<std::int16_t>(kBufferSamples, 0));
  }
  return out;
}

template <typename Sample>
float PeakOf(const std::vector<Sample>& samples) {
  float peak = 0;
  for (const Sample sample : samples) peak = std::max(peak, std::fabs(static_cast<float>(sample)));
  return peak;
}

// Every sound the game makes, each started before the same buffer.
std::vector<Start> EverySound(int buffer) {
  std::vector<Start> starts;
  for (const auto& [name, samples] : Sounds()) starts.push_back({name.c_str(), buffer});
  return starts;
}

std::vector<Start> Twice(std::vector<Start> first, const std::vector<Start>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TEST(VoiceMixerLimitTest, TheGameSoundsTogetherNeverReachFullScale) {
  const struct {
    const char* name;
    std::vector<Start> starts;
    bool pastFullScale;  // plain adding would have clipped
  } cases[] = {
      {"level-up with a merge", {{"winEffect", 0}, {"merge1", 0}}, true},
      {"a merge on the level-up's second note", {{"winEffect", 0}, {"merge3", 9}}, true},
      {"a merge on the level-up's top note", {{"winEffect", 0}, {"merge8", 27}}, true},
      {"level-up, merge and coin", {{"winEffect", 0}, {"merge1", 3}, {"coin", 5}}, true},
      {"two merges at once", {{"merge1", 0}, {"merge1", 0}}, true},
      {"four merges at once", {{"merge1", 0}, {"merge5", 0}, {"merge8", 0}, {"merge12", 0}}, true},
      {"a chain of merges",
       {{"merge1", 0}, {"merge2", 2}, {"merge3", 4}, {"merge4", 6}, {"merge5", 8}},
       true},
      {"a shot landing in a merge", {{"shoot", 0}, {"merge1", 4}}, false},
      {"a shot leaving as the last one lands", {{"shoot", 0}, {"launch", 2}}, false},
      {"the milestone's chord over its merge", {{"milestone", 0}, {"merge1", 10}}, true},
      {"the top merge note under the milestone", {{"milestone", 0}, {"merge12", 10}}, true},
      {"a congratulation as the milestone rings", {{"milestone", 0}, {"merge4", 10}, {"congrats", 40}}, true},
      {"a streak paid as the chain's last note rings", {{"merge12", 0}, {"streak", 15}}, false},
      {"the game ends inside the warning", {{"danger", 0}, {"gameOver", 10}}, false},
      {"a continue with its click", {{"button", 0}, {"revive", 0}}, false},
      {"a purchase with its click", {{"button", 0}, {"purchase", 0}}, false},
      {"a tap after a tap", {{"button", 0}, {"button", 3}}, false},
      {"a tap over a coin ding", {{"rewardCoin", 0}, {"button", 1}}, false},
      {"a shot after a tap", {{"button", 0}, {"shoot", 4}}, false},
      {"coins flying to the pile",
       {{"coin", 0}, {"rewardCoin", 1}, {"rewardCoin", 3}, {"rewardCoin", 5}},
       false},
      {"every sound at once", EverySound(0), true},
      {"every sound twice over", Twice(EverySound(0), EverySound(1)), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> summed = Summed(c.starts);
    const float summedPeak = PeakOf(summed);
    if (c.pastFullScale) {
      EXPECT_GT(summedPeak, static_cast<float>(kFullScale)) << "the case no longer tests the limiter";
    }
    VoiceMixer mixer;
    const std::vector<std::int16_t> out = Mixed(mixer, c.starts);
    const auto atFullScale = std::count_if(out.begin(), out.end(), [](std::int16_t s) {
      return s >= kFullScale || s <= std::numeric_limits<std::int16_t>::min();
    });
    EXPECT_EQ(atFullScale, 0);
    const float peak = PeakOf(out);
    EXPECT_LE(peak, static_cast<float>(VoiceMixer::kCeiling));
    if (summedPeak > VoiceMixer::kCeiling) {
      // Turned down to the ceiling, not below it: the loudest moment still rings out.
      EXPECT_EQ(peak, static_cast<float>(VoiceMixer::kCeiling));
    } else {
      // Never over the ceiling, never touched.
      std::vector<std::int16_t> plain(out.size(), 0);
      for (std::size_t i = 0; i < summed.size(); ++i)
        plain[i] = static_cast<std::int16_t>(std::lround(summed[i]));
      EXPECT_EQ(out, plain);
    }
    EXPECT_EQ(mixer.limiterGain(), 1.0f) << "back to unity once the sounds have ended";
  }
}

TEST(VoiceMixerLimitTest, EverySoundAlonePassesUnchanged) {
  for (const auto& [name, samples] : Sounds()) {
    SCOPED_TRACE(name);
    EXPECT_LT(PeakOf(samples), static_cast<float>(VoiceMixer::kCeiling));
    VoiceMixer mixer;
    std::vector<std::int16_t> out = Mixed(mixer, {{name.c_str(), 0}});
    out.resize(samples.size());
    EXPECT_EQ(out, samples);
    EXPECT_EQ(mixer.limiterGain(), 1.0f);
  }
}

// After a loud moment the gain climbs back smoothly, a few of its time constants long,
// and a quiet sound that follows is heard as it is.
TEST(VoiceMixerLimitTest, TheGainRecoversOverTensOfMilliseconds) {
  VoiceMixer mixer;
  const std::vector<std::int16_t> loud(kBufferSamples, 30000);
  const std::vector<std::int16_t> steady(40 * kBufferSamples, 10000);
  std::vector<std::int16_t> buffer(kBufferSamples);
  mixer.Start(1, loud, 1.0f);
  mixer.Start(2, loud, 1.0f);
  mixer.Mix(buffer.data(), buffer.size());
  EXPECT_EQ(buffer.back(), VoiceMixer::kCeiling);
  const float pulledTo = mixer.limiterGain();
  EXPECT_LT(pulledTo, 0.5f);

  // The quiet part starts where the gain was left and climbs frame by frame.
  mixer.Start(3, steady, 1.0f);
  std::vector<std::int16_t> heard;
  for (int b = 0; b < 40; ++b) {
    mixer.Mix(buffer.data(), buffer.size());
    heard.insert(heard.end(), buffer.begin(), buffer.end());
  }
  EXPECT_LT(heard.front(), 5000) << "no jump back to full gain";
  EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end())) << "a steady climb";
  const auto heardAt = [&](float seconds) {
    return heard[static_cast<std::size_t>(seconds * VoiceMixer::kFrameRate) * VoiceMixer::kChannels];
  };
  // One time constant in, the gain has made up about 63 % of its way back.
  const float expected = 10000.0f * (1.0f - (1.0f - pulledTo) * std::exp(-1.0f));
  EXPECT_NEAR(heardAt(VoiceMixer::kRecoverySeconds), expected, 100.0f);
  // Seven and a half time constants in, it is a few steps short; by ten it is all there.
  EXPECT_NEAR(heardAt(0.3f), 10000, 5);
  EXPECT_EQ(heard.back(), 10000);
  EXPECT_EQ(mixer.limiterGain(), 1.0f);
}

// An odd-length buffer ends on half a frame; the limiter still holds the ceiling there.
TEST(VoiceMixerLimitTest, AnOddBufferIsLimitedToItsLastSample) {
  const std::vector<std::int16_t> loud(64, 30000);
  VoiceMixer mixer;
  mixer.Start(1, loud, 1.0f);
  mixer.Start(2, loud, 1.0f);
  std::vector<std::int16_t> out(7);
  mixer.Mix(out.data(), out.size());
  EXPECT_EQ(out, std::vector<std::int16_t>(7, VoiceMixer::kCeiling));
  // Stopping every sound leaves nothing for the gain to recover from.
  EXPECT_LT(mixer.limiterGain(), 1.0f);
  mixer.StopAll();
  EXPECT_EQ(mixer.limiterGain(), 1.0f);
}

}  // namespace
