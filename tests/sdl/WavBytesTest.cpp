/*
 * Builds WAV bytes from audio clips with WavBytesOf and reads them back through SDL, so that rate,
 * channel count, format and samples are judged by an independent reader.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/sdl/WavBytes.hpp"

namespace {

struct Loaded {
  SDL_AudioSpec audio{};
  std::vector<std::int16_t> samples;
};

// SDL's own WAV reader: what SDL_mixer will see.
bool LoadWithSdl(const std::vector<std::uint8_t>& bytes, Loaded& out) {
  Uint8* data = nullptr;
  Uint32 length = 0;
  // The 1 has SDL close the stream itself, on failure too; the stream only points into bytes,
  // which must outlive this call.
  if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &out.audio, &data,
                     &length) == nullptr) {
    return false;
  }
  // SDL reports the length in bytes, two for each 16-bit sample.
  out.samples.resize(length / 2);
  std::memcpy(out.samples.data(), data, length);
  SDL_FreeWAV(data);
  return true;
}

TEST(WavBytesTest, ClipsBecomeWavFilesThatSdlReadsBack) {
  struct Case {
    const char* name;
    engine::AudioClip clip;
    int rate, channels;
    std::vector<std::int16_t> samples;
  };
  std::vector<Case> cases;
  cases.push_back({"mono, 16 bits",
                   engine::AudioClip::FromInt16("a", 22050, 1, {0, 1000, -1000, 32767}),
                   22050,
                   1,
                   {0, 1000, -1000, 32767}});
  // 0.5 * 32767 = 16383.5 is rounded to 16384; 2 and -2 are clamped to 1 and -1 first, so the
  // lowest value here is -32767 and not -32768.
  cases.push_back({"stereo floats, clamped",
                   engine::AudioClip::FromFloat("b", 44100, 2, {0.5f, -0.5f, 2.0f, -2.0f}),
                   44100,
                   2,
                   {16384, -16384, 32767, -32767}});
  for (const Case& c : cases) {
    Loaded loaded;
    ASSERT_TRUE(LoadWithSdl(engine::WavBytesOf(c.clip), loaded)) << c.name << ": " << SDL_GetError();
    EXPECT_EQ(loaded.audio.freq, c.rate) << c.name;
    EXPECT_EQ(loaded.audio.channels, c.channels) << c.name;
    EXPECT_EQ(loaded.audio.format, AUDIO_S16LSB) << c.name;
    EXPECT_EQ(loaded.samples, c.samples) << c.name;
  }
}

}  // namespace
